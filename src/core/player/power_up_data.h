// The power-ups that the player owns, with how many uses of each are left.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

namespace game {

struct PowerUpItemPrice {
    int nectar = 0;
    FIELDS(nectar);
};

struct PowerUpInfo {
    std::string powerUpCode;
    std::string name;
    std::string description;
    int quantity = 0;
    int userLevelUnblock = 0;
    int totalSkillTree = 0;
    PowerUpItemPrice itemPrice;  // of one use
    FIELDS(powerUpCode, name, description, quantity, userLevelUnblock, totalSkillTree, itemPrice);
};

using PowerUpList = std::vector<std::shared_ptr<PowerUpInfo>>;

// An unknown code changes nothing.
struct BrekPowerUpData {
    int CurrentLevel = 0;  // the player level that the list was filled for
    PowerUpList Info;      // by unlock level

    bool IsAvailable() const { return !Info.empty(); }
    void UpdateData(int currentLevel, PowerUpList info);

    void UpdatePowerUpUsage(std::string_view powerUpCode, int quantity);
    void PlusMinusPowerUpUsage(std::string_view powerUpCode, int reward);        // stops at 0
    void AlchemistUpdatePowerUpUsage(std::string_view powerUpCode, int reward);  // does not

    std::shared_ptr<PowerUpInfo> GetPowerUpInfoByCode(std::string_view powerUpCode) const;
    // Those unlocked by that level, or all of them where a power-up is the player's by its record.
    PowerUpList GetPowerUpInfoByUserLevel(int currentLevel) const;
};

}  // namespace game
