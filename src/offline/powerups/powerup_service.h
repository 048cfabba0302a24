// Buying uses of power-ups and training their skill trees in the offline game. The answers are the back end's own
// words; what they change is written to the store alone, and the economy port answers with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/named_enum.h"
#include "base/written.h"
#include "core/player/power_up_skill_tree_data.h"
#include "store/user/user_rows.h"

namespace game::PowerupService {

// A payment refused in another currency answers with the currency's own word.
NAMED_ENUM(PowerupResultCode, SUCCESS, POWERUP_NOT_FOUND, INSUFFICIENT_NECTAR, INSUFFICIENT_FLOWER, LEVEL_IS_LOCKED,
           LEVEL_HAS_BEEN_UPGRADED, PAYLOAD_IS_INVALID, STORE_CLOSED, INSUFFICIENT_GENES, INSUFFICIENT_AMBER,
           INSUFFICIENT_ENERGY, UNSUPPORTED_CURRENCY, INVALID_AMOUNT);

PowerupResultCode TryBuyItem(const std::string& code, int quantity);
// The stat is "ATTACK", "DEFENSE" or "SUPPORT".
PowerupResultCode TryUpgradeSkillTree(const std::string& code, const std::string& stat, int levelId);
// Adds or removes uses without payment, as the player's own use or collect.
PowerupResultCode TryUpdateQuantity(const std::string& code, int delta);
// The same in the store alone, for any code, as the write of this kind. The count stays between 0 and the largest int.
void AddUsesToStore(base::WriteKind kind, const std::string& code, std::int64_t delta);

PowerUpSkillTreeList BuildSkillTreeInfoFromLocal();
// The skill tree that a stored row holds, with the prices of its rungs.
std::shared_ptr<BrekPowerUpSkillTreeInfo> SkillTreeOf(const UserPowerupLocal& row);
// The price of one use. The support levels bought, as in "0,2,4", make it cheaper.
int ComputeBuyItemUnitCostNectar(std::string_view supportCsv);
int TotalSkillCount(const UserPowerupLocal& row);

}  // namespace game::PowerupService
