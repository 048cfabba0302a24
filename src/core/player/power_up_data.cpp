/*
 * Keeps the power-up list sorted by unlock level and changes use counts in place through the
 * shared record that a lookup by code returns.
 */
#include "core/player/power_up_data.h"

#include "core/economy/economy_port.h"
#include "core/util/lists.h"

namespace game {

void BrekPowerUpData::UpdateData(int currentLevel, PowerUpList info) {
    CurrentLevel = currentLevel;
    Info = SortedBy(std::move(info), &PowerUpInfo::userLevelUnblock);
}

void BrekPowerUpData::UpdatePowerUpUsage(std::string_view powerUpCode, int quantity) {
    if (auto info = GetPowerUpInfoByCode(powerUpCode)) info->quantity = quantity;
}

void BrekPowerUpData::PlusMinusPowerUpUsage(std::string_view powerUpCode, int reward) {
    // A negative reward spends uses, and the floor holds the count at 0: with 2 left, a reward of
    // -5 gives 0.
    if (auto info = GetPowerUpInfoByCode(powerUpCode)) info->quantity = std::max(info->quantity + reward, 0);
}

void BrekPowerUpData::AlchemistUpdatePowerUpUsage(std::string_view powerUpCode, int reward) {
    // The sum is stored as it is, so 2 left and a reward of -5 leaves -3.
    if (auto info = GetPowerUpInfoByCode(powerUpCode)) info->quantity += reward;
}

std::shared_ptr<PowerUpInfo> BrekPowerUpData::GetPowerUpInfoByCode(std::string_view powerUpCode) const {
    return FindBy(Info, &PowerUpInfo::powerUpCode, powerUpCode);
}

PowerUpList BrekPowerUpData::GetPowerUpInfoByUserLevel(int currentLevel) const {
    // Under this rule the level passed in plays no part.
    if (Economy().Rules().powerUpsByRecord) return Info;
    return Filtered(Info, [&](const auto& info) { return info->userLevelUnblock <= currentLevel; });
}

}  // namespace game
