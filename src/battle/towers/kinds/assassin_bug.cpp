// The assassin bug, which lands critical hits of its own. Its ultimate is a dash that stabs everything in range twice
// and slows its attacks.
#include "base/random.h"
#include "battle/enemies/logic/character_effect.h"
#include "battle/towers/kinds/melee_fighter.h"
#include "battle/towers/tower_vfx.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

constexpr float kCriticalPercent = 20;
constexpr float kSlowPercent = 20;
constexpr float kSlowSeconds = 3;
// One wait separates two stabs, which is why the ultimate's damage is halved below. The two must
// change together.
constexpr float kStabWaits[] = {0.4f};
constexpr float kNumbPercent = 30;
constexpr float kNumbSeconds = 5;

struct Dash {
    float cells;
    float seconds;
};
constexpr Dash kDash{2, 0.15f};
constexpr Dash kGrandDash{3, 0.2f};

}  // namespace

class BrekAssassinBugController final : public MeleeFighter {
private:
    void OnBlow(const Victim& target, float damage) override {
        SpawnEffect("AssassinBugMeleeAttack", Position() + Vec2(1, 0), 0.25f);
        // Stands before the pest check, so a boss can be slowed too.
        if (Data().addChanceToSlowEnemyWhenAttacking)
            target.TakeEffect(MakeEffect<DecreaseMovementSpeed>(kSlowSeconds, kSlowPercent, Data().towerCode));
        // A boss takes the plain damage, with no critical roll and no hit effect.
        if (!target.Pest()) {
            target.TakeDamage(damage);
            return;
        }
        ShowHit(target);
        // Its own 20 percent is rolled first, and the general chance applies only when that fails.
        // With a general chance of 10 percent, 20 + 0.8 * 10 = 28 percent of stabs would be
        // critical.
        const RolledDamage stab = base::Random().Float(0, 100) < kCriticalPercent
                                      ? RolledDamage{damage * kCriticalFactor, true}
                                      : GetDamageWithCriticalHitChance(damage);
        target.TakeMeleeHit(stab.damage, stab.isCritical);
    }

    void OnUltimateBegun() override {
        // The extension is a share of the normal range: 4 cells at 25 percent add 1.
        ExtendRangeForUltimate(Data().attackRange * Data().increaseAttackRangeWhenUsingPowerUpPercent / 100);
        PlaySfx(Data().sfxUltimate);
    }

    void OnUltimateStrike(const Victims& victims) override {
        PlaySfx(Data().sfxUltimateImpact);
        ShowDash();
        for (const Victim& victim : victims) {
            // The damage is worked out once, as the strike lands, so both stabs of a victim deal
            // the same half.
            Flurry(kStabWaits,
                   [victim, damage = victim.UltimateDamageFrom(Data())] { victim.TakeMeleeHit(damage / 2); });
            // Applied at once, without waiting for the second stab.
            victim.TakeEffect(MakeEffect<DecreaseAttackSpeed>(kNumbSeconds, kNumbPercent, Data().towerCode));
        }
    }

    void ShowDash() const {
        // An effect name from the support branch replaces the usual streak and also selects the
        // longer dash, 3 cells in 0.2 seconds in place of 2 in 0.15.
        const std::string grand = SkillTreeEffect(SkillTreeType::Support);
        const Dash dash = grand.empty() ? kDash : kGrandDash;
        const Ref<Node> streak = SpawnEffect(grand.empty() ? "AssasinBugVFX" : grand, Position(), 0.75f);
        if (!streak) return;
        // A tween left on this node would pull against the new dash or switch the streak off
        // midway.
        engine::KillTweens(streak);
        engine::TweenMove(streak, Position() + Vec2(dash.cells, 0), dash.seconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete(streak, [streak] { streak->SetActive(false); });
    }
};

REGISTER_TOWER_KIND(AssassinBug, BrekAssassinBugController);

}  // namespace game
