#include "offline/shop/iap_service.h"

#include "offline/currency/currency_service.h"
#include "platform/digest.h"
#include "store/logic/tolerate.h"
#include "store/user/snapshot_store.h"

namespace game::IapService {
namespace {

// The digest laid out as a name-based UUID: version 3, and the variant in the top bits of the fourth group.
std::string Md5Uuid(std::string_view text) {
    constexpr size_t kVersionDigit = 12;
    constexpr size_t kVariantDigit = 16;
    std::string hex = platform::Md5Hex(text);
    hex[kVersionDigit] = '3';
    hex[kVariantDigit] = "89ab"[std::stoi(hex.substr(kVariantDigit, 1), nullptr, 16) % 4];
    for (const size_t groupEnd : {20, 16, 12, 8}) hex.insert(groupEnd, "-");
    return hex;
}

std::int64_t AmountOf(const base::Json& value) {
    try {
        return base::FromJson<std::int64_t>(value);
    } catch (const base::JsonError&) {
        return 0;
    }
}

// The credit is safe by now, and nothing that follows may look as if the purchase had failed.
void AfterCommit(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        base::LogError("[IapService] {}", DescribeError(error));
    }
}

// The credit is reported in 32-bit amounts, as the player's state counts it. The state itself takes the balances from
// the reply of the economy action.
struct Credit {
    int Flower, Nectar, Genes, Amber, Energy;
};

void Announce(std::int64_t txId, const IapGrantApplyResult& grant) {
    using base::ClampToInt;
    const Credit credit = {ClampToInt(grant.FlowerCredited), ClampToInt(grant.NectarCredited),
                           ClampToInt(grant.GenesCredited), ClampToInt(grant.AmberCredited),
                           ClampToInt(grant.EnergyCredited)};
    AfterCommit([&] {
        for (const std::string& key : grant.UnknownKeys) {
            base::LogWarning("[IapService] unknown grantedItems key '{}' (tx {}) — not credited", key, txId);
        }
    });
    AfterCommit([&] {
        for (const auto& [type, amount] : AmountsOf(credit)) {
            if (amount > 0) CurrencyService::LogCreditEvent(type, amount, "IAP");
        }
    });
}

}  // namespace

IapGrantOnceResult ApplyGrantOnce(std::int64_t txId, const base::Json& grantedItems) {
    IapGrantOnceResult result = SnapshotStore::ApplyIapGrantOnce(txId, ToGrantedList(grantedItems));
    if (result.Fresh) Announce(txId, result.Apply);
    return result;
}

IapGrantedItems ToGrantedList(const base::Json& grantedItems) {
    IapGrantedItems items;
    if (!grantedItems.is_object()) return items;
    for (const auto& member : grantedItems.get_object()) items.emplace_back(member.key(), AmountOf(member.value()));
    return items;
}

IapGrantedItemsSummary SummarizeGrantedItems(const base::Json& grantedItems) {
    return IapGrantedItemsSummary::From(ToGrantedList(grantedItems));
}

std::string RewardAmountText(BrekConstant::ShopType shopType, const IapPurchaseOutcome& outcome,
                             const std::string& packText) {
    const bool isCounted = shopType == BrekConstant::ShopType::Flower && outcome.RewardQuantity > 0;
    return isCounted ? ShopAmountText::Of(outcome.RewardQuantity) : packText;
}

std::string AccountTokenGuid(std::string_view userCode) {
    return Md5Uuid(userCode);
}

std::string AccountTokenHex(std::string_view userCode) {
    return platform::Md5Hex(userCode);
}

std::string XReqId(std::string_view storeTransactionId) {
    return Md5Uuid(storeTransactionId);
}

}  // namespace game::IapService
