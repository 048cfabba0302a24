/*
 * Turns the back end's reply to a pre-purchase check into a decision about opening the store.
 * Interpret reduces the reply to an OfferCheckAnswer, Decide weighs it against the bonus on show,
 * and TryIssue makes a permit from a Proceed answer. A reply that can't be interpreted becomes
 * NoAnswer, which is neither refusal nor permission. The permit's one-way flag is the only state
 * that changes between calls.
 */
#include "shop/logic/offer_check.h"

#include <fmt/format.h>

#include "backend/session/logic/shop_display_clock.h"

namespace game {

std::string OfferCheckAnswer::ToString() const {
    if (Kind == OfferCheckAnswerKind::NoAnswer) return std::string(base::EnumName(Kind));
    const std::string bonus = FirstPurchase ? fmt::format("x{}/{}", FirstPurchase->multiplier,
                                                          FirstPurchase->eligible ? "eligible" : "ineligible")
                                            : "none";
    return fmt::format("{}({}, {}, endAt={}, bonus={})", base::EnumName(Kind), Status, ServerTimeMs,
                       HasEndAt ? "yes" : "no", bonus);
}

std::string OfferCheckQuery::Build(int itemId, std::string_view eventCode) {
    std::string query = fmt::format("?itemId={}", itemId);
    if (eventCode.empty()) return query;
    query += "&eventCode=";
    // Reading the bytes as unsigned lets UTF-8 above 0x7F escape as two hex digits: é, stored as
    // C3 A9, becomes %C3%A9.
    for (const unsigned char c : eventCode) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        query += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return query;
}

OfferCheckAnswer OfferCheckInterpreter::Interpret(const OfferCheckResponseDto* record) {
    if (!record) return OfferCheckAnswer::NoAnswer();
    // The server time is required whatever the status, so HasServerTime can rely on Kind alone.
    const std::optional<std::int64_t> serverMs = ShopWireTime::TryParseUtcMs(record->serverTime);
    if (!serverMs) return OfferCheckAnswer::NoAnswer();
    OfferCheckAnswer answer;
    answer.Status = record->status;
    answer.ServerTimeMs = *serverMs;
    answer.FirstPurchase = record->firstPurchase;
    answer.HasEndAt = !record->endAt.empty();
    if (record->status == ShopPromotionCodes::OfferCheckOk) {
        answer.Kind = OfferCheckAnswerKind::Proceed;
    } else if (record->status == ShopPromotionCodes::OfferCheckOfferEnded ||
               record->status == ShopPromotionCodes::OfferCheckItemNotFound) {
        // The config is passed on only if its own server time parses; without it the refusal still
        // stands.
        const bool usableConfig = record->shopConfig && ShopWireTime::TryParseUtcMs(record->shopConfig->serverTime);
        answer.Kind =
            usableConfig ? OfferCheckAnswerKind::RefusedWithConfig : OfferCheckAnswerKind::RefusedWithoutConfig;
        if (usableConfig) answer.ShopConfig = record->shopConfig;
    } else {
        // A fresh NoAnswer drops the fields filled in above.
        return OfferCheckAnswer::NoAnswer();
    }
    return answer;
}

OfferCheckAnswer OfferCheckInterpreter::Interpret(bool httpOk, std::string_view body) {
    if (!httpOk || body.find_first_not_of(" \t\r\n") == std::string_view::npos) return OfferCheckAnswer::NoAnswer();
    try {
        const auto record = base::FromJsonText<OfferCheckResponseDto>(body);
        return Interpret(&record);
    } catch (const base::JsonError&) {
        return OfferCheckAnswer::NoAnswer();
    }
}

OfferCheckVerdict OfferCheckBonusRule::Decide(int shownMultiplier, const OfferCheckAnswer* answer, bool bonusUsed) {
    if (!answer || answer->Kind == OfferCheckAnswerKind::NoAnswer) return OfferCheckVerdict::NoAnswer;
    if (answer->IsRefusal()) return OfferCheckVerdict::Refused;
    // With 3 shown, an eligible, unused x5 proceeds and an x2 is BonusGone. A shown multiplier of
    // 1 or less skips the bonus test.
    if (shownMultiplier > 1) {
        const auto& bonus = answer->FirstPurchase;
        if (!bonus || bonusUsed || !bonus->eligible || bonus->multiplier < shownMultiplier)
            return OfferCheckVerdict::BonusGone;
    }
    return OfferCheckVerdict::Proceed;
}

std::shared_ptr<StoreCallPermit> StoreCallPermit::TryIssue(const OfferCheckAnswer& answer,
                                                           const std::optional<PurchaseIntent>& intent) {
    if (!intent || !answer.IsProceed()) return nullptr;
    // A discount also needs an end time in the reply, even when the answer is Proceed.
    if (intent->IsDiscount && !answer.HasEndAt) return nullptr;
    return std::make_shared<StoreCallPermit>(*intent);
}

bool StoreCallPermit::TryConsume(const PurchaseIntent& intent) {
    // Comparing first means that a call with another intent fails without using up the permit.
    if (!(intent == _intent)) return false;
    int expected = 0;
    // The exchange succeeds only while the flag is 0, so of several threads calling at once just
    // one gets true.
    return _consumed.compare_exchange_strong(expected, 1);
}

}  // namespace game
