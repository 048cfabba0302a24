/*
 * Decides what a check-in earns, when its popup may show and how a run of the check-in ended. The
 * streak rule turns the day gap into a rung of the reward ladder. The pending rule compares the
 * waiting date with today, and Compose joins its answer with whether an older row was settled
 * first. The functions keep no state; paying and saving are left to the caller.
 */
#include "offline/logic/daily_checkin_rules.h"

#include <fmt/format.h>

#include "base/math.h"
#include "base/strings.h"
#include "offline/logic/daily_reward_catalog.h"

namespace game {

std::string DailyCheckinStreakDecision::ToString() const {
    return fmt::format("DailyCheckinStreakDecision({}, day={}, prev={}, {} x{})", base::EnumName(Status), StreakDay,
                       PreviousStreak, Currency, Amount);
}

DailyCheckinStreakDecision DailyCheckinStreakRule::Decide(std::string_view lastClaimDate, int currentLadderIndex,
                                                          int daysGap) {
    // The stored index counts from 0 and the streak from 1, hence the added one, done in 64 bits
    // so that the largest index cannot overflow. Without an earlier claim the streak is 0.
    const int previous = lastClaimDate.empty() ? 0 : base::ClampToInt(std::int64_t{currentLadderIndex} + 1);
    // Index 2 means 3 days so far, so a gap of 1 leads to day 4, which pays 50 GENES. Index 6
    // means the ladder is finished and day 1 follows, as it does for any gap other than 1.
    const int day = daysGap == 1 && previous < DailyRewardCatalog::Count() ? previous + 1 : 1;
    const auto* reward = DailyRewardCatalog::Get(day);
    if (!reward) return {DailyCheckinStreakStatus::CatalogMiss, day, previous};
    return {DailyCheckinStreakStatus::Granted, day, previous, std::string(reward->Currency), reward->Amount};
}

PendingCheckinAction PendingCheckinRule::Decide(std::string_view pendingDate, std::string_view todayUtcDate,
                                                PendingCheckinTrigger trigger) {
    using enum PendingCheckinTrigger;
    if (base::IsBlank(pendingDate)) return PendingCheckinAction::Nothing;
    // This must come before the comparison: an unknown today would differ from the pending date
    // and the reward would be credited without its popup.
    if (base::IsBlank(todayUtcDate)) return PendingCheckinAction::Defer;
    if (pendingDate != todayUtcDate) return PendingCheckinAction::CreditSilently;
    const bool menuIsFree =
        trigger == MainMenuArrival || trigger == MenuTutorialSkipped || trigger == TreeAnimationCompleted;
    return menuIsFree ? PendingCheckinAction::ShowNow : PendingCheckinAction::Defer;
}

bool PendingCheckinRule::OwesWelcomeBack(int comebackDaysGap) {
    return ComeBackRewardCatalog::FindEligible(comebackDaysGap) != nullptr;
}

namespace DailyCheckinRunRule {

using enum DailyCheckinRunOutcome;

DailyCheckinRunOutcome Compose(bool settledStaleRow, std::string_view pendingDateAfterGate,
                               std::string_view todayUtcDate, PendingCheckinTrigger trigger) {
    // CreditSilently shares the default with Defer, so a reward that is still stale after the gate
    // is reported as held, not as presentable.
    switch (PendingCheckinRule::Decide(pendingDateAfterGate, todayUtcDate, trigger)) {
        case PendingCheckinAction::Nothing: return settledStaleRow ? SettledStaleOnly : NothingOwed;
        case PendingCheckinAction::ShowNow:
            return settledStaleRow ? SettledStaleAndOwedPresentableNow : OwedPresentableNow;
        default: return settledStaleRow ? SettledStaleAndOwedHold : OwedHold;
    }
}

bool IsOwed(DailyCheckinRunOutcome outcome) {
    return outcome != NothingOwed && outcome != SettledStaleOnly;
}

bool PermitsPresentationNow(DailyCheckinRunOutcome outcome) {
    return outcome == OwedPresentableNow || outcome == SettledStaleAndOwedPresentableNow;
}

bool SettledStale(DailyCheckinRunOutcome outcome) {
    // Relies on the order of the enumerators: the three outcomes with a settled row come last. A
    // new outcome must be placed on the right side of SettledStaleOnly.
    return outcome >= SettledStaleOnly;
}

}  // namespace DailyCheckinRunRule

std::int64_t DailyRewardMath::FloorDiv(std::int64_t a, std::int64_t b) {
    // Division in C++ rounds toward zero, which is up for a negative quotient. For -7 / 2 it gives
    // -3 with a remainder, so one is taken off to reach -4. The divisor must not be zero.
    const bool roundedUp = a % b != 0 && (a < 0) != (b < 0);
    return a / b - (roundedUp ? 1 : 0);
}

int DailyRewardMath::ComputeDaysGap(std::int64_t lastCheckinMs, std::int64_t todayMs) {
    constexpr std::int64_t kMsPerDay = 86'400'000;
    // Counts midnights passed, not spans of 24 hours: a check-in one millisecond before midnight
    // UTC is a day old one millisecond later. The plain division suffices for lastCheckinMs
    // because negative values have already returned -1.
    return lastCheckinMs < 0 ? -1 : base::ClampToInt(FloorDiv(todayMs, kMsPerDay) - lastCheckinMs / kMsPerDay);
}

}  // namespace game
