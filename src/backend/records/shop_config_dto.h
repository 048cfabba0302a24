// The shop's promotions and packs, as a login answer carries them. Nothing reads inside them yet.
#pragma once

#include "base/json.h"

namespace game {

struct ShopConfigDto {
    base::Json serverTime;
    base::Json ttlSeconds;
    base::Json firstPurchase;
    base::Json events;
    base::Json basePacks;
    base::Json productIndex;
    FIELDS(serverTime, ttlSeconds, firstPurchase, events, basePacks, productIndex);
};

}  // namespace game
