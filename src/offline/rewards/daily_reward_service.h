// The daily reward of the offline game, in three steps: it is decided at the day's first check-in, claimed into the
// store when its popup may appear, and revealed in the top bar when the player closes that popup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/records/reward_records.h"
#include "base/named_enum.h"
#include "base/written.h"
#include "offline/logic/daily_checkin_rules.h"

namespace game::DailyRewardService {

// A result's error message is its code's name.
NAMED_ENUM(DailyRewardResultCode, SUCCESS, SNAPSHOT_NOT_OPEN, CATALOG_MISS, PENDING_REFUSED, NO_PENDING);

struct CheckinResult {
    bool Success = false;
    std::string ErrorMessage;
    int NewStreakDay = 0;
    std::string Currency;
    int RewardAmount = 0;

    std::string ToString() const;
};

struct ClaimResult {
    bool Claimed = false;
    std::string ErrorMessage;
    std::string PendingDate;
    int StreakDay = 0;
    std::string Currency;
    int RewardAmount = 0;
    int ComebackDaysGap = 0;
    bool WelcomeBackClaimed = false;

    std::string ToString() const;
};

std::string TodayUtc();  // "yyyy-MM-dd"

// Decides the day and gives the free spin back. It pays nothing.
CheckinResult RunCheckin(int daysGap);
std::optional<DailyCheckinStreakDecision> Decide(int daysGap);  // none while the store is closed
CheckinResult CommitState(const DailyCheckinStreakDecision& decision, int daysGap);

// Pays the decided reward, and the come-back reward with it, into the store. The balances in memory stay as they are.
// The player's tap takes it; a reward left from an earlier day is paid by the day's turn, with no tap.
ClaimResult ClaimPendingCheckin(base::WriteKind kind);
// The board's record of a claimed day: its reward, and the balance in memory before the reward is shown.
DailyReward Presented(const ClaimResult& claim);
int TotalForCurrency(std::string_view currency);  // in memory; 0 for a name that is no currency
// What the top bar shows once the board has shown the day's reward: the balances in memory with it added. None where
// the device is not the authority or no reward waits to be shown.
std::optional<UserProperty> RevealOwnRewardToHeader();

}  // namespace game::DailyRewardService
