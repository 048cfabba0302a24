#include "offline/rewards/daily_checkin_service.h"

#include "engine/preferences/preferences.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/daily_reward_service.h"
#include "store/logic/tolerate.h"
#include "store/sql/sql_connection.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace DailyCheckinService {
namespace {

// A day whose check-in the disk refused, kept where a full save cannot keep it: beside the save's name in the
// preferences, which are a file of their own.
std::string RefusedDayKey() {
    return "DAILY_CHECKIN_REFUSED_DAY." + SnapshotStore::OpenDbName();
}

void NoteRefusedDay(const std::string& today) {
    engine::Preferences::SetString(RefusedDayKey(), today);
    engine::Preferences::Save();
}

bool RunDayGate(const std::string& today) {
    try {
        const bool ran = MissionService::RefreshDailyTaskOnMainMenu();
        if (ran && engine::Preferences::HasKey(RefusedDayKey())) engine::Preferences::DeleteKey(RefusedDayKey());
        return ran;
    } catch (const StoreError& error) {
        if (error.trouble) NoteRefusedDay(today);
        throw;
    }
}

}  // namespace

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
    std::optional<UserProperty> settled = SettleStalePendingCheckin(today, trigger);
    RunResult result = {.DayGateRanCheckin = RunDayGate(today)};
    MissionService::EnsureDailyTaskRowsExist();

    const auto owed = SnapshotStore::ReadPendingCheckin().value_or(UserDailyCheckinPendingLocal());
    result.Outcome = DailyCheckinRunRule::Compose(settled.has_value(), owed.PendingDate, today, trigger);
    result.Settled = std::move(settled);
    if (result.IsOwed()) {
        result.Owed = {PendingCheckinRule::OwesWelcomeBack(owed.ComebackDaysGap), owed.RewardDay, owed.Currency,
                       owed.Amount};
    }
    return result;
}

// Dates as "yyyy-MM-dd", which sort as they fall. Only a refused day after the last check-in and before today stands in
// for it: one on the day of a check-in is that day's, and one after today was seen with the clock ahead.
std::string LadderCountsFrom(const std::string& lastCheckinDate, const std::string& refusedDay,
                             const std::string& today) {
    return !refusedDay.empty() && refusedDay > lastCheckinDate && refusedDay < today ? refusedDay : lastCheckinDate;
}

std::string DayTheLadderCountsFrom(const std::string& lastCheckinDate, const std::string& today) {
    return LadderCountsFrom(lastCheckinDate, engine::Preferences::GetString(RefusedDayKey()), today);
}

std::optional<UserProperty> SettleStalePendingCheckin(const std::string& todayUtcDate, PendingCheckinTrigger trigger) {
    const auto owed = SnapshotStore::IsOpen() ? SnapshotStore::ReadPendingCheckin() : std::nullopt;
    if (!owed ||
        PendingCheckinRule::Decide(owed->PendingDate, todayUtcDate, trigger) != PendingCheckinAction::CreditSilently) {
        return std::nullopt;
    }
    // The balances after it are those the player was shown with it added: a reward that the store holds for its
    // popup stays out of them.
    const CurrencyService::ActionBalances balances;
    // Paid by the day's turn, which the player never tapped: refused, the reward waits in the store for the next look.
    if (!DailyRewardService::ClaimPendingCheckin(WriteKind::Aside).Claimed) return std::nullopt;
    return CurrencyService::ActionBalances::Reply();
}

}  // namespace DailyCheckinService

std::optional<UserProperty> DailyCheckinBootstrap::RunAtLogin() {
    try {
        return DailyCheckinService::Run(PendingCheckinTrigger::Login).Settled;
    } catch (const std::exception& error) {
        if (IsRefusedByAFullDisk(error)) {
            base::LogWarning("[DailyCheckin] the check-in at login was not saved, the disk being full: {}",
                             error.what());
        } else {
            base::LogError("[DailyCheckin] settling the check-in at login failed: {}", DescribeError(error));
        }
        return std::nullopt;
    }
}

}  // namespace game
