// Paying for something, so that the player is never charged without getting it, nor gets it without being charged.
#pragma once

#include <functional>

#include "offline/currency/currency_service.h"
#include "store/user/snapshot_store.h"

namespace game {

// Takes the price and, when the player could pay, writes what it buys, all in one transaction of the store, which
// the delivery is handed for the missions that the purchase counts. Nothing in memory is written: the player's state
// takes the balances and what was bought from the action's reply.
inline CurrencyResult Purchase(BrekConstant::CurrencyType currency, int price,
                               const std::function<void(const SaveTransaction&)>& deliver) {
    CurrencyResult payment;
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&](const SaveTransaction& transaction) {
        payment = CurrencyService::Deduct(currency, price);
        if (payment.IsOk()) deliver(transaction);
    });
    return payment;
}

inline CurrencyResult Purchase(BrekConstant::CurrencyType currency, int price, const std::function<void()>& deliver) {
    return Purchase(currency, price, [&](const SaveTransaction&) { deliver(); });
}

}  // namespace game
