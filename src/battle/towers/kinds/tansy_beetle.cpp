// The tansy beetle, a tank that answers every hit with three heals, the stronger the more hits it has taken. Its guard
// halves a pest's hit and stuns the pest.
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/kinds/stacking_tank.h"
#include "battle/towers/tower_controller.h"

namespace game {

namespace {

constexpr int kMostStacks = 2;
constexpr int kHeals = 3;
constexpr float kPercentAStack = 0.5f;  // of its full health
constexpr float kHealSeconds = 1.2f;
constexpr float kGuardStunSeconds = 2;

}  // namespace

class BrekTansyBeetleController final : public StackingTank {
public:
    void ApplyHPRegenWhenGettingHit() override {
        AddStack(kMostStacks);
        Tower().RemoveEffect(EffectType::Heal, SourceOf(_stacks - 1));
        _healsLeft = kHeals;
        _regeneration.Stop();
        _regeneration = InvokeRepeating(0, 1, [this] { PlusHpPerSecond(); });
    }

    void AnswerHit(BrekEnemyController& pest) override {
        if (_durationUltimate > 0)
            pest.TakeEffect(MakeEffect<Stun>(kGuardStunSeconds + Data().addStunDurationWhenUsingPowerUpMedicineValue));
    }

private:
    int GuardedHit(int damage) const override { return damage / 2; }

    // One for each strength, because a refreshed heal keeps its old amount.
    std::string SourceOf(int stacks) const { return Data().towerCode + "_" + std::to_string(stacks); }

    void PlusHpPerSecond() {
        const float percent =
            kPercentAStack +
            (Data().addHpRegenForDefaultAbilityBuff ? Data().addHpRegenForDefaultAbilityBuffPercent : 0);
        const float amount = percent * static_cast<float>(_stacks) * Tower().HpDefault / 100;
        Tower().TakeEffect(MakeEffect<Heal>(kHealSeconds, amount, SourceOf(_stacks)));
        if (--_healsLeft > 0) return;
        _stacks = 0;
        _regeneration.Stop();
    }

    int _healsLeft = 0;
    engine::Job _regeneration;
};

REGISTER_TOWER_KIND(TansyBeetle, BrekTansyBeetleController);

}  // namespace game
