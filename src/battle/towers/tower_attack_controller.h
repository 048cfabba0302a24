// What makes one kind of tower itself: how it attacks, what its ultimate is and how it answers a hit. The tower unit
// adds a fresh one for every life of its body and calls the virtual operations below at fixed moments.
//
// A kind is one file under kinds/ that ends with its registration:
//
//     REGISTER_TOWER_KIND(Caterpillar, BrekCaterpillarController);
//
// Its calls (After), routines (Run) and the tweens of itself or its node end when the tower returns to the pool.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/towers/tower_targets.h"
#include "battle/towers/unit/enemy_is_hitted.h"
#include "core/units/tower.h"
#include "engine/scene/component.h"

#define REGISTER_TOWER_KIND(Kind, Behaviour)                                              \
    [[maybe_unused]] static const bool kRegisteredKind##Kind = ::game::RegisterTowerKind( \
        ::game::TowerKind::Kind,                                                          \
        [](::engine::Node& node) -> ::game::BrekTowerAttackController* { return node.Add<Behaviour>(); })

namespace game {

class BrekDynamicAnimation;
class BrekTowerController;
class BrekTowerSkillTreeAbilities;

struct RolledDamage {
    float damage = 0;
    bool isCritical = false;
};

class BrekTowerAttackController : public engine::Component {
public:
    using Clip = BrekConstant::AnimationState;

    static constexpr float maxRangeMapToAttack = 9;  // the x at which lane-wide attacks end

    Event<> ActionAfterUltimate;
    std::vector<EnemyIsHitted> listEnemyHitted;  // for shots that treat a first hit specially
    bool IsShootedBoss = false;                  // likewise

    void SetTowerAttackData(std::shared_ptr<BrekTower> data, BrekDynamicAnimation* towerAnimation, Node* attackObject);

    // ---- Set-up ----
    virtual void SetSkillTreeVFX() {}                 // at the end of SetTowerAttackData
    virtual void SpawnSkillTreeVFX() {}               // when its placement is accepted
    virtual void CheckSpawnPollenAfterDeploying() {}  // half a second later
    void ApplyBonusStatsSkillTreeAbilities();
    void ApplyGiveCostBackFromSupportSkillTreeAbilities();

    // ---- Attacks. The defaults roll the passive skills; the damage is before any critical hit. ----
    virtual void DoAttackSkill(float damage, BrekEnemyController* enemy);
    virtual void DoAttackBossSkill(float damage, BossAdapter* boss);
    RolledDamage GetDamageWithCriticalHitChance(float damage);

    // ---- The ultimate. The default notes the targets, enters the ultimate and gives the haptic pulse. ----
    virtual void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss);
    void ApplyPassiveSkillTreeMedicineSupportAbilities();
    bool IsUltimate() const { return _isUltimate; }
    void ResetStatusUltimate() { _isUltimate = false; }
    float DurationUltimate() const { return _durationUltimate; }

    // ---- At every hit taken outside the ultimate, in this order ----
    virtual void ApplyIncreaseDefenseOnHitStacksUp5Times();
    virtual void ApplyIncreaseXHpRegenRateWhenBeingHitStacksUp5Times() {}
    virtual void AddChanceToBlockDame();
    virtual void ApplySpecialTakeDameVFX() {}
    virtual void ApplyHPRegenWhenGettingHit() {}

    // ---- What a hit comes to. The tower unit asks these; by default a hit is taken as it comes. ----
    virtual bool DodgesHit() { return false; }  // asked first, and in the ultimate too, where a dodge only shows
    // What is left of a hit after the kind's own guard; the unit's blocks come off after.
    virtual int SoftenHit(int damage, bool /*isFromBoss*/) const { return damage; }
    virtual void Brace() {}  // the pose it takes when it is hurt outside its ultimate
    // The pest that has hit it, while both live, after the slow that any tower's skill gives.
    virtual void AnswerHit(BrekEnemyController& /*pest*/) {}

    virtual void OnLogicTick(float /*deltaTime*/) {}  // every logic tick of the tower unit while it lives

    // ---- A trap's arming. By default the unit arms it after its ready interval and shows it in Idle_Ready. ----
    virtual bool ArmsItself(float /*readyInterval*/) { return false; }          // true when the kind sees to it
    virtual std::optional<Clip> ArmedClip() const { return Clip::Idle_Ready; }  // none: it keeps to its own
    virtual void ShowArming() {}                                                // while it waits to be armed
    virtual void ShowArmed() {}

    // ---- Its end ----
    virtual void InstantSpawnANectarAfterDying() {}
    virtual void PlayVFXDead() {}
    virtual bool GoesOffWhenKilled() const { return false; }  // when it is armed, by DoExplosiveMyself
    virtual void DoExplosiveMyself() {}
    virtual Clip DeathClip() const { return Clip::Dead; }
    void KillConsumeCall() { _consumeCall.Stop(); }
    void CancelInvokes();  // the tower has died or been removed
    void Retire();         // its body goes back to the pool

    void Start() final { OnStart(); }
    void Update() final;

protected:
    virtual void OnStart() {}
    // Every frame, in this order.
    virtual void ApplyDPS() {}
    virtual void UpdateDurationUltimate();
    virtual void UpdateUltimate() {}
    virtual void OnUpdate() {}
    virtual void OnRetired() {}  // hand back the pooled objects that it still holds; may come more than once

    BrekTower& Data() const { return *_data; }
    const std::shared_ptr<BrekTower>& SharedData() const { return _data; }
    BrekTowerController& Tower() const { return *_tower; }
    BrekTowerSkillTreeAbilities& Skills() const { return *_skills; }
    BrekDynamicAnimation& Animation() const { return *_towerAnimation; }
    Vec2 Position() const { return GetNode()->Position(); }

    // ---- Clips of the tower. The callbacks last until another clip is asked for. ----
    void PlayIdle();
    void PlayAttack(bool loop, Action onAttackEvent, Clip clip = Clip::Attack);
    void PlayUltimate(Action onUltimateEvent, Action onComplete = {}, Clip clip = Clip::Ultimate);
    float ClipSeconds(Clip clip) const;  // real seconds at the present game speed
    void PlaySfx(std::string_view sound) const;

    // A repeating call on game time that, unlike Repeat, ends as soon as the tower dies.
    engine::Job InvokeRepeating(float firstSeconds, float intervalSeconds, Action call);

    // The critical hit that a skill has prepared, which stays prepared. Without one, the first leaves the damage as it
    // is and the second rolls for it.
    RolledDamage PreparedCritical(float damage) const;
    RolledDamage PreparedOrRolledCritical(float damage);

    virtual bool HasGentleUltimate() const { return false; }  // one that the hand does not feel
    void ApplyHapticFeedback() const;
    void EndUltimate();  // leaves it, and has the tower return to idle
    // Runs a step of the ultimate; a failure is reported under `place` and leaves the ultimate.
    bool GuardUltimate(std::string_view place, const Action& step);
    float ExtraUltimateSeconds() const;  // from the skill tree
    void RefreshUltimateTargets();       // to what is in range now, if anything is
    float DistanceToMapEdge() const;

    // ---- Shared by the kinds' answers to a hit ----
    // Unless it is braced already, it braces in `clip` and relaxes into idle at the clip's end, or sooner if the unit
    // sends it to idle.
    void BraceIn(Clip clip, bool loop);
    int LessMedicineShare(int damage) const;  // the share of a hit that the medicine's skill takes off
    void SlowAttacksOf(BrekEnemyController& pest, float seconds, float percent) const;
    void SlowTheFirstHitter(BrekEnemyController& pest) const;  // at most once in the skill's cool-down

    int SkillLevel(SkillTreeType branch) const;  // the player's, for this kind; 0 without a record
    // The last of the data's effects of that branch and level; empty when there is none.
    std::string SkillTreeEffect(SkillTreeType type, int level) const;
    std::string SkillTreeEffect(SkillTreeType type) const { return SkillTreeEffect(type, SkillLevel(type)); }

    Ref<Node> attackGameObject;  // hidden until a kind shows it
    Ref<BrekDynamicAnimation> _attackAnimation;
    ColliderRefs enemiesAffectedByUltimate;
    bool _isUltimate = false;
    int _timeUseUltimate = 0;     // ultimates used, for the kinds that count them
    float _durationUltimate = 0;  // game seconds left of a timed ultimate
    engine::Job _consumeCall;     // a nest eater's meal

private:
    void BindUltimateObject();

    std::shared_ptr<BrekTower> _data;
    Ref<BrekTowerController> _tower;
    Ref<BrekTowerSkillTreeAbilities> _skills;
    Ref<BrekDynamicAnimation> _towerAnimation;
    base::Tracked _invokes;  // the owner of the calls that end with the tower's death
};

using TowerBehaviourFactory = BrekTowerAttackController* (*)(Node&);
bool RegisterTowerKind(TowerKind kind, TowerBehaviourFactory factory);
BrekTowerAttackController* AddTowerAttackComponentByData(Node& node, TowerKind kind);  // null for a kind without one

}  // namespace game
