// The mealybug destroyer, a tank whose defence grows with every hit until it is left alone for a while. No pest hurts
// it in its guard.
#include "base/progress_log.h"
#include "battle/towers/kinds/stacking_tank.h"
#include "battle/towers/tower_controller.h"

namespace game {

namespace {

constexpr int kMostStacks = 3;
constexpr int kDefenseAStack = 10;
constexpr float kStackSeconds = 3;

}  // namespace

class BrekMealybugDestroyerController final : public StackingTank {
public:
    // Its own stacks take the place of the skill's.
    void ApplyIncreaseDefenseOnHitStacksUp5Times() override {
        AddStack(kMostStacks);
        const int defense =
            kDefenseAStack + (Data().addStackingArmorDefaultAbility ? Data().addStackingArmorDefaultAbilityValue : 0);
        base::LogProgressAtErrorLevel("time stack up {0}, amorr add {1}", _stacks, defense * _stacks);
        for (int stack = 0; stack < _stacks; ++stack)
            Tower().TakeEffect(
                MakeEffect<IncreaseFlatDefense>(kStackSeconds, static_cast<float>(defense), SourceOf(stack)));
        _calm.Stop();
        _calm = After(kStackSeconds, [this] { DropStacks(); }, engine::Clock::Game);
    }

private:
    int GuardedHit(int /*damage*/) const override { return 0; }

    std::string SourceOf(int stack) const { return Data().towerCode + std::to_string(stack); }

    void DropStacks() {
        while (_stacks > 0) Tower().RemoveEffect(EffectType::IncreaseDefense, SourceOf(--_stacks));
    }

    engine::Job _calm;
};

REGISTER_TOWER_KIND(MealybugDestroyer, BrekMealybugDestroyerController);

}  // namespace game
