// Tells the main menu whether the reward of a past week's leaderboard is waiting, while the device is the authority.
#pragma once

#include "base/event.h"

namespace game::LeaderboardNoticeService {

base::Event<>& OnNoticeChanged();
bool HasPendingReward();
bool IsCollected(int leaderboardId);  // on this account; false while its database is closed

void Refresh();  // a failure keeps the last answer
void RefreshIfStale(int thresholdSec);
void Clear();
void ClearRamCache();  // for a change of account; raises nothing

}  // namespace game::LeaderboardNoticeService
