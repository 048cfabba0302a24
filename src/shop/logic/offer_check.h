// Before the store is opened on an offer or a first-purchase bonus, the back end is asked whether the item can still be
// bought as the card shows it. Only its "OK" gives a one-use permit for exactly that purchase.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/records/shop_config_dto.h"
#include "base/named_enum.h"
#include "offline/logic/iap_purchase_outcome.h"

namespace game {

struct OfferCheckResponseDto {
    std::string status;
    std::string serverTime;
    std::string endAt;
    std::optional<OfferCheckFirstPurchaseDto> firstPurchase;
    std::shared_ptr<ShopConfigDto> shopConfig;
    FIELDS(status, serverTime, endAt, firstPurchase, shopConfig);
};

NAMED_ENUM(OfferCheckAnswerKind, NoAnswer, Proceed, RefusedWithConfig, RefusedWithoutConfig);
NAMED_ENUM(OfferCheckVerdict, NoAnswer, Proceed, Refused, BonusGone);

struct OfferCheckAnswer {
    OfferCheckAnswerKind Kind = OfferCheckAnswerKind::NoAnswer;
    std::string Status;
    std::int64_t ServerTimeMs = 0;
    std::shared_ptr<ShopConfigDto> ShopConfig;
    std::optional<OfferCheckFirstPurchaseDto> FirstPurchase;
    bool HasEndAt = false;

    static OfferCheckAnswer NoAnswer() { return {}; }
    bool IsRefusal() const {
        return Kind == OfferCheckAnswerKind::RefusedWithConfig || Kind == OfferCheckAnswerKind::RefusedWithoutConfig;
    }
    bool IsProceed() const { return Kind == OfferCheckAnswerKind::Proceed; }
    bool HasServerTime() const { return Kind != OfferCheckAnswerKind::NoAnswer; }
    std::string ToString() const;
};

namespace OfferCheckCodes {
inline constexpr std::string_view Missing = "OFFER_CHECK_MISSING";
inline constexpr std::string_view OfferNoAnswer = "OFFER_CHECK_NO_ANSWER";
inline constexpr std::string_view BonusNoAnswer = "BONUS_CHECK_NO_ANSWER";
inline constexpr std::string_view LoginChanged = "LOGIN_CHANGED";
inline constexpr std::string_view NotPermitted = "STORE_CALL_NOT_PERMITTED";
inline constexpr std::string_view OfferRefused = "OFFER_REFUSED";
inline constexpr std::string_view BonusEnded = "BONUS_ENDED";
}  // namespace OfferCheckCodes

namespace OfferCheckQuery {
// "?itemId=12&eventCode=SPRING%20SALE"
std::string Build(int itemId, std::string_view eventCode);
}  // namespace OfferCheckQuery

namespace OfferCheckInterpreter {
OfferCheckAnswer Interpret(const OfferCheckResponseDto* record);
OfferCheckAnswer Interpret(bool httpOk, std::string_view body);
constexpr bool IsHttpOk(int statusCode) {
    return statusCode >= 200 && statusCode <= 299;
}
}  // namespace OfferCheckInterpreter

namespace OfferCheckBonusRule {
// A bonus larger than the one shown still proceeds.
OfferCheckVerdict Decide(int shownMultiplier, const OfferCheckAnswer* answer, bool bonusUsed);
}  // namespace OfferCheckBonusRule

// Admits one store call, for the intent it was issued for.
class StoreCallPermit {
public:
    static std::shared_ptr<StoreCallPermit> TryIssue(const OfferCheckAnswer& answer,
                                                     const std::optional<PurchaseIntent>& intent);
    explicit StoreCallPermit(PurchaseIntent intent) : _intent(std::move(intent)) {}

    bool TryConsume(const PurchaseIntent& intent);
    const PurchaseIntent& Intent() const { return _intent; }
    bool IsConsumed() const { return _consumed.load(std::memory_order_seq_cst) != 0; }

private:
    PurchaseIntent _intent;
    std::atomic<int> _consumed{0};
};

}  // namespace game
