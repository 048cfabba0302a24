// Paying out a store purchase that the back end has confirmed, exactly once however often the confirmation arrives.
#pragma once

#include "base/json.h"
#include "core/constants.h"
#include "offline/logic/iap_purchase_outcome.h"

namespace game::IapService {

// Throws, with nothing changed, when the store is closed or fails.
IapGrantOnceResult ApplyGrantOnce(std::int64_t txId, const base::Json& grantedItems);

// The members of the object, in order. An amount that is no whole number counts as 0.
IapGrantedItems ToGrantedList(const base::Json& grantedItems);
IapGrantedItemsSummary SummarizeGrantedItems(const base::Json& grantedItems);
// A flower pack shows what was really granted, which a bonus may have raised.
std::string RewardAmountText(BrekConstant::ShopType shopType, const IapPurchaseOutcome& outcome,
                             const std::string& packText);

// What ties a store order to the account, in the two forms that the stores take.
std::string AccountTokenGuid(std::string_view userCode);
std::string AccountTokenHex(std::string_view userCode);
// The same for every attempt to confirm one order.
std::string XReqId(std::string_view storeTransactionId);

}  // namespace game::IapService
