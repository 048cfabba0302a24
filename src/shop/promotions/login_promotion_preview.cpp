/*
 * Builds a decision for the requested look from the current config and time, then opens the real
 * popup with parameters that mark it as a preview. Failures are thrown to the caller, unlike in
 * the presenter.
 */
#include "shop/promotions/login_promotion_preview.h"

#include <stdexcept>

#include "backend/session/shop_promotion_runtime.h"
#include "shop/logic/login_promotion_popup_rules.h"
#include "shop/promotions/login_promotion_popup_param.h"
#include "ui/popups/popup_manager.h"

namespace game::LoginPromotionPreviewer {

std::string Show(LoginPromotionLook look) {
    BrekPopupManager* popups = BrekPopupManager::Instance();
    if (!popups) throw std::runtime_error("no screen is open");
    // The device clock stands in when no display time is available.
    const std::int64_t nowMs = ShopPromotionRuntime::TryDisplayNow().value_or(ShopPromotionRuntime::DeviceUtcNowMs());
    const auto config = ShopPromotionRuntime::Config();
    const LoginPromotionDecision decision =
        LoginPromotionPreview::DecisionFor(look, nowMs, LoginPromotionPreview::OverridesFrom(config.get(), nowMs));
    if (!decision.ShowsPopup()) throw std::invalid_argument("not a login pop-up look");
    // The preview's own clock runs on from the moment it opened.
    const double openedAt = ShopPromotionRuntime::RealtimeSec();
    auto clock = [nowMs, openedAt]() -> std::optional<std::int64_t> {
        // Opened at real time 50.0 and read at 52.5, the clock gives nowMs plus 2500.
        return nowMs + static_cast<std::int64_t>((ShopPromotionRuntime::RealtimeSec() - openedAt) * 1000);
    };
    popups->HidePopup(BrekConstant::Popup::PopupLoginPromotion);
    // The empty close action keeps a closing preview from reaching the presenter's OnPopupClosed.
    if (!popups->ShowPopup(BrekConstant::Popup::PopupLoginPromotion,
                           LoginPromotionPopupParam::Preview(decision, clock, {}))) {
        throw std::runtime_error("the popup has no template");
    }
    return "Showing " + decision.Text();
}

}  // namespace game::LoginPromotionPreviewer
