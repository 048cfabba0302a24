/*
 * Reads a level's mission rewards from the configuration and credits totals one currency at a
 * time, either inside the caller's transaction or through CurrencyService::Credit.
 */
#include "offline/levels/level_rewards.h"

#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "offline/currency/currency_service.h"

namespace game::LevelRewards {

using BrekConstant::CurrencyType;

// Empty both without a configuration and for a level without rows; a caller that must tell these
// apart checks ConfigManager first.
std::vector<LevelCompletionMissionReward> RewardsForLevel(int levelId) {
    std::vector<LevelCompletionMissionReward> rewards;
    if (!ConfigManager::Instance()) return rewards;
    for (const auto& row : ConfigManager::Instance()->LevelMissionRewards().GetByLevelId(levelId)) {
        rewards.push_back({row.mission_id, row.reward_flower, row.reward_nectar, row.reward_genes, row.reward_energy,
                           row.reward_amber});
    }
    return rewards;
}

void CreditRewardToStoreInTx(const SaveTransaction& within, const LevelCompletionRewardTotals& totals,
                             std::string_view reason) {
    for (const auto [type, amount] : AmountsOf(totals)) {
        if (amount > 0) CurrencyService::CreditToStoreInTx(within, type, amount, reason, type != CurrencyType::ENERGY);
    }
}

void Credit(const LevelCompletionRewardTotals& totals, int factor, std::string_view reason) {
    for (const auto [type, amount] : AmountsOf(totals)) {
        // The factor multiplies each amount before its one credit: 40 nectar at factor 2 is a
        // single credit of 80.
        if (amount > 0) CurrencyService::Credit(type, amount * factor, reason, type != CurrencyType::ENERGY);
    }
}

}  // namespace game::LevelRewards
