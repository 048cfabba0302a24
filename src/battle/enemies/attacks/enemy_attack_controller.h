// How a pest strikes. The unit decides when and whom; this decides what one attack looks like and does. Blows land on
// the "Attack" events of the clip. By itself it is the plain bite, and kinds override what they do differently.
//
// A body gets a new one for every life, so a kind's state needs no reset.
#pragma once

#include "battle/enemies/logic/enemy_kinds.h"
#include "battle/enemies/unit/enemy_part.h"
#include "core/units/logic/attack_passives.h"

namespace game {

class BrekEnemyAttackController : public EnemyPart {
public:
    static BrekEnemyAttackController* AddFor(EnemyKind kind, Node& body);

    Event<> ActionAfterUltimate;
    Event<> ActionAfterAttackHit;  // after each blow that was due, whether or not it met anything

    void SetAttackAnimTimeScale(float scale) { _attackAnimTimeScale = scale; }
    // The pest's on-hit passive and the tower's retaliation: settled once, by the first blow to land on that tower.
    void ArmPendingHitExtras(float damage, BrekTowerController& tower);

    virtual void DoAttackSkill(float damage, BrekTowerController& tower);
    virtual void DoActionWhenStartMoving() {}
    virtual void StopSummon() {}

    void OnDisable() override;

protected:
    static constexpr float kHitEffectScale = 0.5f;

    virtual void Swing();  // one blow of the clip
    virtual void OnAttackDamageToTower(float damage, BrekTowerController& tower);
    virtual void OnAttackEnded();
    virtual bool ResumesAfterSwing() const { return true; }  // tells the unit that it may walk on

    void AttackDamageToTower(float damage, BrekTowerController& tower);  // the landing, then its extras
    void Strike(BrekTowerController& tower, float damage, bool isCritical = false);
    void ReflectDamageToMeleeAttackerFromTower(const BrekTowerController& tower, float dealtDamage);
    void DrainLife(float dealtDamage);

    const EnemyKindRules& Rules() const { return Unit().Rules(); }
    BrekTowerController* Target() const;  // null once it has left the map
    float Damage() const { return _damage; }

private:
    void OnAttackEvent();

    Ref<BrekTowerController> _targetTower;
    int _targetGeneration = 0;
    float _damage = 0;
    float _attackAnimTimeScale = 1;
    bool _swingHitPending = false;
    Ref<BrekTowerController> _extrasTower;
    BrekPendingAttackPassive _pendingPassive;
};

// A mark that a pest's template may carry.
class BrekEnemyAttackUltimateController : public engine::Component {};

}  // namespace game
