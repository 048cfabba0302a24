// Buying, using and upgrading power-ups, on the wire.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/records/common_records.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"

namespace game {

NAMED_ENUM(BuyPowerUpStatus, SUCCESS, FAILURE);
NAMED_ENUM(UpgradePowerUpStatus, SUCCESS, FAILURE);

struct BuyPowerUpRequest {
    std::string powerupCode;
    int amount = 0;
    FIELDS(powerupCode, amount);
};

struct BuyPowerUpResponse {
    std::string status;
    int totalItem = 0;  // now owned
    std::optional<UserProperty> userProperty;
    FIELDS(status, totalItem, userProperty);

    BuyPowerUpStatus Status() const;  // SUCCESS for a text that is neither a member's name nor a number
};

struct UpgradePowerUpSkillTreeRequest {
    std::string powerupCode;
    std::string upgradeType;  // an UpgradePowerUpType name
    int levelSkilltreeId = 0;
    FIELDS(powerupCode, upgradeType, levelSkilltreeId);
};

struct UpgradePowerUpResponse {
    std::string status;
    int currentUnblock = 0;
    int totalSkillTree = 0;
    std::vector<int> currentAttack;
    std::vector<int> currentDefense;
    std::vector<int> currentSupport;
    std::optional<UserProperty> userProperty;
    std::optional<PowerUpItemPrice> itemPrice;
    FIELDS(status, currentUnblock, totalSkillTree, currentAttack, currentDefense, currentSupport, userProperty,
           itemPrice);

    UpgradePowerUpStatus Status() const;  // throws for a text that is neither a member's name nor a number
};

// A power-up used or received in battle.
struct Payload {
    std::string type;  // a TransactionItem name
    std::string powerupCode;
    int amount = 0;
    FIELDS(type, powerupCode, amount);
};
using PayloadResponse = SuccessResponse;

// Answered by a PowerUpSkillTreeList.
struct GetPowerUpSkillTreeInfoRequest {
    std::vector<std::string> powerupCodes;
    FIELDS(powerupCodes);
};

struct UpgradePowerUpRequest {
    std::string powerupCode;
    UpgradePowerUpType upgradeType{};
    FIELDS(powerupCode, upgradeType);
};

struct UpgradePowerUpSkillTreeResponse {
    std::string status;
    int currentUnblock = 0;
    std::vector<int> currentAttack;
    std::vector<int> currentDefense;
    std::vector<int> currentSupport;
    std::optional<UserProperty> userProperty;
    FIELDS(status, currentUnblock, currentAttack, currentDefense, currentSupport, userProperty);
};

}  // namespace game
