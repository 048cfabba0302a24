#include "rewards/alchemist/pot_request.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/power_up_data.h"
#include "core/text/texts.h"
#include "offline/alchemy/alchemy_service.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

using PotAction = AlchemistViewActionList;

struct PotWay {
    AlchemyService::AlchemyResultCode (*doLocally)(int potId);
    const char* analyticsValue;
};

// In the order of the actions.
constexpr PotWay kWays[] = {
    {&AlchemyService::TryUnblockPot, "UNBLOCK"},
    {&AlchemyService::TryStartAlchemizing, "START_ALCHEMIZING"},
    {&AlchemyService::TryStopAlchemizing, "STOP_ALCHEMIZING"},
    {&AlchemyService::TrySkipAlchemizing, "SKIP_ALCHEMIZING"},
    {&AlchemyService::TryCollectReward, "COLLECT_REWARD"},
};

const PotWay& WayOf(PotAction action) {
    return kWays[static_cast<int>(action)];
}

void LogAction(PotAction action) {
    BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::ALCHEMIST, AnalyticParam::ALCHEMIST_ACTION,
                                                           WayOf(action).analyticsValue);
}

// A disk that refuses the write refuses the action whole; the player is told of the disk.
bool DoLocally(Owner owner, PotAction action, int potId, const std::function<void(Pot)>& onDone) {
    auto answer = AlchemyService::AlchemyResultCode::SUCCESS;
    if (!base::Guarded("AlchemistView/SendAPIUpdateData", [&] { answer = WayOf(action).doLocally(potId); }))
        return false;
    if (answer != AlchemyService::AlchemyResultCode::SUCCESS) {
        base::LogWarning("[AlchemistView] offline {} pot={} -> {}", base::EnumName(action), potId,
                         base::EnumName(answer));
        return false;
    }
    engine::DelayedCall(owner, 0, [=] {
        LogAction(action);
        onDone(BrekDataManager::Instance()->GetAlchemistPotData()->pots.at(potId - 1));
    });
    return true;
}

void AskBackEnd(Owner owner, PotAction action, const Pot& before, const std::function<void(Pot)>& onDone) {
    const std::string path = FormatText(RequestString::ALCHEMY_UPDATE, base::EnumName(action), before.id);
    APIUtils::GetAPI<RootDataPotResponse>(
        Owner::WholeRun(), nullptr, APIConfig::Instance()->GetURI(path), [=](const RootDataPotResponse& reply) {
            if (!reply.pot) return;
            BrekDataManager& player = *BrekDataManager::Instance();
            // The reply carries the balances, but not the uses of a power-up.
            if (action == PotAction::COLLECT_REWARD)
                player.GetPowerUpData()->AlchemistUpdatePowerUpUsage(before.reward, before.rewardAmount);
            player.UpdateProperty(reply.userProperty);
            LogAction(action);
            if (owner.IsAlive()) onDone(*reply.pot);
        });
}

}  // namespace

void ParsePot(Pot& pot) {
    pot.rewardEnum = base::ParseEnum<RewardList>(pot.reward).value_or(pot.rewardEnum);
    pot.statusEnum = base::ParseEnum<AlchemistStatusPot>(pot.status).value_or(pot.statusEnum);
}

bool RequestPotAction(Owner owner, PotAction action, const Pot& pot, std::function<void(Pot)> onDone) {
    if (BrekOfflineModeGate::IsEnabled()) return DoLocally(owner, action, pot.id, onDone);
    AskBackEnd(owner, action, pot, onDone);
    return true;
}

}  // namespace game
