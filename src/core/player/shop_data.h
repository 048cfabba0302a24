// The shop's offers, as the back end lists them.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "core/constants.h"

namespace game {

struct ShopDataResponse {
    int itemId = 0;
    std::string itemName;
    std::string propertyCode;  // what the item gives
    std::string shopCategory;  // a ShopType name in upper case
    std::string iapProductId;
    int priceInFlower = 0;
    int quantity = 0;
    bool iap = false;  // bought through the platform's store
    FIELDS(itemId, itemName, propertyCode, shopCategory, iapProductId, priceInFlower, quantity, iap);
};

class BrekShopData {
public:
    void UpdateShopData(std::vector<ShopDataResponse> data) { _shopData = std::move(data); }
    const std::vector<ShopDataResponse>& GetShopData() const { return _shopData; }
    std::vector<ShopDataResponse> GetShopDataByType(BrekConstant::ShopType shopType) const;

private:
    std::vector<ShopDataResponse> _shopData;
};

}  // namespace game
