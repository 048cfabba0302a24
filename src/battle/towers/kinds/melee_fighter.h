// What the close fighters share: a swing that lands on its clip's event, and an ultimate that strikes everything that
// was in range as it began.
#pragma once

#include <optional>
#include <span>

#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_vfx.h"

namespace game {

class MeleeFighter : public BrekTowerAttackController {
public:
    void DoAttackSkill(float damage, BrekEnemyController* enemy) override;
    void DoAttackBossSkill(float damage, BossAdapter* boss) override;
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override;

protected:
    static constexpr float kCriticalFactor = 1.5f;

    // At each event of the attack's clip. The target may have gone since the swing began.
    virtual void OnBlow(const Victim& target, float damage) = 0;

    // The ultimate's steps, in order.
    virtual void OnUltimateBegun() {}
    virtual void OnUltimateShield() {}
    virtual void OnUltimateStrike(const Victims& victims) = 0;
    virtual void OnUltimateEnded() {}

    void ShowHit(const Victim& target);
    // The pests in its lane from just behind it to the end of its range, each with what a blow would deal it.
    std::vector<std::pair<Victim, RolledDamage>> BlowsAlongTheLane(bool isCritical) const;
    void ExtendRangeForUltimate(float cells);
    // One hit at once, and another after each of these waits on game time.
    void Flurry(std::span<const float> waits, Action hit);

    Clip _attackClip = Clip::Attack;
    float _ultimateDamageToOwnTarget = 0;

private:
    void Swing(const Victim& target, float damage);
    void FinishUltimate();

    EffectGate _hitEffectGate;
    std::optional<float> _rangeBeforeUltimate;
};

}  // namespace game
