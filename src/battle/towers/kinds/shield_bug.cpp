// The shield bug, the garden's plain wall. Its ultimate halves the damage it takes for a while and stuns everything in
// range.
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/towers/skills/tower_skill_tree_abilities.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "engine/physics/collider.h"

namespace game {

namespace {

constexpr float kGuardPercent = 50;
constexpr float kGuardSeconds = 5;
constexpr float kStunSeconds = 2;
// With a clip of 2 seconds the sound comes at 1.4 seconds and the stomp at 1.8.
constexpr float kSoundAt = 0.7f;  // of the ultimate's clip, as is the next
constexpr float kStompAt = 0.9f;
constexpr float kStackIconSeconds = 5;
constexpr int kDefenseIconIndex = 7;
constexpr int kHitsAField = 5;
constexpr int kGrandImpactLevel = 5;  // of its attack branch

}  // namespace

class BrekShieldBugController final : public BrekTowerAttackController, public engine::TriggerListener {
public:
    // The guard starts at once and lasts its own time, whatever the stomp finds. The sound and the
    // stomp are timed from the real length of the clip, so a change to the clip moves both along
    // with it.
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
        Tower().TakeEffect(MakeEffect<ReduceDamageTaken>(kGuardPercent, kGuardSeconds, kUltimateSource));
        PlayUltimate({}, [this] { EndUltimate(); });
        const float seconds = ClipSeconds(Clip::Ultimate);
        After(kSoundAt * seconds, [this] { PlaySfx(Data().sfxUltimate); });
        After(kStompAt * seconds, [this] { Stomp(); });
    }

    // It does not matter which collider leaves; the check keeps an exit outside the ultimate from
    // ending anything.
    void OnTriggerExit(engine::Collider& /*other*/) override {
        if (_isUltimate) EndUltimate();
    }

    // The callbacks capture the icon controller itself, not this object, and do no more than show
    // and take down the icon. The stacks themselves are left to Skills().
    void ApplyIncreaseDefenseOnHitStacksUp5Times() override {
        BrekIconBuffController* icons = Tower().BuffIcons();
        Skills().ApplyIncreaseDefenseOnHitStacksUp5Times(
            [icons] { icons->AddRefreshBuffIcon(EffectType::IncreaseDefense, kStackIconSeconds, false, true); },
            [icons] { icons->RemoveIndependenceBuffIcon(EffectType::IncreaseDefense, kDefenseIconIndex); });
    }

    void AddChanceToBlockDame() override {
        Skills().AddChanceToBlockDame(
            [this] { SpawnEffect(SkillTreeEffect(SkillTreeType::Attack), Position() - Vec2(0.1f, 0), 1.5f); });
    }

    void ApplySpecialTakeDameVFX() override {
        // Hits 1 to 4 show nothing, and the 5th, 10th and so on show the field. The count is not
        // reset between fights or ultimates.
        if (++_hits % kHitsAField == 0)
            SpawnEffect(SkillTreeEffect(SkillTreeType::Defense), Position() - Vec2(0.1f, 0.25f), 0.5f);
    }

    void Brace() override {
        // This counts the unlocked entries of the attack branch and does not look at their levels:
        // four unlocked give the plain Impact clip, exactly five give Impact_lv6.
        const auto unlocked =
            std::ranges::count(Data().skillTreeAttack.abilities, true, &TowerSkillTreeAttackConfig::isUnlocked);
        BraceIn(unlocked == kGrandImpactLevel ? Clip::Impact_lv6 : Clip::Impact, false);
    }

private:
    void Stomp() {
        // Most of the clip has passed since the ultimate began, so the targets are gathered anew.
        // If none are left, or the ultimate is already over, the stomp stuns nothing.
        RefreshUltimateTargets();
        if (enemiesAffectedByUltimate.empty() || !_isUltimate) {
            EndUltimate();
            return;
        }
        // The medicine's extra time counts only with its skill: an extra of 1 gives 3 seconds,
        // otherwise it stays at 2. The same length then keeps the ultimate open until the stun
        // runs out.
        const float seconds =
            kStunSeconds +
            (Data().addStunDurationWhenUsingPowerUpMedicine ? Data().addDurationWhenUsingPowerUpMedicineValue : 0);
        for (const Victim& victim : VictimsOf(enemiesAffectedByUltimate)) {
            PlaySfx(Data().sfxUltimateImpact);
            victim.TakeEffect(MakeEffect<Stun>(seconds));
        }
        After(seconds, [this] { EndUltimate(); });
    }

    int _hits = 0;
};

REGISTER_TOWER_KIND(ShieldBug, BrekShieldBugController);

}  // namespace game
