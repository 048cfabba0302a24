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
// Queues every working row, or none of them. The only one here that tolerates a closed store.
void PromoteAllToQueue();

}  // namespace game::EndgameHistoryStore
