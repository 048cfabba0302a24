// The soldier beetle, whose blows sometimes stun. Its ultimate stuns everything in range and hardens it for a while.
#include "base/random.h"
#include "battle/enemies/logic/character_effect.h"
#include "battle/towers/kinds/melee_fighter.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

// The skill's bonus is added to this before the roll. With no bonus a roll of 15 or less stuns and
// 16 does not; a bonus of 10 moves the limit to 25.
constexpr float kStunPercent = 15;
constexpr float kStunSeconds = 2;
constexpr float kUltimateReach = 0.5f;
constexpr float kUltimateStunSeconds = 5;
constexpr float kGuardPercent = 30;
constexpr float kGuardSeconds = 7.5f;

}  // namespace

class BrekSoldierBeetleController final : public MeleeFighter {
private:
    // Only pests show the hit and can be stunned. The damage stands outside that branch, so a boss
    // takes it as well, and a pest gets its stun before the damage.
    void OnBlow(const Victim& target, float damage) override {
        if (target.Pest()) {
            if (AllowsCosmeticVfx()) ShowHit(target);
            if (kStunPercent + Data().increaseChanceToStunEnemyOnHitPercent >=
                static_cast<float>(base::Random().Int(0, 100)))
                target.TakeEffect(MakeEffect<Stun>(kStunSeconds + Data().increaseTimeToStunEnemyOnHitValue));
        }
        target.TakeDamage(damage);
    }

    void OnUltimateBegun() override {
        ExtendRangeForUltimate(kUltimateReach);
        PlaySfx(Data().sfxUltimate);
    }

    void OnUltimateStrike(const Victims& victims) override {
        PlaySfx(Data().sfxUltimateImpact);
        // This comes before the loop and does not depend on it, so the beetle hardens even when
        // nothing is in range. An added value of 2 makes the guard last 9.5 seconds.
        Tower().TakeEffect(MakeEffect<ReduceDamageTaken>(
            kGuardPercent, kGuardSeconds + Data().addDurationWhenUsingPowerUpMedicineValue, kUltimateSource));
        for (const Victim& victim : victims) {
            // The damage is worked out for each victim separately, and lands before the stun.
            victim.TakeMeleeHit(victim.UltimateDamageFrom(Data()));
            victim.TakeEffect(
                MakeEffect<Stun>(kUltimateStunSeconds + Data().addStunDurationWhenUsingPowerUpMedicineValue));
        }
    }
};

REGISTER_TOWER_KIND(SoldierBeetles, BrekSoldierBeetleController);

}  // namespace game
