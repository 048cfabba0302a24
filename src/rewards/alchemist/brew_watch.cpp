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

void BrewWatch::Start() {
    Repeat(kLookSeconds, kLookSeconds, [this] { Settle(); }, engine::Clock::Real);
}

void BrewWatch::OnApplicationPause(bool paused) {
    if (paused) Settle();
}

void BrewWatch::Settle() {
    const BrekDataManager* data = BrekDataManager::Instance();
    const auto pots = data ? data->GetAlchemistPotData() : nullptr;
    if (!pots) return;
    const std::int64_t now = base::WaitNowMs();
    const bool ended = std::ranges::any_of(pots->pots, [&](const Pot& pot) {
        return pot.statusEnum == AlchemistStatusPot::ALCHEMIZING &&
               AlchemistBrewClock::IsDone(pot.startAlchemizingTime, pots->alchemizeDurationInMins, now);
    });
    if (ended)
        Economy().SettleBrews({.done = [](const BrekAlchemistPotData& settled) { EconomyApplier::Apply(settled); }});
}

}  // namespace game
