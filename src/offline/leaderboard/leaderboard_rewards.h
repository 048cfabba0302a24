// The rewards of past weeks' leaderboards while the device keeps the books. The back end names them with the board;
// the device credits them and notes, in the player's database, each leaderboard whose reward it has collected.
#pragma once

#include <vector>

#include "backend/records/leaderboard_records.h"
#include "offline/currency/currency_service.h"

namespace game::LeaderboardRewards {

// On this account; false while its database is closed.
bool IsCollected(int leaderboardId);

// Those of the board held that this account has not collected, in their order.
std::vector<PendingReward> Displayed();

// What a claim added to each balance: a balance at its cap takes less than the reward, and taking it back takes no
// more than was added.
struct Credited {
    PendingReward reward;
    std::vector<CurrencyAmount> added;
};

// Credits them and notes them collected, all or nothing; throws when the store fails, having changed nothing.
std::vector<Credited> Credit(const std::vector<PendingReward>& rewards);
// Takes a claim back, for a save that the back end did not take: it is to be claimed again.
void TakeBack(const std::vector<Credited>& claim);

// All that a claim added, which the balances of its reply hold.
std::vector<CurrencyAmount> AddedBy(const std::vector<Credited>& claim);

// The flower of them all, which the reward's panel shows.
int FlowerOf(const std::vector<PendingReward>& rewards);

}  // namespace game::LeaderboardRewards
