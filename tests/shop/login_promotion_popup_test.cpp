// The login promotion on the bare managers: the presenter's faces in turn, the popup's looks, its countdown, the
// do-not-show-today box, the way to the shop, and the motion that plays from one unscaled clock.
#include <gtest/gtest.h>

#include "backend/session/shop_promotion_runtime.h"
#include "base/json.h"
#include "engine/preferences/preferences.h"
#include "engine/render/canvas.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/time/clock.h"
#include "engine/widgets/image.h"
#include "engine/widgets/popup.h"
#include "shop/logic/motion_presets.h"
#include "shop/promotions/login_promotion_presenter.h"
#include "shop/promotions/motion/login_promotion_motion.h"
#include "shop/promotions/motion/promo_particle_emitter.h"
#include "shop/promotions/motion/promo_text_motion.h"
#include "shop/promotions/popup_login_promotion.h"
#include "support/game_test.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

using BrekConstant::Popup;

// A Christmas event with one discounted pack that ends `endAt`, and a bonus of x3.
std::shared_ptr<ShopConfigDto> Record(std::string_view endAt = "2027-01-01T14:25:30Z", bool bonus = true,
                                      bool removeAds = false) {
    const std::string pack = removeAds
                                 ? R"("itemId": 34, "iapProductId": "noads.morerewards", "shopCategory": "REMOVE_ADS")"
                                 : R"("itemId": 3, "iapProductId": "flower.pack.800", "shopCategory": "FLOWER")";
    // Doubled braces come out as literal ones. The three single pairs are filled in order with the
    // bonus flag, the event's end and the pack's fields. The offer's eventCode must match the
    // event's, as it ties the discount to the event. Without the bonus flag the player stays
    // eligible, but the bonus is not advertised at login.
    const std::string text = fmt::format(R"({{
        "serverTime": "2026-12-29T10:00:00Z",
        "firstPurchase": {{"eligible": true, "multiplier": 3, "showLoginPopup": {}}},
        "events": [{{"eventCode": "XMAS", "endAt": "{}", "showLoginPopup": true, "bannerKey": "CHRISTMAS"}}],
        "basePacks": [
            {{{}, "quantity": 800, "priceInUsd": 4.99,
              "offer": {{"itemId": 103, "iapProductId": "flower.offer.800", "discountPercent": 40, "priceInUsd": 2.99,
                        "eventCode": "XMAS"}}}}
        ]}})",
                                         bonus ? "true" : "false", endAt, pack);
    return std::make_shared<ShopConfigDto>(base::FromJsonText<ShopConfigDto>(text));
}

// Starts every test at the same instant as the record's serverTime, so the countdown texts can be
// worked out from endAt alone, and wraps the sign-in, show and close steps that the tests repeat.
class LoginPromotionTest : public support::GameTest {
protected:
    void SetUp() override {
        now = *base::ParseTime("2026-12-29T10:00:00Z");
        StartOnStage();
    }

    // The order matters: the reset drops what the last login left, the record is taken in, and the
    // snapshot is captured last because it is made from that record. Calling this again in a test
    // stands for a new login.
    static void SignIn(std::shared_ptr<ShopConfigDto> record) {
        ShopPromotionRuntime::ResetForNewLogin();
        ShopPromotionRuntime::TakeIn(std::move(record));
        ShopPromotionRuntime::CaptureLoginSnapshot();
    }

    // Gives null while the popup is not there, which the blocked-stage check relies on. Tests that
    // dereference the result must have shown the popup first.
    static BrekPopupLoginPromotion* Shown() {
        engine::Popup* popup = BrekPopupManager::Instance()->GetPopup(Popup::PopupLoginPromotion, false);
        return popup ? popup->Get<BrekPopupLoginPromotion>() : nullptr;
    }

    // A failed ASSERT leaves only this helper and not the calling test, so later checks may still
    // run after a popup that did not come up.
    void ShowAndSettle() {
        ASSERT_TRUE(LoginPromotionPresenter::TryShow(false));
        Until("PopupLoginPromotion/Close");
    }

    // Waits until the popup has really gone, so that the next attempt to show a face does not meet
    // the old one.
    void CloseAndWait() {
        Tap("PopupLoginPromotion/Close");
        Gone("PopupLoginPromotion");
    }
};

TEST_F(LoginPromotionTest, TheSeasonalFaceComesFirstAndTheBonusFaceAfterIt) {
    SignIn(Record());
    EXPECT_FALSE(LoginPromotionPresenter::TryShow(true)) << "a blocked stage tries nothing";
    EXPECT_FALSE(Shown());
    // The refused attempt must not use up a face; the login still has both to show.
    ASSERT_TRUE(LoginPromotionPresenter::IsPending());

    ShowAndSettle();
    EXPECT_EQ(Shown()->Look(), LoginPromotionLook::Christmas);
    EXPECT_EQ(engine::FindNode("PopupLoginPromotion(Clone)/Board")->Get<engine::Image>()->picture.Name(),
              "promo_board_christmas");
    Expect("PopupLoginPromotion/Title", "Merry Christmas!");
    Expect("BasketTag/Discount", "-40%");
    // From 29 December 10:00:00 to 1 January 14:25:30 is 3 days, 4 hours, 25 minutes and 30
    // seconds; the seconds are left out while whole days remain.
    Expect("Timer/Countdown", "Ends in 3d 04h 25m");
    EXPECT_FALSE(Shows("PopupLoginPromotion/Badge"));
    EXPECT_TRUE(LoginPromotionPresenter::HoldsTheScreen());
    CloseAndWait();
    EXPECT_FALSE(LoginPromotionPresenter::HoldsTheScreen());

    ShowAndSettle();
    EXPECT_EQ(Shown()->Look(), LoginPromotionLook::Bonus);
    // The badge starts at x1 and changes to the real multiplier when it flips, 0.72 s into the
    // show. The popup has just settled here, and the half second of waiting carries it past that
    // point.
    Expect("PopupLoginPromotion/Badge/Multiplier", "x1");
    Wait(0.5f);
    Expect("PopupLoginPromotion/Badge/Multiplier", "x3");
    EXPECT_NE(TextOf("RightColumn/Body").find("x3"), std::string::npos);
    EXPECT_FALSE(Shows("PopupLoginPromotion/BasketTag"));
    EXPECT_FALSE(Shows("RightColumn/Timer"));
    CloseAndWait();

    // Both faces have had their turn, so the same login has nothing more to offer.
    EXPECT_FALSE(LoginPromotionPresenter::TryShow(false));
    EXPECT_FALSE(LoginPromotionPresenter::IsPending());
}

TEST_F(LoginPromotionTest, ThePopupCountsAsOpeningForItsFirstFramesOnly) {
    SignIn(Record());
    EXPECT_FALSE(LoginPromotionPresenter::IsOpening());
    ASSERT_TRUE(LoginPromotionPresenter::TryShow(false));
    // The bound is inclusive: the frame in which the popup was shown counts as 0, so OpeningFrames
    // + 1 checks hold and the one after them fails.
    for (int frame = 0; frame <= LoginPromotionPresenter::OpeningFrames; ++frame) {
        EXPECT_TRUE(LoginPromotionPresenter::IsOpening()) << frame;
        Frames();
    }
    EXPECT_FALSE(LoginPromotionPresenter::IsOpening());
}

TEST_F(LoginPromotionTest, DoNotShowTodayKeepsOnlyThatFaceAwayUntilTomorrow) {
    SignIn(Record());
    ShowAndSettle();
    Tap("PopupLoginPromotion/DontShowToday");
    CloseAndWait();
    // The day is stored as local date text under a key for each kind of face, so ticking the
    // seasonal one leaves the bonus key unwritten.
    EXPECT_EQ(engine::Preferences::GetString("SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_SEASONAL"),
              base::DateText(base::LocalNow()));
    EXPECT_FALSE(engine::Preferences::HasKey("SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_BONUS"));

    // A new login would normally begin with the seasonal face again, so only the stored day can be
    // what makes the bonus come first.
    SignIn(Record());
    ShowAndSettle();
    EXPECT_EQ(Shown()->Look(), LoginPromotionLook::Bonus) << "the seasonal face was ticked away today";
    CloseAndWait();

    // A day later the stored text no longer equals today's date, and the seasonal face may return
    // without the key being removed.
    AdvanceClock(24 * 3600);
    SignIn(Record("2027-02-01T00:00:00Z"));
    ShowAndSettle();
    EXPECT_EQ(Shown()->Look(), LoginPromotionLook::Christmas);
}

TEST_F(LoginPromotionTest, AtTheEventsEndTheCountdownGoesAndThePopupClosesItself) {
    // The end lies 20 seconds after the starting time, and the bonus is off so that no second face
    // can follow when the popup closes.
    SignIn(Record("2026-12-29T10:00:20Z", false));
    ShowAndSettle();
    Expect("Timer/Countdown", "Ends in 00:00:20");
    Wait(5);
    Expect("Timer/Countdown", "Ends in 00:00:15");
    // 15 seconds are left on the countdown, so a limit of 16 gives the popup about one more to
    // close. Nothing is tapped; the end of the event alone must close it.
    Gone("PopupLoginPromotion", 16);
    EXPECT_FALSE(LoginPromotionPresenter::TryShow(false)) << "the bonus is not advertised";
}

TEST_F(LoginPromotionTest, GoToShopOpensTheShopOnceOnTheDecisionsTab) {
    // The only pack removes ads, so the decision's tab is the no-ads one and the shop must open on
    // that page.
    SignIn(Record("2027-01-01T14:25:30Z", false, true));
    ShowAndSettle();
    // Both calls are made directly with no frame between them, so the second arrives before the
    // popup has had time to go.
    Shown()->OnClickGoToShop();
    Shown()->OnClickGoToShop();
    Gone("PopupLoginPromotion");
    Until("PopupShop/PageNoAds");
    EXPECT_FALSE(LoginPromotionPresenter::HoldsTheScreen());
}

TEST_F(LoginPromotionTest, GoToShopIsRaisedOnceAndTheChoiceSavedOnce) {
    int raised = 0;
    int closed = 0;
    // Shown through the manager without the presenter, so the two callbacks can be counted. They
    // hold references to the local counters, which is why the popup has to be gone before the test
    // ends.
    BrekPopupManager::Instance()->ShowPopup(
        Popup::PopupLoginPromotion,
        LoginPromotionPopupParam(LoginPromotionDecision::Bonus(2), [&] { ++raised; }, [&] { ++closed; }));
    Until("PopupLoginPromotion/Close");
    Tap("PopupLoginPromotion/DontShowToday");
    Tap("PopupLoginPromotion/Cta");
    Tap("PopupLoginPromotion/Cta");
    EXPECT_EQ(raised, 1);
    // Hidden from outside and not by its Close button: this way out must also save the ticked box
    // and report the closing, once.
    BrekPopupManager::Instance()->HidePopup(Popup::PopupLoginPromotion);
    Gone("PopupLoginPromotion");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Preferences::GetString("SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_BONUS"),
              base::DateText(base::LocalNow()))
        << "saved as the hidden popup went";
}

TEST_F(LoginPromotionTest, APreviewStoresNothingAndItsShopButtonOnlyCloses) {
    // The decision's time and the popup's clock are both fixed at 0, so the countdown shows the
    // whole default offset and does not move while the test runs.
    const LoginPromotionDecision decision =
        LoginPromotionPreview::DecisionFor(LoginPromotionLook::LunarNewYear, 0, LoginPromotionPreviewOverrides::None());
    BrekPopupManager::Instance()->ShowPopup(
        Popup::PopupLoginPromotion, LoginPromotionPopupParam::Preview(decision, [] { return std::int64_t{0}; }, {}));
    Until("PopupLoginPromotion/Close");
    Expect("Timer/Countdown", "Ends in 3d 04h 25m");
    Tap("PopupLoginPromotion/DontShowToday");
    Tap("PopupLoginPromotion/Cta");
    Gone("PopupLoginPromotion");
    // The Lunar New Year look is a seasonal face, so this is the key that a real popup would have
    // written for the ticked box.
    EXPECT_FALSE(engine::Preferences::HasKey("SHOP_PROMOTION_POPUP_SUPPRESSED_DAY_SEASONAL"));
    EXPECT_FALSE(BrekPopupManager::Instance()->IsShowPopup(Popup::PopupShop));
}

// Opens the bonus popup directly and keeps its motion and badge at hand, so that tests can either
// drive the motion with times of their own or let real frames run it.
class LoginPromotionMotionTest : public LoginPromotionTest {
protected:
    void SetUp() override {
        LoginPromotionTest::SetUp();
        SignIn(Record());
        // Closes the faces still waiting for this login, so the presenter has none left to bring
        // up beside the popup shown below.
        LoginPromotionPass::CloseRemaining(ShopPromotionRuntime::LoginSnapshot().get());
        const LoginPromotionDecision decision = LoginPromotionDecision::Bonus(3);
        BrekPopupManager::Instance()->ShowPopup(Popup::PopupLoginPromotion, LoginPromotionPopupParam(decision, {}, {}));
        Frames();
        motion = Shown()->motion.Get();
        badge = engine::FindNode("PopupLoginPromotion(Clone)/Board/Badge");
    }

    std::string Multiplier() { return TextOf("PopupLoginPromotion/Badge/Multiplier"); }

    // Both pointers belong to the open popup and are valid only as long as it stays up.
    LoginPromotionMotion* motion = nullptr;
    Node* badge = nullptr;
};

TEST_F(LoginPromotionMotionTest, TheMultiplierTurnsWhileTheBadgeIsEdgeOn) {
    // The start and the frames are given as clock times, and the show time is their difference:
    // started at 100, a frame at 100.5 is half a second into the show.
    motion->PlayAt(LoginPromotionLook::Bonus, "x1", "x3", 100);
    EXPECT_FLOAT_EQ(badge->Scale().x, 0) << "the first frame shows the entrance's start";
    motion->FrameAt(100.5);
    EXPECT_EQ(Multiplier(), "x1");
    motion->FrameAt(100.72);
    EXPECT_EQ(Multiplier(), "x1") << "0.72 is still before the badge is edge-on";
    // The smallest step past 0.72 s is enough to change the text; at 0.72 itself the old one still
    // stands.
    motion->FrameAt(100.7200001);
    EXPECT_EQ(Multiplier(), "x3");

    motion->PlayAt(LoginPromotionLook::Bonus, "x1", "x3", 200);
    motion->FrameAt(200.5);
    // Stopped at 0.5 s, before the change of text was due, the motion must still put the final
    // text and the badge's resting scale in place.
    motion->Stop();
    EXPECT_EQ(Multiplier(), "x3") << "closing early never leaves the text for 1";
    EXPECT_EQ(badge->Scale(), Vec2(1, 1));
    EXPECT_FALSE(motion->IsPlaying());
}

TEST_F(LoginPromotionMotionTest, ShowTimeNeverGoesBackAndAHeldGateResumesWhereItStopped) {
    motion->PlayAt(LoginPromotionLook::Bonus, "x1", "x3", 0);
    motion->FrameAt(0.3);
    // A clock reading earlier than the last one is ignored, so the show time stays at 0.3.
    motion->FrameAt(0.1);
    EXPECT_DOUBLE_EQ(motion->ShowTime(), 0.3);
    auto* gate = motion->GetNode()->Get<engine::CanvasGroup>();
    if (!gate) gate = motion->GetNode()->Add<engine::CanvasGroup>();
    motion->showGate = gate;
    // While the gate is off, a frame adds no show time but still moves the reference to 2.3. The
    // frame at 2.4 then adds only 0.1 to the 0.3 already played, giving 0.4.
    gate->SetEnabled(false);
    motion->FrameAt(2.3);
    gate->SetEnabled(true);
    motion->FrameAt(2.4);
    EXPECT_NEAR(motion->ShowTime(), 0.4, 1e-9) << "the two held seconds were not played";
}

TEST_F(LoginPromotionMotionTest, TheShowRunsOnUnscaledTimeAndItsBurstsComeFromTheirCues) {
    // At scale 0 scaled time stands still, so whatever moves below must be running on the unscaled
    // clock. The scale belongs to the engine and is put back to 1 at the end.
    engine::SetTimeScale(0);
    const auto* burst = engine::FindNode("PopupLoginPromotion(Clone)/Board/HeroBurst")->Get<PromoParticleEmitter>();
    Wait(0.1f);
    EXPECT_EQ(burst->ShownCount(), 0) << "the hero burst waits for its cue at 0.14375 s";
    // About 0.25 s have now passed, which is beyond the cue but too early for any sparkle to have
    // faded, so the full count is expected.
    Wait(0.15f);
    EXPECT_EQ(burst->ShownCount(), ParticlePresets::HeroBurstSparkles);
    EXPECT_GT(motion->ShowTime(), 0.2) << "a paused game does not hold the popup";
    Wait(1.5f);
    EXPECT_EQ(burst->ShownCount(), 0) << "the badge's own burst at 0.87 s has faded by now";
    EXPECT_EQ(engine::FindNode("PopupLoginPromotion(Clone)/Board")->Scale(), Vec2(1, 1)) << "the board has popped";
    const auto* sparkle =
        engine::FindNode("PopupLoginPromotion(Clone)/Board/DriftSparkle")->Get<PromoParticleEmitter>();
    // The drifting sparkles go on after the bursts are over, so their number is checked against
    // limits and not against one exact value.
    EXPECT_GT(sparkle->ShownCount(), 0);
    EXPECT_LE(sparkle->ShownCount(), 7);
    engine::SetTimeScale(1);
}

TEST_F(LoginPromotionMotionTest, TheTitleWavesLetterByLetterAndComesBackToRest) {
    auto* title = engine::FindNode("PopupLoginPromotion(Clone)/Board/Title")->Get<engine::Label>();
    auto* wave = title->Get<PromoTextMotion>();
    motion->PlayAt(LoginPromotionLook::Bonus, "x1", "x3", 0);
    // Copied before the wave begins, as the resting place that the posed letters are measured
    // against.
    const std::vector<engine::GlyphQuad> rest = title->Quads();
    // Guards the front and back calls below and makes sure that the first and last letters are
    // different ones.
    ASSERT_GT(rest.size(), 3u);
    motion->FrameAt(1.27 + 0.5);
    ASSERT_TRUE(wave->IsPosed());
    // Takes the same corner of the same letter in both states, so the title's own position cancels
    // out and only the wave's shift remains.
    const float first = title->Quads().front().corners[0].y - rest.front().corners[0].y;
    const float last = title->Quads().back().corners[0].y - rest.back().corners[0].y;
    EXPECT_GT(first, 0);
    EXPECT_NE(first, last) << "the wave runs along the title";
    motion->Stop();
    EXPECT_FALSE(wave->IsPosed());
    // Stopping in the middle of the wave must give back exactly the resting corners, with no part
    // of the shift left over.
    EXPECT_EQ(title->Quads().front().corners[0], rest.front().corners[0]);
}

}  // namespace
}  // namespace game
