// What the end of a battle and the repair at sign-in share: reading a level's rewards and paying them.
#pragma once

#include <string_view>
#include <vector>

#include "offline/logic/level_completion_backfill_planner.h"

namespace game {
class SaveTransaction;
}  // namespace game

namespace game::LevelRewards {

std::vector<LevelCompletionMissionReward> RewardsForLevel(int levelId);  // none without the configuration

// Energy is paid past its cap by both.
void CreditRewardToStoreInTx(const SaveTransaction& within, const LevelCompletionRewardTotals& totals,
                             std::string_view reason);
void Credit(const LevelCompletionRewardTotals& totals, int factor, std::string_view reason);

}  // namespace game::LevelRewards
