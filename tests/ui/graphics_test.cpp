/*
 * Checks the saved graphics quality, the frame-rate average and the toast that suggests lower
 * graphics during a slow battle. The tests fake the measured frame time and the state of the
 * waves, then let game time pass and watch whether the toast's node becomes active. The fixture is
 * itself the toast's host, so a suggestion from the controller comes back through it to the toast.
 */
#include "battle/hud/graphics_recommendation_controller.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/host/drawn_frame.h"
#include "engine/render/render_scale.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"
#include "ui/graphics/fps_monitor.h"
#include "ui/graphics/graphics_adjust_recommendation_ui.h"
#include "ui/graphics/graphics_manager.h"

namespace game {
namespace {

// Replaces the battle's own answer with a flag, so that a test can end and resume the waves
// without playing any.
struct Watch : BrekGraphicsRecommendationController {
    bool AreWavesUnderWay() const override { return wavesUnderWay; }

    bool wavesUnderWay = true;
};

class GraphicsTest : public support::GameTest, public GraphicsToastHost {
protected:
    void SetUp() override {
        StartOnStage();
        Node* canvas = engine::FindNode("Canvas");
        toast = engine::Instantiate<GraphicsAdjustRecommendationUI>("GraphicsToast", canvas);
        watch = canvas->Add<Watch>();
        watch->Init(this, toast);
    }

    bool ShowGraphicsAdjustmentRecommendation() override { return toast->Show(); }

    // Looks every 0.1 s and stops as soon as the toast is up, so a true answer may take less than
    // the time given. A toast already showing gives true at once. The faked frame time (25 frames
    // a second is 0.04 s) stays set afterwards.
    bool SuggestsWithin(float seconds, float framesPerSecond) {
        engine::DrawnFrame::Current().measured = 1 / framesPerSecond;
        for (float waited = 0; waited < seconds && !toast->GetNode()->IsActive(); waited += 0.1f) Wait(0.1f);
        return toast->GetNode()->IsActive();
    }

    Ref<GraphicsAdjustRecommendationUI> toast;
    Ref<Watch> watch;
};

TEST_F(GraphicsTest, AFreshInstallIsHighAndAnythingButOneIsLow) {
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_GRAPHICS), 1);
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_GRAPHICS, 0.5f);
    Restart();
    EXPECT_FALSE(BrekGraphicsManager::AllowsCosmeticVfx());
    EXPECT_EQ(engine::RenderScale::Current().value, 0.75f);
}

TEST_F(GraphicsTest, TheMonitorAveragesTheNewestFramesAndIgnoresHitches) {
    BrekFpsMonitor& monitor = *watch->Get<BrekFpsMonitor>();
    for (const float hitch : {0.0f, 0.6f}) monitor.AddSample(hitch);
    EXPECT_FALSE(monitor.HasWindow(0));
    for (int frame = 0; frame < 240; ++frame) monitor.AddSample(1 / 60.0f);
    EXPECT_TRUE(monitor.HasWindow(5));
    EXPECT_NEAR(monitor.RollingAverageFps(5), 60, 0.1f);
    // 126 frames of 0.04 s make 5.04 s, just enough to push every faster frame out of the 5 s
    // window.
    for (int frame = 0; frame < 126; ++frame) monitor.AddSample(1 / 25.0f);
    EXPECT_NEAR(monitor.RollingAverageFps(5), 25, 0.1f);
}

TEST_F(GraphicsTest, OnlyASlowBattleUnderWayGetsTheToastAndThenNotForAMinute) {
    EXPECT_FALSE(SuggestsWithin(10, 40));
    watch->wavesUnderWay = false;
    EXPECT_FALSE(SuggestsWithin(10, 25));
    watch->wavesUnderWay = true;
    EXPECT_TRUE(SuggestsWithin(1, 25));

    Wait(6.5f);
    EXPECT_TRUE(Shows("GraphicsToast"));
    Gone("GraphicsToast", 1);
    // The 59 s and the 2 s after them straddle the minute of rest.
    EXPECT_FALSE(SuggestsWithin(59, 25));
    EXPECT_TRUE(SuggestsWithin(2, 25));
}

// The suggestion is the battle's: once its waves are over (the battle decided), it folds away at once, however long it
// was to stay, so that nothing of it stands over the result's prompt, and none comes while the waves stay over.
TEST_F(GraphicsTest, TheToastFoldsAwayOnceTheWavesAreOver) {
    ASSERT_TRUE(SuggestsWithin(6, 25));
    Wait(1);
    watch->wavesUnderWay = false;
    Gone("GraphicsToast", 0.5f);
    // 70 s is longer than the minute between suggestions, so only the ended waves can be holding
    // the toast back.
    EXPECT_FALSE(SuggestsWithin(70, 25));
}

TEST_F(GraphicsTest, TheWatchRestsAfterAReturnFromTheBackground) {
    Minimise();
    Restore();
    // The rest is about 30 s: nothing at 29, a toast by 31.
    EXPECT_FALSE(SuggestsWithin(29, 25));
    EXPECT_TRUE(SuggestsWithin(2, 25));
}

TEST_F(GraphicsTest, ALateSwitchToLowKeepsTheToastUpALittleAndEndsTheSuggestions) {
    ASSERT_TRUE(SuggestsWithin(5, 25));
    Wait(6);
    Tap("Quality");
    EXPECT_EQ(BrekGraphicsManager::LoadSavedQuality(), BrekGraphicsManager::Quality::Low);
    // 8.5 s in all, longer than an untouched toast stays, so the tap must have extended it.
    Wait(2.5f);
    EXPECT_TRUE(Shows("GraphicsToast"));
    Gone("GraphicsToast", 1);
    EXPECT_FALSE(SuggestsWithin(70, 10));
}

}  // namespace
}  // namespace game
