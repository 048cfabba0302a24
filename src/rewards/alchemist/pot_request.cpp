/*
 * Sends one action on a pot to the economy and passes the resulting pot on. A successful reply
 * updates the player's state and is logged at once, while onDone waits for a delayed call. A
 * refusal goes back as the return value.
 */
#include "rewards/alchemist/pot_request.h"

#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "engine/time/timer.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

using PotAction = AlchemistViewActionList;

// In the order of the actions.
constexpr const char* kAnalyticsValues[] = {"UNBLOCK", "START_ALCHEMIZING", "STOP_ALCHEMIZING", "SKIP_ALCHEMIZING",
                                            "COLLECT_REWARD"};

// The action's value is the index into the table, so a new action needs its entry at the same
// place.
void LogAction(PotAction action) {
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::ALCHEMIST, AnalyticParam::ALCHEMIST_ACTION,
                                                           kAnalyticsValues[static_cast<int>(action)]);
}

}  // namespace

void ParsePot(Pot& pot) {
    // Text that names no known value leaves the enum as it was.
    pot.rewardEnum = base::ParseEnum<RewardList>(pot.reward).value_or(pot.rewardEnum);
    pot.statusEnum = base::ParseEnum<AlchemistStatusPot>(pot.status).value_or(pot.statusEnum);
}

// A refusal of the device's comes before the call returns; the screen takes the pot on a later frame either way.
std::optional<std::string> RequestPotAction(Owner owner, PotAction action, const Pot& pot,
                                            std::function<void(Pot)> onDone) {
    // Shared because the answer may come after this function has returned, when a plain local
    // would be gone.
    const auto refused = std::make_shared<std::optional<std::string>>();
    Economy().PotAction(action, pot,
                        {.done =
                             [=](const RootDataPotResponse& reply) {
                                 EconomyApplier::Apply(action, pot, reply);
                                 LogAction(action);
                                 engine::DelayedCall(owner, 0, [=] { onDone(*reply.pot); });
                             },
                         .refused = [refused](const EconomyRefusal& refusal) { *refused = refusal.why; }});
    return *refused;
}

}  // namespace game
