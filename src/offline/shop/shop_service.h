// Buying currencies and towers for flower in the offline game. What is bought for money goes through IapService.
#pragma once

#include <string>
#include <vector>

#include "base/named_enum.h"
#include "core/player/shop_data.h"

namespace game::ShopService {

NAMED_ENUM(ShopPurchaseResultCode, SUCCESS, ITEM_NOT_FOUND, INSUFFICIENT_FLOWER, TOWER_IS_OWNING, NOT_SUPPORTED,
           STORE_CLOSED);

ShopPurchaseResultCode TryPurchase(int itemId);
// The catalog in the shape of the back end's list of offers.
std::vector<ShopDataResponse> GetCatalogAsShopData();

}  // namespace game::ShopService
