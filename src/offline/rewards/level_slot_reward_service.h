// A few levels give a tower slot or open an alchemist's pot when they are first won.
#pragma once

#include <optional>

#include "backend/records/battle_records.h"

namespace game::LevelSlotRewardService {

// Gives every such reward below the level that has not been given yet, in the store; none when that came to nothing.
// A reward that finds the slots full or every pot open is used up all the same. The player's state takes what was
// given from the reply of the battle's end.
std::optional<LevelSlotReward> GrantIfEligible(int currentLevel);

// The same as a part of the caller's transaction: a won battle's commit.
std::optional<LevelSlotReward> GrantInTx(int currentLevel);

}  // namespace game::LevelSlotRewardService
