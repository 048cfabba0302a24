// The history of the battle being fought, rewritten every few seconds so that a crash loses little, and handed to the
// event queue once the battle is over or at the next start.
#pragma once

#include <vector>

#include "store/user/user_rows.h"

namespace game::EndgameHistoryStore {

inline constexpr const char* WriterTag = "OFFLINE_STORE";

void Upsert(const std::string& clientUuid, const std::string& jsonPayload);
std::vector<EndgameHistoryWorkingRow> ReadAll();  // oldest first
int Delete(const std::string& clientUuid);
int Count();
// Queues every working row, or none of them. The ways out of a battle and the start of the state push call it, and none
// of them may be held by it: a closed store, or one that the disk refuses (the player is told of a full one), leaves
// every row for the next promotion, and this never throws.
void PromoteAllToQueue();

}  // namespace game::EndgameHistoryStore
