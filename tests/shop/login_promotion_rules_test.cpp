/*
 * Checks the rules that decide which promotion popup a login shows. Small builders make events,
 * discounts and first-purchase bonuses around one fixed noon, so no result depends on the real
 * clock. The seasonal and bonus rules are tested first, then the pass that runs them against a
 * login snapshot: it asks for the seasonal face, then the bonus face, and is finished after a
 * shown, empty or failed outcome. The last tests cover the per-day suppression keys and the
 * mapping from face and banner key to a look and its mask.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "backend/session/logic/shop_display_clock.h"
#include "shop/logic/login_promotion_rules.h"

namespace game {
namespace {

using K = LoginPromotionKind;

// Every "now" in these tests is this instant, so an end time is running or over purely by
// comparison with it.
constexpr const char* Noon = "2026-12-20T12:00:00Z";
// The parse result is dereferenced during static initialization without a check, so Noon must stay
// a string the parser accepts.
const std::int64_t NoonMs = *ShopWireTime::TryParseUtcMs(Noon);

// The defaults describe an event that may open the popup but has no banner; a test passes popup as
// false to silence one that is otherwise valid.
ShopEventDto Event(std::string code, std::string endAt, std::string banner = "", bool popup = true) {
    return {.eventCode = std::move(code),
            .endAt = std::move(endAt),
            .showLoginPopup = popup,
            .bannerKey = std::move(banner)};
}

// The category is what later steers the shop tab: removeAds swaps FLOWER for the remove-ads
// category, and the no-ads ownership checks depend on that.
ShopLiveDiscount Discount(int item, std::string event, int percent, bool removeAds = false) {
    return {.BaseItemId = item,
            .ShopCategory = removeAds ? std::string(ShopPromotionCodes::CategoryRemoveAds) : "FLOWER",
            .EventCode = std::move(event),
            .DiscountPercent = percent};
}

// Both flags default to true so that a test can turn off exactly one condition and know which one
// hid the popup.
FirstPurchaseDto Bonus(int multiplier, bool eligible = true, bool popup = true) {
    return {.eligible = eligible, .multiplier = multiplier, .showLoginPopup = popup};
}

// The config is moved into its own shared object, so later edits to a test's local config don't
// reach the snapshot. Callers pass snapshot.get() on, so they must hold the returned pointer while
// they use it.
std::shared_ptr<LoginPromotionSnapshot> Snapshot(ShopConfigDto config) {
    auto snapshot = std::make_shared<LoginPromotionSnapshot>();
    snapshot->Config = std::make_shared<ShopConfigDto>(std::move(config));
    return snapshot;
}

// The rule takes pointers, and the braced lists given here are temporaries that live until the
// calling expression ends. That is long enough because the decision comes back by value.
LoginPromotionDecision Seasonal(const std::vector<ShopEventDto>& events, const std::vector<ShopLiveDiscount>& live,
                                bool noAdsOwned = false) {
    return LoginPromotionRule::DecideSeasonal(&events, NoonMs, noAdsOwned, &live);
}

TEST(LoginPromotionRule, AdvertisesOnlyLiveDiscountsOfPopupEvents) {
    // OVER ends exactly at noon, which pins the boundary: an event whose end equals the current
    // time no longer counts.
    const std::vector events = {Event("XMAS", "2026-12-26T00:00:00Z", "CHRISTMAS"),
                                Event("QUIET", "2026-12-26T00:00:00Z", "", false),
                                Event("OVER", "2026-12-20T12:00:00Z")};
    // Each code fails for its own reason: popup switched off, already ended, no such event, and no
    // event code at all.
    for (const char* code : {"QUIET", "OVER", "ELSEWHERE", ""}) {
        EXPECT_FALSE(Seasonal(events, {Discount(1, code, 30)}).ShowsPopup()) << code;
    }
    // The badge is the largest percentage among the discounts that qualify. QUIET's 70 is ignored
    // because its event has no popup, leaving 20 and 40, so 40 is shown.
    const LoginPromotionDecision shown =
        Seasonal(events, {Discount(1, "QUIET", 70), Discount(2, "XMAS", 20), Discount(3, "XMAS", 40)});
    EXPECT_EQ(shown.Kind, K::Seasonal);
    // Themes are compared by address, so the catalog has to return the same object on every call.
    EXPECT_EQ(shown.Theme, &PromotionThemeCatalog::Christmas());
    EXPECT_EQ(shown.TitleKey, "PROMO_SEASONAL_TITLE_CHRISTMAS");
    EXPECT_EQ(shown.BadgePercent, 40);
    EXPECT_EQ(shown.EndAtMs, ShopWireTime::TryParseUtcMs("2026-12-26T00:00:00Z"));
    EXPECT_EQ(shown.Tab, PromotionShopTab::Flower);
    // Without a known time and without a discount list the rule shows nothing instead of failing.
    EXPECT_FALSE(LoginPromotionRule::DecideSeasonal(&events, std::nullopt, false, nullptr).ShowsPopup());
}

TEST(LoginPromotionRule, PicksAKnownThemeFirstAndTheNoAdsTabOnlyForNoAdsAlone) {
    const std::vector lunar = {Event("A", "2027-01-01T00:00:00Z", "SPRING"),
                               Event("B", "2027-02-01T00:00:00Z", "LUNAR_NEW_YEAR")};
    // A ends a month earlier and is listed first, yet B wins because its banner key has a theme of
    // its own and SPRING has none.
    const LoginPromotionDecision themed = Seasonal(lunar, {Discount(1, "A", 10), Discount(2, "B", 15)});
    EXPECT_EQ(themed.Theme, &PromotionThemeCatalog::LunarNewYear());
    EXPECT_EQ(themed.EndAtMs, ShopWireTime::TryParseUtcMs("2027-02-01T00:00:00Z"));
    const std::vector plain = {Event("A", "2027-01-01T00:00:00Z", "SPRING"), Event("B", "2027-02-01T00:00:00Z", "x")};
    // With no known theme on either side the end time comes from A, although B's discount is
    // listed first here. The badge is still taken over both events, so the text pairs A's end with
    // B's 15%.
    const LoginPromotionDecision generic = Seasonal(plain, {Discount(2, "B", 15), Discount(1, "A", 10)});
    EXPECT_TRUE(generic.Theme->IsGeneric());
    EXPECT_EQ(generic.EndAtMs, ShopWireTime::TryParseUtcMs("2027-01-01T00:00:00Z"));
    EXPECT_EQ(generic.Text(), "Seasonal(Generic, " + std::to_string(*generic.EndAtMs) + ", Flower, 15%)");

    // The only discount is a remove-ads one, so the popup leads to the no-ads tab, whose signal is
    // 6, not to the flower tab at 0.
    const LoginPromotionDecision noAds = Seasonal(plain, {Discount(9, "A", 50, true)});
    EXPECT_EQ(noAds.Tab, PromotionShopTab::NoAds);
    EXPECT_EQ(LoginPromotionPass::ShopTabSignal(noAds.Tab), 6);
    EXPECT_EQ(LoginPromotionPass::ShopTabSignal(PromotionShopTab::Flower), 0);
    // A player who already owns no-ads has those discounts left out before anything else is
    // chosen: alone, the 50% leaves no popup, and beside a flower discount the badge falls to 5.
    EXPECT_FALSE(Seasonal(plain, {Discount(9, "A", 50, true)}, true).ShowsPopup());
    EXPECT_EQ(Seasonal(plain, {Discount(9, "A", 50, true), Discount(1, "A", 5)}, true).BadgePercent, 5);
}

TEST(LoginPromotionRule, ShowsTheBonusAtTheSmallerMultiplierWhileUnused) {
    // The arguments are the record, whether the bonus is used, and the effective bonus. The lower
    // multiplier of the two is promised, so 3 and 2 give x2.
    EXPECT_EQ(LoginPromotionRule::DecideBonus(Bonus(3), false, Bonus(2)).Multiplier, 2);
    EXPECT_EQ(LoginPromotionRule::DecideBonus(Bonus(3), false, Bonus(2)).Text(), "Bonus(x2)");
    EXPECT_EQ(LoginPromotionRule::DecideBonus(Bonus(3), false, Bonus(2)).TitleKey, "PROMO_FIRST_PURCHASE_TITLE");
    // Each row breaks one condition of an otherwise valid x3 bonus: a multiplier of 1 multiplies
    // nothing, then used, not eligible, popup off, and finally the effective side at 1 or not
    // eligible. The first row names the tuple type that the braced rows take on.
    for (const auto& [record, used, effective] : {std::tuple{Bonus(1), false, Bonus(3)},
                                                  {Bonus(3), true, Bonus(3)},
                                                  {Bonus(3, false), false, Bonus(3)},
                                                  {Bonus(3, true, false), false, Bonus(3)},
                                                  {Bonus(3), false, Bonus(1)},
                                                  {Bonus(3), false, Bonus(3, false)}}) {
        EXPECT_FALSE(LoginPromotionRule::DecideBonus(record, used, effective).ShowsPopup())
            << record.multiplier << used << effective.multiplier;
    }
    ShopConfigDto config;
    config.firstPurchase = Bonus(2);
    // These three calls differ in one argument at a time: the last flag turning true hides the
    // bonus, and so does an unknown time, even though a bonus has no end date here.
    EXPECT_TRUE(LoginPromotionRule::DecideFace(K::Bonus, &config, NoonMs, false, false, false, nullptr).ShowsPopup());
    EXPECT_FALSE(LoginPromotionRule::DecideFace(K::Bonus, &config, NoonMs, false, false, true, nullptr).ShowsPopup());
    EXPECT_FALSE(
        LoginPromotionRule::DecideFace(K::Bonus, &config, std::nullopt, false, false, false, nullptr).ShowsPopup());
}

TEST(LoginPromotionPass, ANewerRecordOnlyTakesAwayFromTheLogin) {
    ShopConfigDto login;
    login.firstPurchase = Bonus(2);
    login.events = {Event("A", "2026-12-30T00:00:00Z"), Event("B", "2026-12-30T00:00:00Z")};
    const auto snapshot = Snapshot(login);
    const std::vector live = {Discount(1, "A", 10), Discount(2, "B", 30)};
    // Keeps the login snapshot and the live discounts fixed and varies just the held record and
    // the face, so a changed result comes from the newer record.
    auto decide = [&](const ShopConfigDto& held, K face) {
        return LoginPromotionPass::Decide(snapshot.get(), face, &held, NoonMs, false, Bonus(2), false, false, &live);
    };
    ShopConfigDto newer = login;
    // The newer record moves B's end a day later, but the login's 30 December stands; an end moved
    // forward to the 21st is taken over. The earlier of the two wins.
    newer.events = {Event("B", "2026-12-31T00:00:00Z")};
    EXPECT_EQ(decide(newer, K::Seasonal).EndAtMs, ShopWireTime::TryParseUtcMs("2026-12-30T00:00:00Z"));
    newer.events = {Event("B", "2026-12-21T00:00:00Z")};
    EXPECT_EQ(decide(newer, K::Seasonal).EndAtMs, ShopWireTime::TryParseUtcMs("2026-12-21T00:00:00Z"));
    newer.events = {Event("B", "2026-12-21T00:00:00Z", "", false)};
    EXPECT_FALSE(decide(newer, K::Seasonal).ShowsPopup());
    // A dropped event takes its discounts with it: only B's 30% is left to show.
    newer.events = {Event("B", "2026-12-30T00:00:00Z")};
    // Intersecting the list with itself keeps both discounts, so A's is still in the list handed
    // to Decide, while Narrowed drops event A because the newer record lacks it.
    const std::vector narrowedLive = LoginPromotionPass::StillLive(&live, &live);
    EXPECT_EQ(LoginPromotionPass::Narrowed(login, &newer).events.size(), 1u);
    EXPECT_EQ(LoginPromotionPass::Decide(snapshot.get(), K::Seasonal, &newer, NoonMs, false, Bonus(2), false, false,
                                         &narrowedLive)
                  .BadgePercent,
              30);
    EXPECT_TRUE(decide(newer, K::Bonus).ShowsPopup());
    // The bonus needs the newer record's consent too: its popup flag turned off hides it, and so
    // does a record that no longer carries a bonus.
    newer.firstPurchase = Bonus(2, true, false);
    EXPECT_FALSE(decide(newer, K::Bonus).ShowsPopup());
    newer.firstPurchase.reset();
    EXPECT_FALSE(decide(newer, K::Bonus).ShowsPopup());
    // The login's own record is no newer one.
    EXPECT_TRUE(decide(*snapshot->Config, K::Bonus).ShowsPopup());
    // An end that can't be parsed doesn't take part in the comparison, so the readable one is
    // kept.
    EXPECT_EQ(LoginPromotionPass::EarlierEnd("2026-12-30T00:00:00Z", "soon"), "2026-12-30T00:00:00Z");
}

TEST(LoginPromotionPass, StillLiveKeepsWhatBothListsOfferUnderTheSameEvent) {
    const std::vector atLogin = {Discount(1, "A", 10), Discount(2, "B", 20)};
    const std::vector now = {Discount(2, "B", 25), Discount(1, "C", 10), Discount(3, "A", 10)};
    // Item and event must both match. Item 1 moved from A to C and item 3 is new since the login,
    // so only item 2 stays, with the current 25% and not the 20% seen at login.
    const std::vector kept = LoginPromotionPass::StillLive(&atLogin, &now);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].DiscountPercent, 25);
    // A missing current list means nothing is known to have changed, so the login's two discounts
    // stay; a missing login list leaves nothing to keep.
    EXPECT_EQ(LoginPromotionPass::StillLive(&atLogin, nullptr).size(), 2u);
    EXPECT_TRUE(LoginPromotionPass::StillLive(nullptr, &now).empty());
}

TEST(LoginPromotionPass, TriesEachFaceOnceSeasonalFirst) {
    const auto snapshot = Snapshot({});
    std::vector<K> asked;
    auto shows = [&](K shown) {
        // shown is captured by copy because it is a parameter of the outer lambda, which has
        // returned by the time this one runs; asked outlives both and is shared by reference.
        return [&, shown](LoginPromotionSnapshot&, K face) {
            asked.push_back(face);
            // The match returns a bonus decision whichever face was asked for, which lets the test
            // below produce a decision of the wrong kind.
            return face == shown ? LoginPromotionDecision::Bonus(2) : LoginPromotionDecision::None();
        };
    };
    // Holding off asks no face and uses nothing up: the next run on the same snapshot still tries
    // both.
    EXPECT_EQ(LoginPromotionPass::Run(snapshot.get(), true, shows(K::Bonus)).Step, LoginPromotionPassStep::HeldOff);
    EXPECT_TRUE(asked.empty());
    // The seasonal face shows nothing, so the same run goes on to the bonus face.
    const LoginPromotionPassResult result = LoginPromotionPass::Run(snapshot.get(), false, shows(K::Bonus));
    EXPECT_EQ(result.Text(), "Show Bonus(x2)");
    EXPECT_EQ(asked, (std::vector{K::Seasonal, K::Bonus}));
    EXPECT_FALSE(LoginPromotionPass::IsPending(snapshot.get()));
    EXPECT_EQ(LoginPromotionPass::Run(snapshot.get(), false, shows(K::Bonus)).Step, LoginPromotionPassStep::Done);

    // A decision of the wrong kind is passed over; when none is left the pass closes.
    const auto other = Snapshot({});
    // The seasonal face gets a bonus decision, which is skipped, and the bonus face gets none, so
    // the pass ends as Closed.
    EXPECT_EQ(LoginPromotionPass::Run(other.get(), false, shows(K::Seasonal)).Step, LoginPromotionPassStep::Closed);
    // This snapshot's pass is already closed, so the exception shows that an empty callback is
    // rejected before the pass state is looked at.
    EXPECT_THROW(LoginPromotionPass::Run(other.get(), false, {}), std::invalid_argument);
    EXPECT_EQ(LoginPromotionPass::Run(nullptr, false, shows(K::Bonus)).Step, LoginPromotionPassStep::Done);
}

TEST(LoginPromotionPass, AFailingDecisionClosesTheLogin) {
    const auto snapshot = Snapshot({});
    // The exception reaches the caller, but the pass is closed on the way out, so a decision that
    // throws isn't tried again for this login.
    EXPECT_THROW(LoginPromotionPass::Run(
                     snapshot.get(), false,
                     [](LoginPromotionSnapshot&, K) -> LoginPromotionDecision { throw std::runtime_error("broken"); }),
                 std::runtime_error);
    EXPECT_FALSE(LoginPromotionPass::IsPending(snapshot.get()));
    EXPECT_THROW(LoginPromotionDecision::Seasonal(nullptr, std::nullopt, PromotionShopTab::Flower, 0),
                 std::invalid_argument);
}

TEST(PromotionPopupSuppression, HoldsForTheMarkedFaceAndDayOnly) {
    // Each face stores its day under its own key, so suppressing one leaves the other free to
    // show; None has no key and throws.
    EXPECT_EQ(PromotionPopupSuppression::PrefsKeyFor(K::Bonus), "SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_BONUS");
    EXPECT_EQ(PromotionPopupSuppression::PrefsKeyFor(K::Seasonal), "SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_SEASONAL");
    EXPECT_THROW(PromotionPopupSuppression::PrefsKeyFor(K::None), std::out_of_range);
    const std::string today = PromotionPopupSuppression::TodayKey(2026, 3, 7);
    EXPECT_EQ(today, "2026-03-07");
    EXPECT_TRUE(PromotionPopupSuppression::IsSuppressed("2026-03-07", today));
    // The third value has the length of a day key but not its form. The last is compared with
    // itself, so equality alone doesn't suppress: month 13 is no valid day.
    for (const char* stored : {"2026-03-06", "", "2026-3-07 ", "2026-13-07"}) {
        EXPECT_FALSE(
            PromotionPopupSuppression::IsSuppressed(stored, stored == std::string("2026-13-07") ? stored : today))
            << stored;
    }
}

TEST(LoginPromotionLooks, FollowTheFaceAndTheBannerKey) {
    using L = LoginPromotionLook;
    // The bonus face ignores the banner key. For the seasonal face the key is matched
    // case-sensitively, so lowercase christmas falls back to Generic.
    EXPECT_EQ(LoginPromotionLooks::For(K::Bonus, "CHRISTMAS"), L::Bonus);
    EXPECT_EQ(LoginPromotionLooks::For(K::Seasonal, "CHRISTMAS"), L::Christmas);
    EXPECT_EQ(LoginPromotionLooks::For(K::Seasonal, "LUNAR_NEW_YEAR"), L::LunarNewYear);
    EXPECT_EQ(LoginPromotionLooks::For(K::Seasonal, "christmas"), L::Generic);
    EXPECT_EQ(LoginPromotionLookMasks::Of(L::LunarNewYear), LoginPromotionLookMask::LunarNewYear);
    // A look value outside the known ones maps to the empty mask, so it matches no look-specific
    // content.
    EXPECT_EQ(LoginPromotionLookMasks::Of(static_cast<L>(4)), LoginPromotionLookMask::None);
    EXPECT_TRUE(LoginPromotionLookMasks::Includes(LoginPromotionLookMask::Seasonal, L::Generic));
    EXPECT_FALSE(LoginPromotionLookMasks::Includes(LoginPromotionLookMask::Seasonal, L::Bonus));
}

}  // namespace
}  // namespace game
