// The pictures that stand for a currency, a reward and a rarity, by name; empty for a value that has none.
#pragma once

#include <string>

#include "core/constants.h"
#include "core/player/reward_list.h"

namespace game::BrekUtils {

std::string GetIconByType(BrekConstant::CurrencyType currency);
std::string GetRewardRarity(BrekConstant::ItemRarity rarity);
std::string GetIconFromRewardList(RewardList reward);  // a heal for a reward that has no picture

}  // namespace game::BrekUtils
