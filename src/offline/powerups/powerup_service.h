// Buying uses of power-ups and training their skill trees in the offline game. The answers are the back end's own
// words; after "SUCCESS" the player's state in memory has been read again from the store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/player/power_up_skill_tree_data.h"
#include "store/user/user_rows.h"

namespace game::PowerupService {

inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* ERR_POWERUP_NOT_FOUND = "POWERUP_NOT_FOUND";
inline constexpr const char* ERR_INSUFFICIENT_NECTAR = "INSUFFICIENT_NECTAR";
inline constexpr const char* ERR_INSUFFICIENT_FLOWER = "INSUFFICIENT_FLOWER";
inline constexpr const char* ERR_LEVEL_IS_LOCKED = "LEVEL_IS_LOCKED";
inline constexpr const char* ERR_LEVEL_HAS_BEEN_UPGRADED = "LEVEL_HAS_BEEN_UPGRADED";
inline constexpr const char* ERR_PAYLOAD_IS_INVALID = "PAYLOAD_IS_INVALID";
inline constexpr const char* ERR_STORE_CLOSED = "STORE_CLOSED";

std::string TryBuyItem(const std::string& code, int quantity);
// The stat is "ATTACK", "DEFENSE" or "SUPPORT".
std::string TryUpgradeSkillTree(const std::string& code, const std::string& stat, int levelId);
// Adds or removes uses without payment.
std::string TryUpdateQuantity(const std::string& code, int delta);
// The same in the store alone, for any code. The count stays between 0 and the largest int.
void AddUsesToStore(const std::string& code, std::int64_t delta);

PowerUpSkillTreeList BuildSkillTreeInfoFromLocal();
// The price of one use. The support levels bought, as in "0,2,4", make it cheaper.
int ComputeBuyItemUnitCostNectar(std::string_view supportCsv);
int TotalSkillCount(const UserPowerupLocal& row);

}  // namespace game::PowerupService
