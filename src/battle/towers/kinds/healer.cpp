/*
 * Picks the towers to be healed, hands each heal over as a timed effect, and repeats an action for
 * healing that comes in several rounds.
 */
#include "battle/towers/kinds/healer.h"

#include "battle/towers/tower_controller.h"

namespace game {

namespace {

constexpr float kHealSeconds = 1.5f;

engine::Routine Repeatedly(int times, float interval, Action action) {
    // The action comes before the wait: three times at 2 seconds acts at 0, 2 and 4. A count of
    // zero does nothing.
    for (int done = 0; done < times; ++done) {
        action();
        co_await engine::GameSeconds(interval);
    }
}

}  // namespace

TowerRefs Healer::GetTargetTowers() const {
    return Data().increaseHealTargetTo8SquaresAroundIt ? TowersInRadius(kEightSquaresRadius, false) : FourNeighbours();
}

void Healer::GiveHeal(BrekTowerController& tower, float amount) const {
    tower.TakeEffect(MakeEffect<Heal>(kHealSeconds, amount, Data().towerCode));
}

void Healer::DoAction(int times, float interval, Action action) {
    Run(Repeatedly(times, interval, std::move(action)));
}

}  // namespace game
