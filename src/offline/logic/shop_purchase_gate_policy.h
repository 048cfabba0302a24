// What a tap on a shop item has to check before the platform's store is called, and which refusals end the purchase
// without a message to the player.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "base/named_enum.h"

namespace game {

// Probe: the back end must answer. OfferCheck: it must also confirm the discount or the bonus that is shown.
NAMED_ENUM(ShopTapCheck, None, Probe, OfferCheck);

namespace ShopPurchaseGatePolicy {

inline constexpr std::string_view OfferCheckMissing = "OFFER_CHECK_MISSING";
inline constexpr std::string_view StoreCallNotPermitted = "STORE_CALL_NOT_PERMITTED";
inline constexpr std::string_view StoreCallFailed = "STORE_CALL_FAILED";
inline constexpr std::string_view OfferRefused = "OFFER_REFUSED";
inline constexpr std::string_view OfferCheckNoAnswer = "OFFER_CHECK_NO_ANSWER";
inline constexpr std::string_view BonusEnded = "BONUS_ENDED";
inline constexpr std::string_view BonusCheckNoAnswer = "BONUS_CHECK_NO_ANSWER";

constexpr ShopTapCheck Decide(bool itemIsIap, bool isDiscount, bool showsBonus) {
    if (!itemIsIap) return ShopTapCheck::None;
    return isDiscount || showsBonus ? ShopTapCheck::OfferCheck : ShopTapCheck::Probe;
}

constexpr bool IsSilentStop(std::string_view code) {
    constexpr std::array kSilent = {OfferCheckMissing, StoreCallNotPermitted, StoreCallFailed,
                                    OfferRefused,      OfferCheckNoAnswer,    BonusEnded,
                                    BonusCheckNoAnswer};
    return std::ranges::count(kSilent, code) > 0;
}

}  // namespace ShopPurchaseGatePolicy

}  // namespace game
