/*
 * Compares the stored pots with the wait clock and asks the economy to settle the brews that are
 * over. Update looks every frame but asks only when it finds one missing from _asked. Pausing and
 * quitting ask again about whatever is over.
 */
#include "rewards/alchemist/brew_watch.h"

#include <algorithm>

#include "base/wait_clock.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/tutorials/logic/alchemist_brew_clock.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrewWatch);

BrewWatch* BrewWatch::EnsureInstance() {
    return InstanceOrNew();
}

// A look at twelve pots: the frame's share of it is nothing, and a brew is marked over as soon as it is.
void BrewWatch::Update() {
    Settle(true);
}

void BrewWatch::OnApplicationPause(bool paused) {
    if (paused) Settle(false);
}

void BrewWatch::Settle(bool once) {
    const BrekDataManager* data = BrekDataManager::Instance();
    const auto pots = data ? data->GetAlchemistPotData() : nullptr;
    if (!pots) return;
    const std::int64_t now = base::WaitNowMs();
    std::vector<std::pair<int, std::int64_t>> ended;
    for (const Pot& pot : pots->pots) {
        if (pot.statusEnum == AlchemistStatusPot::ALCHEMIZING &&
            AlchemistBrewClock::IsDone(pot.startAlchemizingTime, pots->alchemizeDurationInMins, now))
            ended.emplace_back(pot.id, pot.startAlchemizingTime);
    }
    // The start time is part of the match, so a pot brewing again counts as new: {3, 9000} is
    // fresh though {3, 1000} was asked about.
    const bool fresh =
        std::ranges::any_of(ended, [&](const auto& brew) { return std::ranges::find(_asked, brew) == _asked.end(); });
    _asked = ended;
    if (ended.empty() || (once && !fresh)) return;
    Economy().SettleBrews({.done = [](const BrekAlchemistPotData& settled) { EconomyApplier::Apply(settled); }});
}

}  // namespace game
