// The leaderboard scores of won battles that the back end has not confirmed yet. They wait in the player's database, so
// they survive a restart, but are no part of the snapshot. While the database is closed there are none.
#pragma once

#include "backend/records/leaderboard_records.h"

namespace game::LeaderboardScorePendingStore {

void Insert(const LeaderboardScoreEntry& entry);  // replaces one with the same uuid
std::vector<LeaderboardScoreEntry> LoadAll();     // oldest first
void RemoveByUuid(const std::string& uuid);
void RemoveAccepted(const std::vector<std::string>& uuids);
void ClearAll();

}  // namespace game::LeaderboardScorePendingStore
