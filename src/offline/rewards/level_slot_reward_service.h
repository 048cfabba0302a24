// A few levels give a tower slot or open an alchemist's pot when they are first won.
#pragma once

#include <optional>

#include "backend/records/battle_records.h"

namespace game::LevelSlotRewardService {

// Gives every such reward below the level that has not been given yet; none when that came to nothing. A reward that
// finds the slots full or every pot open is used up all the same.
std::optional<LevelSlotReward> GrantIfEligible(int currentLevel);

// The same as a part of the caller's transaction: a won battle's commit. The player's state in memory is left to
// ShowInMemory, once the transaction has been committed.
std::optional<LevelSlotReward> GrantInTx(int currentLevel);
void ShowInMemory(const std::optional<LevelSlotReward>& given);

}  // namespace game::LevelSlotRewardService
