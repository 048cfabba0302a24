// The bumblebee, a tank that dodges, and that slows the pests that hit it once it is trained to. In its ultimate it
// dodges more and heals every second.
#include "base/random.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/unit/tower_combat_ui.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

// Longer than the one second between heals, so one effect lasts until the next arrives.
constexpr float kHealSeconds = 1.2f;
constexpr float kSlowSeconds = 3;

}  // namespace

class BrekBumblebeeController final : public BrekTowerAttackController {
public:
    void DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) override {
        BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
        Animation().SetAnimation(Clip::Ultimate, true);

        const bool isTrained = Data().addHpRegenDodgeAnAttackWhenUsingPowerUpMedicine;
        const int trainedDodge = base::TruncateToInt(Data().addHpRegenDodgeAnAttackWhenUsingPowerUpMedicinePercent);
        const float seconds = Data().ultimateTime + std::max(ExtraUltimateSeconds(), 0.0f);
        // Training adds its dodge percentage here and one more percent of health to each heal
        // below.
        SetDodgeBonus(Data().percentUltimateDodgeAnAttack + (isTrained ? trainedDodge : 0));
        // The first heal comes at once, hence the extra one: 5.5 seconds give 5 + 1 = 6 heals, at
        // seconds 0 to 5.
        Regenerate(Data().percentRestoreHpDodgeAnAttack + (isTrained ? 1 : 0), base::TruncateToInt(seconds) + 1);
        // An ultimate begun during another must cancel the earlier end, which would take away the
        // new dodge bonus too soon.
        _end.Stop();
        _end = After(seconds, [this] {
            SetDodgeBonus(0);
            EndUltimate();
        });
    }

    bool DodgesHit() override {
        const int chance = Data().percentDodgeAnAttack;
        // A roll equal to the chance still dodges, so a chance of zero is ruled out before
        // rolling.
        if (chance <= 0 || chance < base::Random().Int(0, 100)) return false;
        Tower().CombatUi().ShowDodge();
        return true;
    }

    void Brace() override {
        // During the ultimate the impact clip would break into its looping animation.
        if (Animation().currentAnimationName != base::EnumName(Clip::Ultimate)) BraceIn(Clip::Impact, true);
    }

    void AnswerHit(BrekEnemyController& pest) override {
        if (Data().increaseReduceEnemyAttackSpeedPercent)
            SlowAttacksOf(pest, kSlowSeconds, Data().increaseReduceEnemyAttackSpeedPercentValue);
    }

private:
    bool HasGentleUltimate() const override { return true; }

    // Writes the difference between the new bonus and the old into the tower's data, so repeated
    // calls do not stack. From a base of 10, a bonus of 20 gives 30, setting 20 again changes
    // nothing, and 0 returns it to 10.
    void SetDodgeBonus(int percent) { Data().percentDodgeAnAttack += percent - std::exchange(_dodgeBonus, percent); }

    void Regenerate(int percent, int heals) {
        // Clears the previous heal and its timer first, so a renewed ultimate does not heal twice
        // over.
        Tower().RemoveEffect(EffectType::Heal, Data().towerCode);
        _healsLeft = heals;
        _regeneration.Stop();
        _regeneration = InvokeRepeating(0, 1, [this, percent] {
            // A share of the default health, not of what is left: 2 percent of 300 is 6.
            Tower().TakeEffect(MakeEffect<Heal>(kHealSeconds, static_cast<float>(percent) * Tower().HpDefault / 100,
                                                Data().towerCode));
            if (--_healsLeft == 0) _regeneration.Stop();
        });
    }

    // The part of the data's dodge chance that comes from the ultimate. It must change only
    // together with that chance, or the base value is lost.
    int _dodgeBonus = 0;
    int _healsLeft = 0;
    engine::Job _regeneration;
    engine::Job _end;
};

REGISTER_TOWER_KIND(Bumblebee, BrekBumblebeeController);

}  // namespace game
