// Paying for something, so that the player is never charged without getting it, nor gets it without being charged.
#pragma once

#include <functional>

#include "offline/currency/currency_service.h"
#include "store/user/snapshot_store.h"

namespace game {

// Takes the price and, when the player could pay, writes what it buys, all in one transaction of the store. Nothing
// in memory is written: the player's state takes the balances and what was bought from the action's reply.
inline CurrencyResult Purchase(BrekConstant::CurrencyType currency, int price, const std::function<void()>& deliver) {
    CurrencyResult payment;
    SnapshotStore::RunInTransaction([&] {
        payment = CurrencyService::Deduct(currency, price);
        if (payment.IsOk()) deliver();
    });
    return payment;
}

}  // namespace game
