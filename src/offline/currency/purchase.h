// Paying for something, so that the player is never charged without getting it, nor gets it without being charged.
#pragma once

#include <functional>

#include "offline/authority.h"
#include "offline/currency/currency_service.h"

namespace game {

// Takes the price and, when the player could pay, writes what it buys, all in one transaction. Patch what is in memory
// afterwards; after an OK, there is a data manager to patch.
inline CurrencyResult Purchase(BrekConstant::CurrencyType currency, int price, const std::function<void()>& deliver) {
    CurrencyResult payment;
    OfflineAuthority::AllOrNothing([&] {
        payment = CurrencyService::Deduct(currency, price);
        if (payment.IsOk()) deliver();
    });
    return payment;
}

}  // namespace game
