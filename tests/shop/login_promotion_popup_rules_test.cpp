// The login promotion popup's texts, title styles and preview decisions, and the presets its template names.
#include <gtest/gtest.h>

#include <limits>

#include "base/json.h"
#include "shop/logic/login_promotion_popup_rules.h"
#include "shop/logic/promo_motion_library.h"

namespace game {
namespace {

// Each helper has its own way out when a form cannot be filled: the multiplier goes back to a
// built-in form, the body stays as written, and the countdown drops to the bare time. Whatever
// text comes in, something readable is left to show.
TEST(LoginPromotionText, FillsTheFormOrFallsBack) {
    struct Case {
        std::string_view form;
        int multiplier;
        std::string multiplierText;
    };
    const Case cases[] = {
        {"x{0}", 3, "x3"},       {"×{0}!", 12, "×12!"},
        {"Double", 2, "Double"},  // no place for the number: shown as it stands
        {"x{0", 4, "x4"},         // a stray brace: the built-in form
        {"", 5, "x5"},
    };
    // The form is streamed into the message so that a failing row can be told from the others.
    for (const Case& c : cases) {
        EXPECT_EQ(LoginPromotionText::Multiplier(c.form, c.multiplier), c.multiplierText) << c.form;
    }
    EXPECT_EQ(LoginPromotionText::FirstPurchaseBody("Get x{0} now", 3), "Get x3 now");
    EXPECT_EQ(LoginPromotionText::FirstPurchaseBody("Get {0 now", 3), "Get {0 now")
        << "a broken body stays unformatted";
    EXPECT_EQ(LoginPromotionText::EndsIn("Ends in {0}", std::string("3d 04h 25m")), "Ends in 3d 04h 25m");
    // Only one value is passed, so {1} points past the arguments and the formatting fails; the
    // time is then returned without its words.
    EXPECT_EQ(LoginPromotionText::EndsIn("Ends in {1}", std::string("00:00:09")), "00:00:09");
    // No time gives no text at all, which a caller can tell apart from an empty string.
    EXPECT_EQ(LoginPromotionText::EndsIn("Ends in {0}", std::nullopt), std::nullopt);
}

TEST(LoginPromotionTitleStyles, OneRowForEachLookAndNoneBeyond) {
    EXPECT_EQ(LoginPromotionTitleStyles::For(LoginPromotionLook::Bonus).GradientBottom, 0xFFCC22FFu);
    const LoginPromotionTitleStyle& christmas = LoginPromotionTitleStyles::For(LoginPromotionLook::Christmas);
    EXPECT_TRUE(christmas.SetsUnderlayDilate);
    EXPECT_FLOAT_EQ(christmas.UnderlaySoftness, 0.55f);
    EXPECT_EQ(christmas.ShineTint, 0x7FD0FFFFu);
    EXPECT_EQ(LoginPromotionTitleStyles::For(LoginPromotionLook::LunarNewYear).Outline, 0xFDCA3AFFu);
    // The cast makes a look that has no row. The lookup must throw here and not hand back a
    // neighbouring row's style.
    EXPECT_THROW(LoginPromotionTitleStyles::For(static_cast<LoginPromotionLook>(4)), std::out_of_range);
}

TEST(LoginPromotionPreview, DefaultsAndClampsKeepEveryValueShowable) {
    // With 0 as the present time, the end equals the default offset itself: 3 days, 4 hours, 25
    // minutes and 30 seconds are 275130 seconds, or 275130000 ms.
    const LoginPromotionDecision seasonal =
        LoginPromotionPreview::DecisionFor(LoginPromotionLook::Christmas, 0, LoginPromotionPreviewOverrides::None());
    EXPECT_EQ(seasonal.Kind, LoginPromotionKind::Seasonal);
    // Compares addresses: the decision points at the catalog's own theme and not at a copy of it.
    EXPECT_EQ(seasonal.Theme, &PromotionThemeCatalog::Christmas());
    EXPECT_EQ(seasonal.EndAtMs, 275130000);
    EXPECT_EQ(seasonal.BadgePercent, 40);
    EXPECT_EQ(seasonal.Tab, PromotionShopTab::Flower);

    // 150 is out of range and gives the default of 2; it is not cut down to the nearest allowed
    // value. 99 is still accepted as it is.
    const LoginPromotionDecision bonus =
        LoginPromotionPreview::DecisionFor(LoginPromotionLook::Bonus, 0, {.Multiplier = 150});
    EXPECT_EQ(bonus.Kind, LoginPromotionKind::Bonus);
    EXPECT_EQ(bonus.Multiplier, 2);
    EXPECT_EQ(LoginPromotionPreview::MultiplierOf(99), 99);
    EXPECT_EQ(LoginPromotionPreview::BadgePercentOf(0), 40);
    // An end at 500 is already past when the time is 1000, so it is replaced by the present time
    // plus the default offset.
    EXPECT_EQ(LoginPromotionPreview::EndAtOf(500, 1000), 1000 + LoginPromotionPreview::DefaultEndOffsetMs);
    // Adding the default offset this close to the largest 64-bit value would overflow, so the sum
    // stops at that maximum.
    EXPECT_EQ(LoginPromotionPreview::EndAtOf(std::nullopt, std::numeric_limits<std::int64_t>::max() - 5),
              std::numeric_limits<std::int64_t>::max());
    // Unlike the title styles, which throw, an unknown look here gives a decision that shows no
    // popup.
    EXPECT_FALSE(LoginPromotionPreview::DecisionFor(static_cast<LoginPromotionLook>(7), 0, {}).ShowsPopup());
}

TEST(LoginPromotionPreview, TheShopRecordGivesItsBonusBestDiscountAndFirstRunningEnd) {
    // Each list holds one entry to pass over: OLD ended a day before the chosen time, and the 100
    // percent discount does not count although it is the highest. That leaves NEW's end and the 60
    // percent pack, whose category also decides the tab.
    const auto config = base::FromJsonText<ShopConfigDto>(R"({
        "firstPurchase": {"eligible": true, "multiplier": 3},
        "events": [{"eventCode": "OLD", "endAt": "2026-12-28T00:00:00Z"}, {"eventCode": "NEW", "endAt": "2026-12-30T00:00:00Z"}],
        "basePacks": [
            {"itemId": 34, "shopCategory": "REMOVE_ADS", "offer": {"discountPercent": 60}},
            {"itemId": 3, "shopCategory": "FLOWER", "offer": {"discountPercent": 100}}
        ]})");
    const std::int64_t now = 1798502400000;  // 2026-12-29T00:00:00Z
    const LoginPromotionPreviewOverrides overrides = LoginPromotionPreview::OverridesFrom(&config, now);
    EXPECT_EQ(overrides.Multiplier, 3);
    EXPECT_EQ(overrides.BadgePercent, 60);
    EXPECT_EQ(overrides.Tab, PromotionShopTab::NoAds) << "the only pack that counts removes the ads";
    // NEW ends on 30 December at midnight, exactly one day or 86400000 ms after the chosen time.
    EXPECT_EQ(overrides.EndAtMs, now + 86400000);
    // A missing record leaves the overrides empty, so a preview built from them uses the defaults.
    EXPECT_FALSE(LoginPromotionPreview::OverridesFrom(nullptr, now).Multiplier);
}

TEST(LoginPromotionPreviewBridge, AnswersWithOrWithoutAProvider) {
    // The provider is static and outlives a single test, so it is cleared first to make the answer
    // without one certain.
    LoginPromotionPreviewBridge::Unregister();
    EXPECT_EQ(LoginPromotionPreviewBridge::Request(LoginPromotionLook::Bonus),
              "Login pop-up preview is not available (no game session).");
    LoginPromotionPreviewBridge::SetProvider([](LoginPromotionLook) { return std::string(); });
    EXPECT_EQ(LoginPromotionPreviewBridge::Request(LoginPromotionLook::Bonus),
              "Preview requested (no detail reported).");
    // An exception from the provider must not reach the caller; its message becomes part of the
    // answer.
    LoginPromotionPreviewBridge::SetProvider(
        [](LoginPromotionLook) -> std::string { throw std::runtime_error("gone"); });
    EXPECT_EQ(LoginPromotionPreviewBridge::Request(LoginPromotionLook::Generic), "Preview failed: gone");
    LoginPromotionPreviewBridge::Unregister();
    EXPECT_FALSE(LoginPromotionPreviewBridge::Available());
}

TEST(PromoMotionLibrary, EveryNameGivesItsPresetAndShinesCrossTheirPart) {
    for (const std::string& name : PromoMotionLibrary::TrackNames()) {
        const std::optional<MotionTracks> tracks = PromoMotionLibrary::Tracks(name, 300, 100);
        // Has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(tracks) << name;
        EXPECT_FALSE(tracks->empty()) << name;
    }
    for (const std::string& name : PromoMotionLibrary::ParticleNames()) {
        EXPECT_TRUE(PromoMotionLibrary::Particles(name)) << name;
    }
    EXPECT_FALSE(PromoMotionLibrary::Tracks("Entrance.Nothing", 0, 0));
    // The shine starts one full width to the left of its part: a width of 460 gives a start of
    // -460. A fixed start would be wrong for parts of other sizes.
    EXPECT_EQ(PromoMotionLibrary::Tracks("Idle.CtaShine", 460, 150)->front().startValue, -460);
    // The name in the template counts bulbs from 0 and the track's own name from 1, so Bulb4 gives
    // R5.
    EXPECT_EQ(PromoMotionLibrary::Tracks("Christmas.Bulb4.Swing", 0, 0)->front().name, "Christmas bulb R5: swing");
    EXPECT_EQ(PromoMotionLibrary::Particles("FirecrackerSparks.Right")->burstCount, 18);
}

}  // namespace
}  // namespace game
