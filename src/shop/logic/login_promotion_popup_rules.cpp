/*
 * Fills the login popup's texts, picks its title style, and builds the decision a developer's
 * preview shows. For a preview, OverridesFrom reads optional values out of the shop record, and
 * DecisionFor passes those a look uses through the small Of functions, which replace a missing or
 * unusable value with a default. The bridge at the end holds one provider for the whole process:
 * Request forwards to it, and answers with a fixed message until SetProvider has been called or
 * after Unregister.
 */
#include "shop/logic/login_promotion_popup_rules.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "backend/session/logic/shop_display_clock.h"
#include "shop/logic/shop_texts.h"

namespace game {

namespace LoginPromotionText {

// Tries the form, then the fallback, and returns the first that can be filled. If neither can, the
// raw form is returned, so a broken text is shown as written and an empty one stays empty.
std::string Fill(std::string_view form, std::optional<std::string_view> fallbackForm, std::string_view value) {
    if (!form.empty()) {
        if (std::optional<std::string> filled = TryFormatForm(form, {value})) return *filled;
    }
    if (fallbackForm) {
        if (std::optional<std::string> filled = TryFormatForm(*fallbackForm, {value})) return *filled;
    }
    return std::string(form);
}

// The same "x3" as the shop's first-purchase bonus.
std::string Multiplier(std::string_view form, int multiplier) {
    return FirstPurchaseBonusText::Multiplier(form, multiplier);
}

std::string FirstPurchaseBody(std::string_view form, int multiplier) {
    return Fill(form, std::nullopt, std::to_string(multiplier));
}

// Without a countdown there is no line at all, which differs from an empty line. With an empty
// form and the countdown "2d", the default form gives just "2d".
std::optional<std::string> EndsIn(std::string_view form, const std::optional<std::string>& countdown) {
    if (!countdown) return std::nullopt;
    return Fill(form, DefaultEndsInForm, *countdown);
}

}  // namespace LoginPromotionText

// The rows are picked by the numeric value of the look, so their order must follow the enum. A new
// look needs a row here and a higher bound in the check below.
const LoginPromotionTitleStyle& LoginPromotionTitleStyles::For(LoginPromotionLook look) {
    static const LoginPromotionTitleStyle kStyles[] = {
        // Bonus: cream to gold on dark brown, a short hard shadow down and right.
        {0xFFF6D0FF, 0xFFCC22FF, 0x441100FF, 0x2A0A00FF, 0xFFFFFFFF, 0.36f, 0.8f, -1.1f, 0.05f, false, 0},
        // Generic: warmer gold.
        {0xFFE9A0FF, 0xEE9900FF, 0x441100FF, 0x2A0A00FF, 0xFFFFFFFF, 0.36f, 0.8f, -1.1f, 0.05f, false, 0},
        // Christmas: white to frost blue with a soft icy halo and a blue shine.
        {0xFFFFFFFF, 0xBBCCEEFF, 0x334466FF, 0xDDEEFFFF, 0x7FD0FFFF, 0.22f, 0, 0, 0.55f, true, 0.3f},
        // Lunar New Year: lacquer red edged in gold.
        {0xE23A33FF, 0xA80E0EFF, 0xFDCA3AFF, 0x331100FF, 0xFFFFFFFF, 0.32f, 0.7f, -1.0f, 0.05f, false, 0},
    };
    const auto index = static_cast<std::int32_t>(look);
    if (index < 0 || index > 3) throw std::out_of_range("look: not a login pop-up look");
    return kStyles[index];
}

namespace LoginPromotionPreview {

// A value out of range is replaced and not clamped: 1 and 150 both become 2, while 99 stays.
int MultiplierOf(std::optional<int> multiplier) {
    return multiplier && *multiplier >= MinMultiplier && *multiplier <= MaxMultiplier ? *multiplier : DefaultMultiplier;
}

// Same rule as for the multiplier: 0 and 100 both become 40.
int BadgePercentOf(std::optional<int> percent) {
    return percent && *percent >= MinBadgePercent && *percent <= MaxBadgePercent ? *percent : DefaultBadgePercent;
}

PromotionShopTab TabOf(std::optional<PromotionShopTab> tab) {
    return tab && (*tab == PromotionShopTab::Flower || *tab == PromotionShopTab::NoAds) ? *tab : DefaultTab;
}

// An end equal to now counts as past. The default lies 275,130,000 ms ahead, so a preview at time
// 0 ends at 275130000.
std::int64_t EndAtOf(std::optional<std::int64_t> endAtMs, std::int64_t nowMs) {
    if (endAtMs && *endAtMs > nowMs) return *endAtMs;
    // Compared by subtraction because the sum itself could overflow, which is undefined for signed
    // integers.
    if (nowMs > std::numeric_limits<std::int64_t>::max() - DefaultEndOffsetMs) {
        return std::numeric_limits<std::int64_t>::max();
    }
    return nowMs + DefaultEndOffsetMs;
}

// The bonus look uses only the multiplier. The end, tab and badge matter to the three seasonal
// looks alone.
LoginPromotionDecision DecisionFor(LoginPromotionLook look, std::int64_t nowMs,
                                   const LoginPromotionPreviewOverrides& overrides) {
    const PromotionTheme* theme = nullptr;
    switch (look) {
        case LoginPromotionLook::Bonus: return LoginPromotionDecision::Bonus(MultiplierOf(overrides.Multiplier));
        case LoginPromotionLook::Generic: theme = &PromotionThemeCatalog::Generic(); break;
        case LoginPromotionLook::Christmas: theme = &PromotionThemeCatalog::Christmas(); break;
        case LoginPromotionLook::LunarNewYear: theme = &PromotionThemeCatalog::LunarNewYear(); break;
        default: return LoginPromotionDecision::None();
    }
    // A negative clock reading is taken as 0 before the end is chosen.
    return LoginPromotionDecision::Seasonal(theme, EndAtOf(overrides.EndAtMs, std::max<std::int64_t>(nowMs, 0)),
                                            TabOf(overrides.Tab), BadgePercentOf(overrides.BadgePercent));
}

// Values are copied as the record has them, since DecisionFor brings them into range. Whatever is
// left empty gets its default there, so a null config previews defaults only.
LoginPromotionPreviewOverrides OverridesFrom(const ShopConfigDto* config, std::int64_t nowMs) {
    LoginPromotionPreviewOverrides overrides;
    if (!config) return overrides;
    if (config->firstPurchase) overrides.Multiplier = config->firstPurchase->multiplier;
    bool anyPack = false;
    bool allRemoveAds = true;
    int best = 0;
    for (const BasePackDto& pack : config->basePacks) {
        // A pack without a usable discount affects neither the badge nor the tab. With 20% on a
        // flower pack and 35% on a no-ads pack, the badge is 35 and the tab Flower; NoAds needs
        // every counted pack to be a no-ads one.
        if (!pack.offer || pack.offer->discountPercent < 1 || pack.offer->discountPercent > 99) continue;
        anyPack = true;
        allRemoveAds = allRemoveAds && pack.shopCategory == ShopPromotionCodes::CategoryRemoveAds;
        best = std::max(best, pack.offer->discountPercent);
    }
    if (anyPack) {
        overrides.BadgePercent = best;
        overrides.Tab = allRemoveAds ? PromotionShopTab::NoAds : PromotionShopTab::Flower;
    }
    // Takes the first event in list order that is still running, not the one that ends soonest.
    // Unreadable ends are passed over.
    for (const ShopEventDto& event : config->events) {
        const std::optional<std::int64_t> end = ShopWireTime::TryParseUtcMs(event.endAt);
        if (end && *end > nowMs) {
            overrides.EndAtMs = *end;
            break;
        }
    }
    return overrides;
}

}  // namespace LoginPromotionPreview

namespace LoginPromotionPreviewBridge {
namespace {
// A static inside the function is built on first use, so a provider may be set during the start-up
// of other static objects.
Provider& Current() {
    static Provider provider;
    return provider;
}
}  // namespace

void SetProvider(Provider provider) {
    Current() = std::move(provider);
}

bool Available() {
    return static_cast<bool>(Current());
}

std::string Request(LoginPromotionLook look) {
    // Calling an empty std::function would throw, so the missing provider is answered first.
    if (!Current()) return std::string(NoSessionMessage);
    try {
        std::string answer = Current()(look);
        return answer.empty() ? std::string(NoDetailMessage) : answer;
    } catch (const std::exception& error) {
        return std::string("Preview failed: ") + error.what();
    }
}

void Unregister() {
    Current() = nullptr;
}

}  // namespace LoginPromotionPreviewBridge

}  // namespace game
