// The welcome-back reward after two days away or more. It rides on that day's daily reward: the waiting reward
// remembers the gap, and claiming it pays both.
#pragma once

#include <optional>
#include <string>

#include "backend/records/reward_records.h"
#include "base/named_enum.h"
#include "offline/logic/daily_reward_catalog.h"

namespace game {
class SaveTransaction;
}  // namespace game

namespace game::ComeBackRewardService {

// A result's error message is its code's name.
NAMED_ENUM(ComeBackResultCode, SUCCESS, SNAPSHOT_NOT_OPEN, NOT_ELIGIBLE_YET);

struct CheckinResult : ComeBackRewardCatalog::Entry {
    bool Success = false;
    std::string ErrorMessage;

    std::string ToString() const;
};

// An entry is null when the gap earns nothing.
const ComeBackRewardCatalog::Entry* Decide(int daysGap);
CheckinResult RunCheckin(int daysGap);  // notes the rung reached; it pays nothing
const ComeBackRewardCatalog::Entry* CreditPendingInTx(const SaveTransaction& within, int comebackDaysGap);
void PublishClaimed(const ComeBackRewardCatalog::Entry* entry);  // queues its credits
// The welcome-back popup's record of a paid entry.
WelcomeBackReward Presented(const ComeBackRewardCatalog::Entry& entry);
// What the top bar shows once the welcome-back popup has shown its reward: the balances in memory with it added. None
// where the device is not the authority or no reward waits to be shown.
std::optional<UserProperty> RevealOwnRewardToHeader();

}  // namespace game::ComeBackRewardService
