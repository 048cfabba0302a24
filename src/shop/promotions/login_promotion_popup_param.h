// What the login promotion popup is opened with: one face of the decision, and what its two ways out do. A preview
// brings a clock of its own and goes nowhere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/types.h"
#include "shop/logic/login_promotion_rules.h"

namespace game {

struct LoginPromotionPopupParam {
    using Clock = std::function<std::optional<std::int64_t>()>;

    LoginPromotionKind Face = LoginPromotionKind::None;
    std::string TitleKey;
    std::string BodyKey;
    std::optional<std::string> BannerKey;
    int BadgePercent = 0;
    int Multiplier = 0;
    std::optional<std::int64_t> EndAtMs;
    PromotionShopTab Tab = PromotionShopTab::Flower;
    Action OnGoToShop;
    Action OnClosed;
    bool IsPreview = false;
    Clock PreviewClock;

    LoginPromotionPopupParam() = default;
    LoginPromotionPopupParam(const LoginPromotionDecision& decision, Action onGoToShop, Action onClosed)
        : Face(decision.Kind),
          TitleKey(decision.TitleKey),
          BodyKey(decision.BodyKey),
          BannerKey(decision.Theme ? decision.Theme->BannerKey : std::nullopt),
          BadgePercent(decision.BadgePercent),
          Multiplier(decision.Multiplier),
          EndAtMs(decision.EndAtMs),
          Tab(decision.Tab),
          OnGoToShop(std::move(onGoToShop)),
          OnClosed(std::move(onClosed)) {}

    static void NoNavigation() {}
    static LoginPromotionPopupParam Preview(const LoginPromotionDecision& decision, Clock clock, Action onClosed) {
        LoginPromotionPopupParam param(decision, &NoNavigation, std::move(onClosed));
        param.IsPreview = true;
        param.PreviewClock = std::move(clock);
        return param;
    }
};

}  // namespace game
