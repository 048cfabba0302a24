// What the login promotion popup writes and how it is dressed, without the popup: its texts (the multiplier, the
// bonus body, the ends-in line), the title's colours per look, and the decisions behind the developer's preview of a
// look, with the values a preview may choose kept within what the game can show.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "backend/records/shop_config_dto.h"
#include "shop/logic/login_promotion_rules.h"

namespace game {

namespace LoginPromotionText {
inline constexpr std::string_view DefaultEndsInForm = "{0}";
// The form filled with the value at {0}; a broken or empty form falls back to `fallbackForm`, else stays as it is.
std::string Fill(std::string_view form, std::optional<std::string_view> fallbackForm, std::string_view value);
std::string Multiplier(std::string_view form, int multiplier);         // "x3"
std::string FirstPurchaseBody(std::string_view form, int multiplier);  // the body with its multiplier
std::optional<std::string> EndsIn(std::string_view form, const std::optional<std::string>& countdown);
}  // namespace LoginPromotionText

// Colours are 0xRRGGBBAA; widths, offsets and softness in ems of the title.
struct LoginPromotionTitleStyle {
    std::uint32_t GradientTop = 0;
    std::uint32_t GradientBottom = 0;
    std::uint32_t Outline = 0;
    std::uint32_t Underlay = 0;
    std::uint32_t ShineTint = 0;
    float OutlineWidth = 0;
    float UnderlayOffsetX = 0;
    float UnderlayOffsetY = 0;
    float UnderlaySoftness = 0;
    bool SetsUnderlayDilate = false;
    float UnderlayDilate = 0;
};

namespace LoginPromotionTitleStyles {
inline constexpr float StretchY = 1.25f;
inline constexpr std::uint32_t White = 0xFFFFFFFF;
// Throws std::out_of_range ("look") for a value that is no look.
const LoginPromotionTitleStyle& For(LoginPromotionLook look);
}  // namespace LoginPromotionTitleStyles

struct LoginPromotionPreviewOverrides {
    std::optional<int> Multiplier;
    std::optional<int> BadgePercent;
    std::optional<std::int64_t> EndAtMs;
    std::optional<PromotionShopTab> Tab;
    static LoginPromotionPreviewOverrides None() { return {}; }
};

namespace LoginPromotionPreview {
inline constexpr std::int64_t SecondMs = 1000;
inline constexpr std::int64_t MinuteMs = 60 * SecondMs;
inline constexpr std::int64_t HourMs = 60 * MinuteMs;
inline constexpr std::int64_t DayMs = 24 * HourMs;
inline constexpr int DefaultMultiplier = 2, MinMultiplier = 2, MaxMultiplier = 99;
inline constexpr int DefaultBadgePercent = 40, MinBadgePercent = 1, MaxBadgePercent = 99;
inline constexpr std::int64_t DefaultEndOffsetMs = 3 * DayMs + 4 * HourMs + 25 * MinuteMs + 30 * SecondMs;
inline constexpr PromotionShopTab DefaultTab = PromotionShopTab::Flower;

// None for a value that is no look.
LoginPromotionDecision DecisionFor(LoginPromotionLook look, std::int64_t nowMs,
                                   const LoginPromotionPreviewOverrides& overrides);
// What the shop's record would show: its bonus, its best discount and the end of its first running event.
LoginPromotionPreviewOverrides OverridesFrom(const ShopConfigDto* config, std::int64_t nowMs);
int MultiplierOf(std::optional<int> multiplier);
int BadgePercentOf(std::optional<int> percent);
PromotionShopTab TabOf(std::optional<PromotionShopTab> tab);
std::int64_t EndAtOf(std::optional<std::int64_t> endAtMs, std::int64_t nowMs);
}  // namespace LoginPromotionPreview

// Where a developer's tool asks the running game for a preview of a look; the answer says what happened.
namespace LoginPromotionPreviewBridge {
inline constexpr std::string_view NoSessionMessage = "Login pop-up preview is not available (no game session).";
inline constexpr std::string_view NoDetailMessage = "Preview requested (no detail reported).";
using Provider = std::function<std::string(LoginPromotionLook)>;
void SetProvider(Provider provider);
bool Available();
std::string Request(LoginPromotionLook look);
void Unregister();
}  // namespace LoginPromotionPreviewBridge

}  // namespace game
