/*
 * Holds a purchase back until the back end has confirmed what the card showed, then calls exactly
 * one of two callbacks where they are set: proceed with a permit, or abort with a code. BeginCheck
 * packs the purchase into a PendingCheck and Send puts it on the waiting list before the request
 * goes out. The reply, a request failure and the watchdog in Update all lead to Answer, where the
 * first to arrive wins. Answer drops results from an earlier login, records server time and bonus,
 * and then acts on the verdict.
 */
#include "shop/offer_check_gate.h"

#include "backend/client/api_utils.h"
#include "backend/session/shop_config_login_intake.h"
#include "backend/session/shop_promotion_runtime.h"
#include "base/log.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "shop/promotions/shop_config_refresh_runner.h"
#include "shop/shop_view.h"
#include "ui/popups/popup_manager.h"

namespace game {

// Shared by the waiting list and the request's callbacks, so it outlives its removal from the list
// and a late callback still finds the finished flag.
struct OfferCheckGate::PendingCheck {
    BrekIAPManager::Proceed proceed;
    BrekIAPManager::Abort abort;
    bool finished = false;
    PurchaseIntent intent;
    int shownBonusMultiplier = 0;
    std::int64_t loginGeneration = 0;
    double deadlineSec = 0;

    // True for the first caller only, as the exchange returns the old flag. This is what keeps a
    // reply after the watchdog from running a second callback.
    bool TryFinish() { return !std::exchange(finished, true); }
};

namespace {

Ref<OfferCheckGate>& TheInstance() {
    return detail::InstanceOf<OfferCheckGate>();
}

// Logs an exception and carries on, so that a failing popup or callback does not stop the steps
// after it. Exceptions not derived from std::exception still pass through.
template <class Step>
void Guarded(std::string_view site, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        base::LogError("{}{} threw: {}", OfferCheckGate::Tag, site, error.what());
    }
}

void Notice(std::string_view key) {
    Guarded("the notice",
            [&] { BrekPopupManager::Instance()->ShowMessage(Tr("NOTICE"), Tr(key), BrekConstant::ButtonMessage::Ok); });
}

void HideLoading() {
    Guarded("hiding the loading veil", [] { BrekPopupManager::Instance()->HideLoading(); });
}

std::string_view NoAnswerCode(const PurchaseIntent& intent) {
    return intent.IsDiscount ? OfferCheckCodes::OfferNoAnswer : OfferCheckCodes::BonusNoAnswer;
}

}  // namespace

REGISTER_COMPONENT(OfferCheckGate);

BrekIAPManager::PreStoreCheck OfferCheckGate::For(int shownBonusMultiplier) {
    return [shownBonusMultiplier](const PurchaseIntent& intent, BrekIAPManager::Proceed proceed,
                                  BrekIAPManager::Abort abort) {
        BeginCheck(intent, shownBonusMultiplier, std::move(proceed), std::move(abort));
    };
}

void OfferCheckGate::BeginCheck(const PurchaseIntent& intent, int shownBonusMultiplier, BrekIAPManager::Proceed proceed,
                                BrekIAPManager::Abort abort) {
    if (!proceed) {
        base::LogWarning("{}nothing to check: no intent or no proceed callback.", Tag);
        if (abort) abort(std::string(OfferCheckCodes::Missing));
        return;
    }
    auto check = std::make_shared<PendingCheck>();
    check->proceed = std::move(proceed);
    check->abort = std::move(abort);
    check->intent = intent;
    check->shownBonusMultiplier = shownBonusMultiplier;
    // The login and the deadline are fixed at the start. Answer compares the generation later, so
    // a reply that crosses a new login cannot open the store for it.
    check->loginGeneration = ShopConfigLoginIntake::LoginGeneration();
    check->deadlineSec = engine::RealTime() + WatchdogSeconds;
    EnsureInstance()->Send(check);
}

OfferCheckGate* OfferCheckGate::EnsureInstance() {
    if (TheInstance()) return TheInstance().Get();
    Node* node = Node::Create("OfferCheckGate");
    node->KeepAcrossScenes();
    return node->Add<OfferCheckGate>();
}

void OfferCheckGate::OnCreate() {
    if (TheInstance() && TheInstance().Get() != this) {
        // A duplicate leaves _isInstance false, so its own OnDestroy returns early and does not
        // clear the shared reference.
        GetNode()->Destroy();
        return;
    }
    TheInstance() = this;
    _isInstance = true;
}

void OfferCheckGate::OnDestroy() {
    if (!_isInstance) return;
    // The reference is cleared before the aborts run, so an abort that starts a new check gets a
    // new gate rather than this dying one.
    if (TheInstance().Get() == this) TheInstance() = nullptr;
    // Every check still waiting ends in an abort, never in a purchase. The list is emptied first,
    // so callbacks cannot change it during the loop.
    for (const auto& check : std::exchange(_waiting, {})) {
        if (!check->TryFinish() || !check->abort) continue;
        const bool sameLogin = check->loginGeneration == ShopConfigLoginIntake::LoginGeneration();
        const std::string code(sameLogin ? NoAnswerCode(check->intent) : OfferCheckCodes::LoginChanged);
        Guarded("an abort", [&] { check->abort(code); });
    }
}

void OfferCheckGate::Update() {
    if (_waiting.empty()) return;
    const double now = engine::RealTime();
    // Answer erases from _waiting, so the overdue checks are copied out first; erasing inside the
    // first loop would break its iterators.
    std::vector<std::shared_ptr<PendingCheck>> due;
    for (const auto& check : _waiting) {
        if (now >= check->deadlineSec) due.push_back(check);
    }
    for (const auto& check : due) {
        base::LogWarning("{}{}: no answer within {}s, counted as no answer.", Tag, check->intent.ToString(),
                         WatchdogSeconds);
        Answer(check, OfferCheckAnswer::NoAnswer());
    }
}

void OfferCheckGate::Send(const std::shared_ptr<PendingCheck>& check) {
    // Listed before the request is sent, so the watchdog covers a request whose callbacks never
    // come, and an answer given at once finds its entry to erase.
    _waiting.push_back(check);
    Guarded("showing the loading veil", [] { BrekPopupManager::Instance()->ShowLoading(); });
    try {
        const std::string url = APIConfig::Instance()->GetURI(RequestString::SHOP_OFFER_CHECK_V1) +
                                OfferCheckQuery::Build(check->intent.ItemId, check->intent.EventCode.value_or(""));
        APIUtils::GetAPI<OfferCheckResponseDto>(
            this, nullptr, url,
            [this, check](OfferCheckResponseDto record) { Answer(check, OfferCheckInterpreter::Interpret(&record)); },
            [this, check] { Answer(check, OfferCheckAnswer::NoAnswer()); },
            [this, check](ErrorResponse) { Answer(check, OfferCheckAnswer::NoAnswer()); });
    } catch (const std::exception& error) {
        base::LogError("{}the check could not be sent: {}", Tag, error.what());
        // A failure to build or send the request ends the check now instead of after the 15
        // seconds.
        Answer(check, OfferCheckAnswer::NoAnswer());
    }
}

void OfferCheckGate::Answer(const std::shared_ptr<PendingCheck>& check, const OfferCheckAnswer& answer) {
    if (!check->TryFinish()) return;
    std::erase(_waiting, check);
    const PurchaseIntent& intent = check->intent;
    const auto abort = [&](std::string_view code) {
        if (check->abort) Guarded("an abort", [&] { check->abort(std::string(code)); });
    };
    // This comes before any use of the answer, so one account's server time, bonus or
    // configuration is not applied to the next. The player gets no notice here.
    if (check->loginGeneration != ShopConfigLoginIntake::LoginGeneration()) {
        base::LogWarning("{}{}: the answer belongs to an earlier login and is dropped.", Tag, intent.ToString());
        HideLoading();
        return abort(OfferCheckCodes::LoginChanged);
    }
    OfferCheckVerdict verdict = OfferCheckVerdict::NoAnswer;
    try {
        // The bonus is recorded before Decide, because the verdict also reads
        // BonusUsedThisSession. Each step is guarded on its own, so a failed clock anchor does not
        // lose the bonus record.
        if (answer.HasServerTime()) {
            Guarded("anchoring the clock", [&] { ShopPromotionRuntime::AnchorOn(answer.ServerTimeMs); });
            Guarded("recording the bonus",
                    [&] { ShopPromotionRuntime::RecordCheckBonus(answer.FirstPurchase, answer.ServerTimeMs); });
        }
        verdict = OfferCheckBonusRule::Decide(check->shownBonusMultiplier, &answer,
                                              ShopPromotionRuntime::BonusUsedThisSession());
    } catch (const std::exception& error) {
        base::LogError("{}the answer could not be read: {}", Tag, error.what());
        verdict = OfferCheckVerdict::NoAnswer;
    }
    // The veil goes before the verdict is acted on, so it is not left over a notice or the
    // purchase on any branch.
    HideLoading();
    switch (verdict) {
        case OfferCheckVerdict::Proceed: {
            // A Proceed verdict alone does not open the store: the permit is issued from this
            // answer and this intent, and without one the purchase is aborted.
            if (std::shared_ptr<StoreCallPermit> permit = StoreCallPermit::TryIssue(answer, intent)) {
                return Guarded("the purchase", [&] { check->proceed(permit); });
            }
            base::LogWarning("{}{}: no permit for this answer, no store call.", Tag, intent.ToString());
            abort(OfferCheckCodes::NotPermitted);
            return Notice(ServerNoResponseKey);
        }
        case OfferCheckVerdict::Refused: {
            bool takenIn = false;
            // Only this kind of refusal has its configuration taken in. If that fails or throws,
            // takenIn stays false and the fallback below runs.
            if (answer.Kind == OfferCheckAnswerKind::RefusedWithConfig) {
                try {
                    takenIn = ShopPromotionRuntime::TakeIn(answer.ShopConfig);
                    if (!takenIn)
                        base::LogWarning("{}the refusal's config was not taken in; a refresh is forced instead.", Tag);
                } catch (const std::exception& error) {
                    base::LogError("{}the refusal's config could not be taken in: {}", Tag, error.what());
                }
            }
            // Without a new configuration the refused offer is hidden at once and a fetch is
            // forced, so the shop does not keep showing it until the fetch ends. A refused bonus
            // has no offer to hide.
            if (!takenIn) {
                if (intent.IsDiscount)
                    Guarded("hiding the offer", [&] { ShopPromotionRuntime::HideOffer(intent.ItemId); });
                Guarded("the forced refresh", [&] { ShopConfigRefreshRunner::RequestForced(answer.ServerTimeMs); });
                Guarded("the redraw", [] { ShopView::RequestRedraw(); });
            }
            abort(OfferCheckCodes::OfferRefused);
            return Notice(intent.IsDiscount ? "SHOP_OFFER_ENDED" : "SHOP_UPDATED_TRY_AGAIN");
        }
        // The item itself was not refused, so no configuration is fetched; the redraw lets the
        // cards drop the bonus they showed.
        case OfferCheckVerdict::BonusGone:
            abort(OfferCheckCodes::BonusEnded);
            Guarded("the redraw", [] { ShopView::RequestRedraw(); });
            return Notice("SHOP_UPDATED_TRY_AGAIN");
        case OfferCheckVerdict::NoAnswer: abort(NoAnswerCode(intent)); return Notice(ServerNoResponseKey);
    }
}

}  // namespace game
