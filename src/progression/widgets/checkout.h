// What every purchase on these screens begins and ends with.
#pragma once

#include <cstdint>

#include "core/constants.h"

namespace game {

// False, with the offer of the shop on screen, when the player is short.
bool CanPayOrOfferShop(BrekConstant::CurrencyType currency, std::int64_t price);
void CelebratePurchase();  // a tick of the device, and the reward's sound

}  // namespace game
