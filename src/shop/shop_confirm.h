// The popup that confirms a shop purchase: before a purchase with flower it shows the item and its price, and buys it;
// after a purchase with money it shows what was received, with the first-purchase bonus when it applied.
#pragma once

#include <cstdint>
#include <string>

#include "core/constants.h"
#include "engine/assets/picture.h"
#include "shop/logic/shop_texts.h"

namespace game {

// Filled by whoever opens the popup; the popup writes nothing back.
struct ItemShopConfirmProp {
    int itemId = 0;
    BrekConstant::ShopType ShopType = BrekConstant::ShopType::Flower;
    std::string PropertyCode;  // upper case; a tower's code for a tower
    std::string ItemName;
    engine::Picture ItemSprite;
    std::string StrPrices;  // in flower, as digits; 0 for a store purchase
    std::string StrDecs;    // the amount under the picture
    bool IsPurchaseByMoney = false;
    std::string PackageName;  // the store product
    bool IsPurchased = false;
    std::int64_t PackQuantity = 0;
    FirstPurchaseBonus Bonus;
};

struct PopupShopConfirmProperties {
    std::shared_ptr<ItemShopConfirmProp> Data;
    Action Callback;  // when it closes after a tower became the player's own
};

}  // namespace game
