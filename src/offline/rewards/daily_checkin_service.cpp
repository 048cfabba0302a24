#include "offline/rewards/daily_checkin_service.h"

#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/daily_reward_service.h"
#include "store/logic/tolerate.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace DailyCheckinService {

std::string OwedReward::ToString() const {
    return fmt::format("OwedReward(day={}, {} x{}, welcomeBack={})", RewardDay, Currency, Amount, OwesWelcomeBack);
}

std::string RunResult::ToString() const {
    return fmt::format("DailyCheckinService.RunResult(outcome={}, dayGateRanCheckin={}, owed={})",
                       base::EnumName(Outcome), DayGateRanCheckin, Owed.ToString());
}

// Settling comes first: the store holds one waiting reward, and would refuse the new day's.
RunResult Run(PendingCheckinTrigger trigger) {
    if (!OfflineAuthority::IsActive()) return {};
    const std::string today = DailyRewardService::TodayUtc();
    const bool settled = SettleStalePendingCheckin(today, trigger);
    RunResult result = {.DayGateRanCheckin = MissionService::RefreshDailyTaskOnMainMenu()};
    MissionService::EnsureDailyTaskRowsExist();

    const auto owed = SnapshotStore::ReadPendingCheckin().value_or(UserDailyCheckinPendingLocal());
    result.Outcome = DailyCheckinRunRule::Compose(settled, owed.PendingDate, today, trigger);
    if (result.IsOwed()) {
        result.Owed = {PendingCheckinRule::OwesWelcomeBack(owed.ComebackDaysGap), owed.RewardDay, owed.Currency,
                       owed.Amount};
    }
    return result;
}

bool SettleStalePendingCheckin(const std::string& todayUtcDate, PendingCheckinTrigger trigger) {
    const auto owed = SnapshotStore::IsOpen() ? SnapshotStore::ReadPendingCheckin() : std::nullopt;
    if (!owed ||
        PendingCheckinRule::Decide(owed->PendingDate, todayUtcDate, trigger) != PendingCheckinAction::CreditSilently) {
        return false;
    }
    if (!DailyRewardService::ClaimPendingCheckin().Claimed) return false;
    CurrencyService::ReloadHeaderFromSnapshot();
    return true;
}

}  // namespace DailyCheckinService

void DailyCheckinBootstrap::RunAtLogin() {
    try {
        DailyCheckinService::Run(PendingCheckinTrigger::Login);
    } catch (const std::exception& error) {
        base::LogError("[DailyCheckin] settling the check-in at login failed: {}", DescribeError(error));
    }
}

}  // namespace game
