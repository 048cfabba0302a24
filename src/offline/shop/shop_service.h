// Buying currencies and towers for flower in the offline game. What is bought for money goes through IapService.
#pragma once

#include <string>
#include <vector>

#include "core/player/shop_data.h"

namespace game::ShopService {

inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* ERR_ITEM_NOT_FOUND = "ITEM_NOT_FOUND";
inline constexpr const char* ERR_INSUFFICIENT_FLOWER = "INSUFFICIENT_FLOWER";
inline constexpr const char* ERR_TOWER_IS_OWNING = "TOWER_IS_OWNING";
inline constexpr const char* ERR_NOT_SUPPORTED = "NOT_SUPPORTED";
inline constexpr const char* ERR_STORE_CLOSED = "STORE_CLOSED";

std::string TryPurchase(int itemId);
// The catalog in the shape of the back end's list of offers.
std::vector<ShopDataResponse> GetCatalogAsShopData();

}  // namespace game::ShopService
