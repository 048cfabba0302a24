// One check-in, run whenever the player signs in or the main menu comes to rest: an older day's reward that still waits
// is paid, a new day is begun if one has come, and the caller learns whether a reward is owed and may be shown now.
// The older reward is paid into the store alone: the caller hands the balances it answers to the player's state.
#pragma once

#include <optional>
#include <string>

#include "core/player/user_property.h"
#include "offline/logic/daily_checkin_rules.h"

namespace game {

namespace DailyCheckinService {

struct OwedReward {
    bool OwesWelcomeBack = false;
    int RewardDay = 0;
    std::string Currency;
    int Amount = 0;

    std::string ToString() const;
};

struct RunResult {
    DailyCheckinRunOutcome Outcome = DailyCheckinRunOutcome::NothingOwed;
    bool DayGateRanCheckin = false;
    OwedReward Owed;
    std::optional<UserProperty> Settled;  // the store's balances after an older day's reward was paid silently

    bool IsOwed() const { return DailyCheckinRunRule::IsOwed(Outcome); }
    bool PermitsPresentationNow() const { return DailyCheckinRunRule::PermitsPresentationNow(Outcome); }
    std::string ToString() const;
};

RunResult Run(PendingCheckinTrigger trigger);

// The day from which the ladder counts its gap: the last check-in, or a later day whose check-in the disk refused, on
// which the player came all the same. So a refused day breaks no streak, and the next day pays its step.
std::string DayTheLadderCountsFrom(const std::string& lastCheckinDate, const std::string& today);
// The rule of it, with the day refused (empty for none).
std::string LadderCountsFrom(const std::string& lastCheckinDate, const std::string& refusedDay,
                             const std::string& today);
// The balances after it paid an older day's reward, as the player was shown them with that reward added (a reward that
// waits for its popup stays out); none when none was paid.
std::optional<UserProperty> SettleStalePendingCheckin(const std::string& todayUtcDate, PendingCheckinTrigger trigger);

}  // namespace DailyCheckinService

namespace DailyCheckinBootstrap {

// The balances after a reward that it paid silently, for the player's state; never throws.
std::optional<UserProperty> RunAtLogin();

}  // namespace DailyCheckinBootstrap

}  // namespace game
