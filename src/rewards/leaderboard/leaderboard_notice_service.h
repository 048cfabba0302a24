// Tells the main menu whether the reward of a past week's leaderboard is waiting, where the back end names the rewards
// that wait (while the device is the authority; see EconomyPort::LeaderboardRewardIds).
#pragma once

#include "base/event.h"

namespace game::LeaderboardNoticeService {

base::Event<>& OnNoticeChanged();
bool HasPendingReward();

void Refresh();  // a failure keeps the last answer
void RefreshIfStale(int thresholdSec);
void Clear();
void ClearRamCache();  // for a change of account; raises nothing

}  // namespace game::LeaderboardNoticeService
