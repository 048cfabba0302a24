// After a sign-in the main menu may greet the player with up to two popups, called faces: the seasonal face for the
// discounts of a running shop event, then the bonus face for the first-purchase bonus. These rules decide, from the
// shop's record as it stood at the login, whether each face shows and with what. A record that arrived later can only
// take away from what the login promised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/shop_config_dto.h"
#include "backend/session/logic/shop_config_session.h"
#include "base/named_enum.h"
#include "shop/logic/promotion_look.h"
#include "shop/logic/shop_offer_resolver.h"

namespace game {

NAMED_ENUM(LoginPromotionKind, None, Bonus, Seasonal);
NAMED_ENUM(PromotionShopTab, Flower, NoAds);
NAMED_ENUM(LoginPromotionPassStep, Done, HeldOff, Closed, Show);

struct PromotionTheme {
    std::optional<std::string> BannerKey;  // none for the generic theme
    std::string TitleKey;
    std::string BodyKey;
    bool IsGeneric() const { return !BannerKey.has_value(); }
    std::string Text() const { return BannerKey.value_or("Generic"); }
};

namespace PromotionThemeCatalog {
inline constexpr std::string_view ChristmasBannerKey = "CHRISTMAS";
inline constexpr std::string_view LunarNewYearBannerKey = "LUNAR_NEW_YEAR";
inline constexpr std::string_view BonusTitleKey = "PROMO_FIRST_PURCHASE_TITLE";
inline constexpr std::string_view BonusBodyKey = "PROMO_FIRST_PURCHASE_BODY";
const PromotionTheme& Generic();
const PromotionTheme& Christmas();
const PromotionTheme& LunarNewYear();
const std::vector<const PromotionTheme*>& Known();
const std::vector<std::string>& KnownBannerKeys();
const std::vector<std::string>& TitleKeys();
const std::vector<std::string>& BodyKeys();
// Only the banner key the back end sends chooses a theme; no date does.
const PromotionTheme* TryFind(std::string_view bannerKey);
const PromotionTheme& ForBannerKey(std::string_view bannerKey);
}  // namespace PromotionThemeCatalog

struct LoginPromotionDecision {
    LoginPromotionKind Kind = LoginPromotionKind::None;
    int Multiplier = 0;  // the bonus face only
    std::string TitleKey;
    std::string BodyKey;
    const PromotionTheme* Theme = nullptr;
    std::optional<std::int64_t> EndAtMs;
    PromotionShopTab Tab = PromotionShopTab::Flower;
    int BadgePercent = 0;

    static LoginPromotionDecision None() { return {}; }
    static LoginPromotionDecision Bonus(int multiplier);
    // Throws std::invalid_argument ("theme") without a theme.
    static LoginPromotionDecision Seasonal(const PromotionTheme* theme, std::optional<std::int64_t> endAtMs,
                                           PromotionShopTab tab, int badgePercent);
    bool ShowsPopup() const { return Kind != LoginPromotionKind::None; }
    std::string Text() const;
};

struct LoginPromotionPassResult {
    LoginPromotionPassStep Step = LoginPromotionPassStep::Done;
    LoginPromotionDecision Decision;
    std::string Text() const;
};

namespace LoginPromotionSnapshots {
bool IsConsumed(const LoginPromotionSnapshot& snapshot);
bool TryTakeNextFace(LoginPromotionSnapshot& snapshot, LoginPromotionKind& face);
void CloseRemaining(LoginPromotionSnapshot& snapshot);
}  // namespace LoginPromotionSnapshots

namespace LoginPromotionRule {
inline const std::vector<LoginPromotionKind> FaceOrder = {LoginPromotionKind::Seasonal, LoginPromotionKind::Bonus};
constexpr int MinBonusMultiplier = 2;

LoginPromotionDecision DecideFace(LoginPromotionKind face, const ShopConfigDto* config,
                                  std::optional<std::int64_t> nowMs, bool bonusUsedThisSession,
                                  const std::optional<FirstPurchaseDto>& effectiveFirstPurchase, bool noAdsOwned,
                                  bool suppressedToday, const std::vector<ShopLiveDiscount>* liveDiscounts);
LoginPromotionDecision DecideFace(LoginPromotionKind face, const ShopConfigDto* config,
                                  std::optional<std::int64_t> nowMs, bool bonusUsedThisSession, bool noAdsOwned,
                                  bool suppressedToday, const std::vector<ShopLiveDiscount>* liveDiscounts);
LoginPromotionDecision DecideBonus(const std::optional<FirstPurchaseDto>& bonus, bool used,
                                   const std::optional<FirstPurchaseDto>& effective);
LoginPromotionDecision DecideSeasonal(const std::vector<ShopEventDto>* events, std::optional<std::int64_t> nowMs,
                                      bool noAdsOwned, const std::vector<ShopLiveDiscount>* liveDiscounts);
int IndexOfEvent(const std::vector<ShopEventDto>& events, std::string_view eventCode);
constexpr PromotionShopTab TabFor(bool anyNonNoAds) {
    return anyNonNoAds ? PromotionShopTab::Flower : PromotionShopTab::NoAds;
}
}  // namespace LoginPromotionRule

namespace LoginPromotionPass {
constexpr int FlowerShopTab = 0;
constexpr int NoAdsShopTab = 6;
using DecideFn = std::function<LoginPromotionDecision(LoginPromotionSnapshot&, LoginPromotionKind)>;

bool IsPending(const LoginPromotionSnapshot* snapshot);
void CloseRemaining(LoginPromotionSnapshot* snapshot);
// Tries the faces in order until one shows; a face is used up the moment it is tried. A decision that throws closes
// every face left of the login before the exception goes on.
LoginPromotionPassResult Run(LoginPromotionSnapshot* snapshot, bool stageBlocked, const DecideFn& decide);
LoginPromotionDecision Decide(const LoginPromotionSnapshot* snapshot, LoginPromotionKind face,
                              const ShopConfigDto* held, std::optional<std::int64_t> nowMs, bool bonusUsedThisSession,
                              const std::optional<FirstPurchaseDto>& effectiveFirstPurchase, bool noAdsOwned,
                              bool suppressedToday, const std::vector<ShopLiveDiscount>* liveDiscounts);
std::vector<ShopLiveDiscount> StillLive(const std::vector<ShopLiveDiscount>* atLogin,
                                        const std::vector<ShopLiveDiscount>* heldNow);
ShopConfigDto Narrowed(const ShopConfigDto& frozen, const ShopConfigDto* held);
const ShopEventDto* FindEvent(const std::vector<ShopEventDto>& events, std::string_view eventCode);
std::string EarlierEnd(const std::string& frozenEndAt, const std::string& heldEndAt);
constexpr bool MustWait(bool veilUp, bool liveOrderAwaitingAnswer) {
    return veilUp || liveOrderAwaitingAnswer;
}
// A store purchase of this login holds the menu's popups while the store has it (unless its payment is deferred), and
// while the back end's answer is awaited.
constexpr bool LivePurchaseHolds(bool storeCallWaiting, bool storeDeferred, std::int64_t storeCallLogin,
                                 bool answerAwaited, std::int64_t answerLogin, std::int64_t login) {
    return (storeCallWaiting && !storeDeferred && storeCallLogin == login) || (answerAwaited && answerLogin == login);
}
constexpr int ShopTabSignal(PromotionShopTab tab) {
    return tab == PromotionShopTab::NoAds ? NoAdsShopTab : FlowerShopTab;
}
}  // namespace LoginPromotionPass

namespace LoginPromotionLooks {
LoginPromotionLook For(LoginPromotionKind face, std::string_view bannerKey);
}

namespace LoginPromotionLookMasks {
constexpr LoginPromotionLookMask Of(LoginPromotionLook look) {
    const auto value = static_cast<std::int32_t>(look);
    return value < 0 || value > 3 ? LoginPromotionLookMask::None : static_cast<LoginPromotionLookMask>(1 << value);
}
constexpr bool Includes(LoginPromotionLookMask mask, LoginPromotionLook look) {
    return LookIn(mask, look);
}
}  // namespace LoginPromotionLookMasks

// The do-not-show-today box: the local day on which the player ticked it, per face.
namespace PromotionPopupSuppression {
inline constexpr std::string_view KeyFormat = "yyyy-MM-dd";
inline constexpr std::string_view BonusPrefsKey = "SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_BONUS";
inline constexpr std::string_view SeasonalPrefsKey = "SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_SEASONAL";
// Throws std::out_of_range for a face that is no popup.
std::string_view PrefsKeyFor(LoginPromotionKind face);
std::string TodayKey(int year, int month, int day);
bool IsSuppressed(std::string_view stored, std::string_view todayKey);
}  // namespace PromotionPopupSuppression

}  // namespace game
