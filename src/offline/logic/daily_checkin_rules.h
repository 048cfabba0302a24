// The rules of the daily check-in. A day's reward is decided at the first check-in of the UTC day and then waits,
// "pending", for a moment when its popup may appear. One that is still waiting on a later day is paid without a popup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "core/economy/day_check_in.h"

namespace game {

NAMED_ENUM(DailyCheckinStreakStatus, Granted, CatalogMiss);
NAMED_ENUM(PendingCheckinAction, Nothing, ShowNow, Defer, CreditSilently);
NAMED_ENUM(DailyCheckinRunOutcome, NothingOwed, OwedPresentableNow, OwedHold, SettledStaleOnly,
           SettledStaleAndOwedPresentableNow, SettledStaleAndOwedHold);

struct DailyCheckinStreakDecision {
    DailyCheckinStreakStatus Status = DailyCheckinStreakStatus::CatalogMiss;
    int StreakDay = 0;
    int PreviousStreak = 0;
    std::string Currency;
    int Amount = 0;

    bool IsGranted() const { return Status == DailyCheckinStreakStatus::Granted; }
    std::string ToString() const;
};

namespace DailyCheckinStreakRule {

// One rung up on the very next day; back to the first after a missed day or the last rung.
DailyCheckinStreakDecision Decide(std::string_view lastClaimDate, int currentLadderIndex, int daysGap);

}  // namespace DailyCheckinStreakRule

namespace PendingCheckinRule {

PendingCheckinAction Decide(std::string_view pendingDate, std::string_view todayUtcDate, PendingCheckinTrigger trigger);
bool OwesWelcomeBack(int comebackDaysGap);

}  // namespace PendingCheckinRule

namespace DailyCheckinRunRule {

DailyCheckinRunOutcome Compose(bool settledStaleRow, std::string_view pendingDateAfterGate,
                               std::string_view todayUtcDate, PendingCheckinTrigger trigger);
bool IsOwed(DailyCheckinRunOutcome outcome);
bool PermitsPresentationNow(DailyCheckinRunOutcome outcome);
bool SettledStale(DailyCheckinRunOutcome outcome);

}  // namespace DailyCheckinRunRule

namespace DailyRewardMath {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b);
// UTC days between two times in Unix milliseconds; -1 when the first is negative, meaning never.
int ComputeDaysGap(std::int64_t lastCheckinMs, std::int64_t todayMs);

}  // namespace DailyRewardMath

}  // namespace game
