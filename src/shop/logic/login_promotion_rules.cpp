/*
 * Decides which login promotion is shown, and with what multiplier, theme, end, tab and badge.
 * LoginPromotionPass::Run takes faces one by one from the snapshot and asks a decide function
 * about each until one yields a promotion. LoginPromotionPass::Decide can answer that question: it
 * narrows the config frozen in the snapshot by a newer one and hands it to LoginPromotionRule,
 * which weighs the bonus or the seasonal events. The snapshot's _nextFace is the state that moves,
 * and it only goes forward, so a face once taken is not offered again. The themes are single
 * static objects, which lets other code keep pointers to them and compare addresses.
 */
#include "shop/logic/login_promotion_rules.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "backend/session/logic/shop_display_clock.h"

namespace game {

namespace PromotionThemeCatalog {

// Has no banner key, and for that reason must stay out of Known.
const PromotionTheme& Generic() {
    static const PromotionTheme theme{std::nullopt, "PROMO_SEASONAL_TITLE", "PROMO_SEASONAL_BODY"};
    return theme;
}

const PromotionTheme& Christmas() {
    static const PromotionTheme theme{std::string(ChristmasBannerKey), "PROMO_SEASONAL_TITLE_CHRISTMAS",
                                      "PROMO_SEASONAL_BODY_CHRISTMAS"};
    return theme;
}

const PromotionTheme& LunarNewYear() {
    static const PromotionTheme theme{std::string(LunarNewYearBannerKey), "PROMO_SEASONAL_TITLE_LUNAR_NEW_YEAR",
                                      "PROMO_SEASONAL_BODY_LUNAR_NEW_YEAR"};
    return theme;
}

// Each theme listed here must have a banner key, because TryFind dereferences it unchecked. A new
// theme also has to be added to KnownBannerKeys, TitleKeys and BodyKeys, which are written out
// separately.
const std::vector<const PromotionTheme*>& Known() {
    static const std::vector<const PromotionTheme*> known = {&Christmas(), &LunarNewYear()};
    return known;
}

const std::vector<std::string>& KnownBannerKeys() {
    static const std::vector<std::string> keys = {std::string(ChristmasBannerKey), std::string(LunarNewYearBannerKey)};
    return keys;
}

const std::vector<std::string>& TitleKeys() {
    static const std::vector<std::string> keys = {Generic().TitleKey, Christmas().TitleKey, LunarNewYear().TitleKey,
                                                  std::string(BonusTitleKey)};
    return keys;
}

const std::vector<std::string>& BodyKeys() {
    static const std::vector<std::string> keys = {Generic().BodyKey, Christmas().BodyKey, LunarNewYear().BodyKey,
                                                  std::string(BonusBodyKey)};
    return keys;
}

// Null means that no theme claims the key, which lets DecideSeasonal prefer a themed event to a
// plain one. ForBannerKey is the variant that falls back to Generic.
const PromotionTheme* TryFind(std::string_view bannerKey) {
    if (bannerKey.empty()) return nullptr;
    for (const PromotionTheme* theme : Known()) {
        if (*theme->BannerKey == bannerKey) return theme;
    }
    return nullptr;
}

const PromotionTheme& ForBannerKey(std::string_view bannerKey) {
    const PromotionTheme* theme = TryFind(bannerKey);
    return theme != nullptr ? *theme : Generic();
}

}  // namespace PromotionThemeCatalog

LoginPromotionDecision LoginPromotionDecision::Bonus(int multiplier) {
    return {.Kind = LoginPromotionKind::Bonus,
            .Multiplier = multiplier,
            .TitleKey = std::string(PromotionThemeCatalog::BonusTitleKey),
            .BodyKey = std::string(PromotionThemeCatalog::BonusBodyKey)};
}

// The text keys are copied, but the theme is kept as a pointer and must outlive the decision, as
// the catalog's themes do. The end is optional, the theme is not.
LoginPromotionDecision LoginPromotionDecision::Seasonal(const PromotionTheme* theme,
                                                        std::optional<std::int64_t> endAtMs, PromotionShopTab tab,
                                                        int badgePercent) {
    if (theme == nullptr) throw std::invalid_argument("theme");
    return {.Kind = LoginPromotionKind::Seasonal,
            .TitleKey = theme->TitleKey,
            .BodyKey = theme->BodyKey,
            .Theme = theme,
            .EndAtMs = endAtMs,
            .Tab = tab,
            .BadgePercent = badgePercent};
}

// A missing end leaves its place empty between the commas, and a missing theme reads as Generic.
std::string LoginPromotionDecision::Text() const {
    switch (Kind) {
        case LoginPromotionKind::Bonus: return "Bonus(x" + std::to_string(Multiplier) + ")";
        case LoginPromotionKind::Seasonal:
            return "Seasonal(" + (Theme != nullptr ? Theme->Text() : std::string("Generic")) + ", " +
                   (EndAtMs ? std::to_string(*EndAtMs) : std::string()) + ", " + std::string(base::EnumName(Tab)) +
                   ", " + std::to_string(BadgePercent) + "%)";
        default: return "None";
    }
}

// Only a Show step has a decision worth printing; the other steps print their name alone.
std::string LoginPromotionPassResult::Text() const {
    std::string text(base::EnumName(Step));
    if (Step == LoginPromotionPassStep::Show) text += " " + Decision.Text();
    return text;
}

namespace LoginPromotionSnapshots {

// _nextFace is the index of the next face to offer, so reaching the size of FaceOrder means that
// none is left. CloseRemaining jumps straight to that value.
bool IsConsumed(const LoginPromotionSnapshot& snapshot) {
    return snapshot._nextFace >= static_cast<int>(LoginPromotionRule::FaceOrder.size());
}

// The face is reset first, so a false return never leaves the caller with an old one. A negative
// index is read as 0: from -1, the first face is handed out and the index becomes 1.
bool TryTakeNextFace(LoginPromotionSnapshot& snapshot, LoginPromotionKind& face) {
    face = LoginPromotionKind::None;
    if (IsConsumed(snapshot)) return false;
    face = LoginPromotionRule::FaceOrder[static_cast<std::size_t>(std::max(snapshot._nextFace, 0))];
    snapshot._nextFace = std::max(snapshot._nextFace, 0) + 1;
    return true;
}

void CloseRemaining(LoginPromotionSnapshot& snapshot) {
    snapshot._nextFace = static_cast<int>(LoginPromotionRule::FaceOrder.size());
}

}  // namespace LoginPromotionSnapshots

namespace LoginPromotionRule {

// The common gate for both faces: without a config or a known time, or when suppressed for today,
// nothing is shown. The bonus thus needs a known time too, although DecideBonus does not use it.
LoginPromotionDecision DecideFace(LoginPromotionKind face, const ShopConfigDto* config,
                                  std::optional<std::int64_t> nowMs, bool bonusUsedThisSession,
                                  const std::optional<FirstPurchaseDto>& effectiveFirstPurchase, bool noAdsOwned,
                                  bool suppressedToday, const std::vector<ShopLiveDiscount>* liveDiscounts) {
    if (config == nullptr || suppressedToday || !nowMs) return LoginPromotionDecision::None();
    switch (face) {
        case LoginPromotionKind::Seasonal: return DecideSeasonal(&config->events, nowMs, noAdsOwned, liveDiscounts);
        case LoginPromotionKind::Bonus:
            return DecideBonus(config->firstPurchase, bonusUsedThisSession, effectiveFirstPurchase);
        default: return LoginPromotionDecision::None();
    }
}

// For callers without a separate effective bonus: the config's own stands in for it, so the
// smaller of the two multipliers is simply the config's.
LoginPromotionDecision DecideFace(LoginPromotionKind face, const ShopConfigDto* config,
                                  std::optional<std::int64_t> nowMs, bool bonusUsedThisSession, bool noAdsOwned,
                                  bool suppressedToday, const std::vector<ShopLiveDiscount>* liveDiscounts) {
    return DecideFace(face, config, nowMs, bonusUsedThisSession,
                      config != nullptr ? config->firstPurchase : std::nullopt, noAdsOwned, suppressedToday,
                      liveDiscounts);
}

// Both records must be eligible and reach the minimum multiplier, but only the configured one is
// asked whether it wants a login popup. The smaller multiplier wins: with 5 configured and 3
// effective, the popup says x3 and promises no more than either record grants.
LoginPromotionDecision DecideBonus(const std::optional<FirstPurchaseDto>& bonus, bool used,
                                   const std::optional<FirstPurchaseDto>& effective) {
    if (!bonus || !bonus->eligible || !bonus->showLoginPopup || used) return LoginPromotionDecision::None();
    if (bonus->multiplier < MinBonusMultiplier) return LoginPromotionDecision::None();
    if (!effective || !effective->eligible || effective->multiplier < MinBonusMultiplier) {
        return LoginPromotionDecision::None();
    }
    return LoginPromotionDecision::Bonus(std::min(bonus->multiplier, effective->multiplier));
}

// Works in two passes. The first goes through the discounts and marks the events they keep alive;
// the second goes through the events in their own order and picks the one to show. An event
// without an accepted discount is therefore never shown.
LoginPromotionDecision DecideSeasonal(const std::vector<ShopEventDto>* events, std::optional<std::int64_t> nowMs,
                                      bool noAdsOwned, const std::vector<ShopLiveDiscount>* liveDiscounts) {
    if (events == nullptr || liveDiscounts == nullptr || events->empty() || !nowMs) {
        return LoginPromotionDecision::None();
    }
    // Runs parallel to events: a filled slot holds the end of an event that has at least one
    // accepted discount.
    std::vector<std::optional<std::int64_t>> liveEnd(events->size());
    bool anyNonNoAds = false;
    bool anyAccepted = false;
    int largest = 0;
    for (const ShopLiveDiscount& discount : *liveDiscounts) {
        // For a player who already owns no-ads, such a discount neither keeps an event alive nor
        // raises the badge.
        if (noAdsOwned && discount.IsRemoveAds()) continue;
        const int index = IndexOfEvent(*events, discount.EventCode);
        if (index < 0) continue;
        const ShopEventDto& event = (*events)[static_cast<std::size_t>(index)];
        if (!event.showLoginPopup) continue;
        const std::optional<std::int64_t> end = ShopWireTime::TryParseUtcMs(event.endAt);
        // An event without a readable end is refused, and one that ends exactly now is already
        // over.
        if (!end || !(*nowMs < *end)) continue;
        anyAccepted = true;
        liveEnd[static_cast<std::size_t>(index)] = end;
        if (!discount.IsRemoveAds()) anyNonNoAds = true;
        // Taken over the accepted discounts of all events, not just the one shown. With 20% under
        // the first event and 50% under the second, the popup may show the first event's theme and
        // end with a badge of 50.
        largest = std::max(largest, discount.DiscountPercent);
    }
    if (!anyAccepted) return LoginPromotionDecision::None();
    // An event with a known banner goes before a plain one even if it stands later in the list.
    // Among several themed events the first wins.
    for (std::size_t i = 0; i < events->size(); ++i) {
        if (!liveEnd[i]) continue;
        if (const PromotionTheme* theme = PromotionThemeCatalog::TryFind((*events)[i].bannerKey)) {
            return LoginPromotionDecision::Seasonal(theme, liveEnd[i], TabFor(anyNonNoAds), largest);
        }
    }
    // No live event has a theme, so the first live one is shown in the generic dress. At least one
    // slot is filled here, because anyAccepted was set together with it.
    for (std::size_t i = 0; i < events->size(); ++i) {
        if (liveEnd[i]) {
            return LoginPromotionDecision::Seasonal(&PromotionThemeCatalog::Generic(), liveEnd[i], TabFor(anyNonNoAds),
                                                    largest);
        }
    }
    return LoginPromotionDecision::None();
}

// The empty code is refused up front; otherwise a discount without an event could match an event
// whose code is empty. If a code occurs twice, the first event is taken.
int IndexOfEvent(const std::vector<ShopEventDto>& events, std::string_view eventCode) {
    if (eventCode.empty()) return -1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].eventCode == eventCode) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace LoginPromotionRule

namespace LoginPromotionPass {

bool IsPending(const LoginPromotionSnapshot* snapshot) {
    return snapshot != nullptr && !LoginPromotionSnapshots::IsConsumed(*snapshot);
}

void CloseRemaining(LoginPromotionSnapshot* snapshot) {
    if (snapshot != nullptr) LoginPromotionSnapshots::CloseRemaining(*snapshot);
}

// Returns at the first face that has something to show and leaves the later faces for another
// call. Closed means that the remaining faces were all tried in vain.
LoginPromotionPassResult Run(LoginPromotionSnapshot* snapshot, bool stageBlocked, const DecideFn& decide) {
    if (!decide) throw std::invalid_argument("decide");
    if (snapshot == nullptr || LoginPromotionSnapshots::IsConsumed(*snapshot)) return {};
    // Tested before a face is taken, so a blocked stage costs nothing and the next call starts
    // with the same face.
    if (stageBlocked) return {.Step = LoginPromotionPassStep::HeldOff};
    LoginPromotionKind face = LoginPromotionKind::None;
    // The face is spent before decide is asked, so one that yields nothing is not tried again with
    // this snapshot.
    while (LoginPromotionSnapshots::TryTakeNextFace(*snapshot, face)) {
        LoginPromotionDecision decision;
        try {
            decision = decide(*snapshot, face);
        } catch (...) {
            // After a failure the snapshot is closed, so later calls do not run into the same
            // exception again. The caller still receives this one.
            LoginPromotionSnapshots::CloseRemaining(*snapshot);
            throw;
        }
        // A decision for another face than the one asked about counts as nothing to show.
        if (decision.Kind == LoginPromotionKind::None || decision.Kind != face) continue;
        return {.Step = LoginPromotionPassStep::Show, .Decision = std::move(decision)};
    }
    return {.Step = LoginPromotionPassStep::Closed};
}

// Judges a face by the config frozen in the snapshot. A newer held config can take things away but
// cannot add any. Without a frozen config the result is None, whatever is held now.
LoginPromotionDecision Decide(const LoginPromotionSnapshot* snapshot, LoginPromotionKind face,
                              const ShopConfigDto* held, std::optional<std::int64_t> nowMs, bool bonusUsedThisSession,
                              const std::optional<FirstPurchaseDto>& effectiveFirstPurchase, bool noAdsOwned,
                              bool suppressedToday, const std::vector<ShopLiveDiscount>* liveDiscounts) {
    if (snapshot == nullptr) return LoginPromotionDecision::None();
    const ShopConfigDto* frozen = snapshot->Config.get();
    // Compares addresses, not contents: a different object counts as newer.
    const bool newer = held != nullptr && held != frozen;
    bool withdrawn = false;
    // A bonus that the held config no longer offers is passed on as already used, which makes
    // DecideBonus refuse it. Narrowed cannot do this, since it copies the frozen bonus unchanged.
    if (newer && face == LoginPromotionKind::Bonus) {
        withdrawn = !held->firstPurchase || !held->firstPurchase->eligible || !held->firstPurchase->showLoginPopup;
    }
    if (newer && frozen != nullptr) {
        // A local copy is enough: the decision holds its own strings and a pointer to a catalog
        // theme, and nothing that points into this config.
        const ShopConfigDto narrowed = Narrowed(*frozen, held);
        return LoginPromotionRule::DecideFace(face, &narrowed, nowMs, bonusUsedThisSession || withdrawn,
                                              effectiveFirstPurchase, noAdsOwned, suppressedToday, liveDiscounts);
    }
    return LoginPromotionRule::DecideFace(face, frozen, nowMs, bonusUsedThisSession || withdrawn,
                                          effectiveFirstPurchase, noAdsOwned, suppressedToday, liveDiscounts);
}

// Keeps the discounts that existed at login and still exist now, matched by base item and event
// code together. The current entry is returned, so 30% at login and 20% now gives 20%. Discounts
// added since are left out, and without a current list the login's stands as it is.
std::vector<ShopLiveDiscount> StillLive(const std::vector<ShopLiveDiscount>* atLogin,
                                        const std::vector<ShopLiveDiscount>* heldNow) {
    if (atLogin == nullptr || atLogin->empty()) return {};
    if (heldNow == nullptr) return *atLogin;
    std::vector<ShopLiveDiscount> live;
    for (const ShopLiveDiscount& now : *heldNow) {
        const bool promised = std::any_of(atLogin->begin(), atLogin->end(), [&](const ShopLiveDiscount& then) {
            return then.BaseItemId == now.BaseItemId && then.EventCode == now.EventCode;
        });
        if (promised) live.push_back(now);
    }
    return live;
}

// Only the events are narrowed; the other fields copied here come from the frozen config. An event
// absent from the held config is dropped, and the popup flag must be set in both. The frozen order
// is kept, which matters because DecideSeasonal takes the first match.
ShopConfigDto Narrowed(const ShopConfigDto& frozen, const ShopConfigDto* held) {
    if (held == nullptr) return frozen;
    ShopConfigDto narrowed;
    narrowed.serverTime = frozen.serverTime;
    narrowed.ttlSeconds = frozen.ttlSeconds;
    narrowed.firstPurchase = frozen.firstPurchase;
    narrowed.basePacks = frozen.basePacks;
    narrowed.productIndex = frozen.productIndex;
    for (const ShopEventDto& event : frozen.events) {
        const ShopEventDto* now = FindEvent(held->events, event.eventCode);
        if (now == nullptr) continue;
        narrowed.events.push_back({.eventCode = event.eventCode,
                                   .endAt = EarlierEnd(event.endAt, now->endAt),
                                   .showLoginPopup = event.showLoginPopup && now->showLoginPopup,
                                   .bannerKey = event.bannerKey});
    }
    return narrowed;
}

// The pointer leads into the vector passed in and is good only as long as that vector is
// unchanged.
const ShopEventDto* FindEvent(const std::vector<ShopEventDto>& events, std::string_view eventCode) {
    const int index = LoginPromotionRule::IndexOfEvent(events, eventCode);
    return index < 0 ? nullptr : &events[static_cast<std::size_t>(index)];
}

// Returns the text and not the time, because DecideSeasonal parses it again. The held end wins
// only if both can be read and it is strictly earlier: 18:00 against a frozen 20:00 gives 18:00,
// while 22:00 leaves 20:00.
std::string EarlierEnd(const std::string& frozenEndAt, const std::string& heldEndAt) {
    const auto frozen = ShopWireTime::TryParseUtcMs(frozenEndAt);
    const auto held = ShopWireTime::TryParseUtcMs(heldEndAt);
    if (frozen && held && *held < *frozen) return heldEndAt;
    return frozenEndAt;
}

}  // namespace LoginPromotionPass

namespace LoginPromotionLooks {
// Only Bonus is decided by the face; any other value goes by the banner. The theme is recognised
// by its address in the catalog, and an unknown or empty key gives null and so the generic look.
LoginPromotionLook For(LoginPromotionKind face, std::string_view bannerKey) {
    if (face == LoginPromotionKind::Bonus) return LoginPromotionLook::Bonus;
    const PromotionTheme* theme = PromotionThemeCatalog::TryFind(bannerKey);
    if (theme == &PromotionThemeCatalog::Christmas()) return LoginPromotionLook::Christmas;
    if (theme == &PromotionThemeCatalog::LunarNewYear()) return LoginPromotionLook::LunarNewYear;
    return LoginPromotionLook::Generic;
}
}  // namespace LoginPromotionLooks

namespace PromotionPopupSuppression {

// Each face has its own key, so hiding one for today does not hide the other.
std::string_view PrefsKeyFor(LoginPromotionKind face) {
    switch (face) {
        case LoginPromotionKind::Bonus: return BonusPrefsKey;
        case LoginPromotionKind::Seasonal: return SeasonalPrefsKey;
        default: throw std::out_of_range("face: Only a pop-up face has a do-not-show-today day.");
    }
}

// The zero padding is required: IsSuppressed accepts exactly ten characters, as in "2025-03-07"
// for the 7th of March 2025.
std::string TodayKey(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// Suppresses only while the stored day is today's, so the choice lapses by itself when the day
// changes. Equality is not enough: two equal texts that are not in the form of a date do not
// suppress, and the popup may be shown.
bool IsSuppressed(std::string_view stored, std::string_view todayKey) {
    if (stored.empty() || todayKey.empty() || stored != todayKey || stored.size() != 10) return false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? stored[i] != '-' : (stored[i] < '0' || stored[i] > '9')) return false;
    }
    // The loop has proved these positions to be digits, so plain subtraction gives their values.
    // "2025-13-01" has the right form but is turned down for its month.
    const int month = (stored[5] - '0') * 10 + (stored[6] - '0');
    const int day = (stored[8] - '0') * 10 + (stored[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace PromotionPopupSuppression

}  // namespace game
