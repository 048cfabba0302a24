// One check-in, run whenever the player signs in or the main menu comes to rest: an older day's reward that still waits
// is paid, a new day is begun if one has come, and the caller learns whether a reward is owed and may be shown now.
#pragma once

#include <string>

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

    bool IsOwed() const { return DailyCheckinRunRule::IsOwed(Outcome); }
    bool PermitsPresentationNow() const { return DailyCheckinRunRule::PermitsPresentationNow(Outcome); }
    std::string ToString() const;
};

RunResult Run(PendingCheckinTrigger trigger);
bool SettleStalePendingCheckin(const std::string& todayUtcDate,
                               PendingCheckinTrigger trigger);  // true when it paid one

}  // namespace DailyCheckinService

namespace DailyCheckinBootstrap {

void RunAtLogin();  // never throws

}  // namespace DailyCheckinBootstrap

}  // namespace game
