/*
 * Picks the offers of one shop type by exact match with its upper-case name, so a category spelt
 * in another case is not found.
 */
#include "core/player/shop_data.h"

#include "base/strings.h"
#include "core/util/lists.h"

namespace game {

std::vector<ShopDataResponse> BrekShopData::GetShopDataByType(BrekConstant::ShopType shopType) const {
    const std::string category = base::ToUpper(base::EnumName(shopType));
    return Filtered(_shopData, [&](const ShopDataResponse& offer) { return offer.shopCategory == category; });
}

}  // namespace game
