// What the leaderboard's popup does with the back end while the device is the authority: fetching the rankings, and
// claiming the rewards of past weeks.
#pragma once

#include "backend/records/leaderboard_records.h"
#include "engine/types.h"

namespace game::LeaderboardExchange {

// Sends the scores that wait, and makes the reply the player's leaderboard information.
void FetchInfo(Owner owner, Action onFetched, Action onFailed);

// Those of the last reply that this account has not collected.
std::vector<PendingReward> GetDisplayedPendingRewards();

// Credits them and pushes the state; when the push fails they are taken back, whatever is on screen by then.
// The answer is the flower that was paid, or nothing after a failure.
void Claim(std::vector<PendingReward> rewards, std::function<void(std::optional<int> flower)> onDone);

}  // namespace game::LeaderboardExchange
