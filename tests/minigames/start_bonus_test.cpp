#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/clock.h"
#include "engine/widgets/selectable.h"
#include "minigames/hub/panel_additional_resource.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace game {
namespace {

class StartBonusTest : public support::GameTest {
protected:
    PanelAdditionalResource& Open(float seconds = 5) {
        Play("given level=16 away=0\nads Fill");
        Until("MainMenu");
        Gone("PopupLoading");
        engine::SetTimeScale(1);
        Node* canvas = engine::FindNode("Canvas");
        auto* panel = engine::Instantiate<PanelAdditionalResource>("PanelAdditionalResource", canvas);
        panel->Show(
            "Bonus?", seconds, [this] { ++closed; }, [this] { ++bonus; }, [this] { ++pressed; },
            BrekMiniGame::MINI_STINGFALL);
        return *panel;
    }
    static std::string Timer(PanelAdditionalResource& panel) { return panel.txtTimer->Text(); }

    int closed = 0, bonus = 0, pressed = 0;
};

TEST_F(StartBonusTest, CountsDownTheWholeSecondsAndClosesOnceByItself) {
    PanelAdditionalResource& panel = Open();
    std::string shown;
    Wait(0.5f);  // halfway through each second, away from where float steps round
    for (int i = 0; i < 5; ++i) {
        if (i > 0) Wait(1);
        shown += Timer(panel);
    }
    EXPECT_EQ(shown, "43210");
    EXPECT_EQ(closed, 0);
    Wait(1);
    EXPECT_FALSE(panel.GetNode()->IsActive());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bonus, 0);
}

TEST_F(StartBonusTest, ItsCountHoldsWhileTheAdShowsAndAWatchedAdPaysOnce) {
    PanelAdditionalResource& panel = Open();
    panel.OnClickedWatchAd();
    Until("AdCard");
    Wait(3);  // the count would be near 2 by now
    EXPECT_GT(panel.Count(), 4.5f);
    EXPECT_EQ(closed, 0);
    panel.OnClickedClose();  // both buttons wait for the ad's answer
    panel.OnClickedWatchAd();
    Gone("AdCard", 10);
    Wait(1);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(bonus, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.GetNode()->IsActive());
}

TEST_F(StartBonusTest, AnAdClosedEarlyGivesNothingAndClosesThePanel) {
    PanelAdditionalResource& panel = Open();
    panel.OnClickedWatchAd();
    Until("AdCard");
    Wait(1);
    Tap("CloseAd");
    Gone("AdCard");
    Wait(1);
    EXPECT_EQ(bonus, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(panel.GetNode()->IsActive());
}

// A TV has no touch: the remote starts on the ad, its arrow leads to the skip, and Enter skips before the time-out.
TEST_F(StartBonusTest, OnATvTheRemoteWalksFromTheAdToTheSkip) {
    options.settings.device = platform::DeviceKind::Tv;
    PanelAdditionalResource& panel = Open();
    Frames(1);
    EXPECT_EQ(engine::Selectable::Focused(), panel.btnWatchAd.Get());
    Press(engine::Key::Right);
    EXPECT_EQ(engine::Selectable::Focused(), panel.btnClose.Get());
    Press(engine::Key::Enter);
    Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(panel.GetNode()->IsActive());
}

// The offer's words, the countdown and the two buttons each keep to a band of their own.
TEST_F(StartBonusTest, TheOfferTheCountdownAndTheButtonsDoNotTouch) {
    PanelAdditionalResource& panel = Open();
    Frames(2);
    const auto rect = [&panel](const char* path) { return panel.GetNode()->Find(path)->WorldRect(); };
    EXPECT_FALSE(rect("Panel/Title").Overlaps(rect("Panel/Clock")));
    EXPECT_FALSE(rect("Panel/Clock").Overlaps(rect("Panel/Watch")));
    EXPECT_FALSE(rect("Panel/Clock").Overlaps(rect("Panel/Skip")));
}

}  // namespace
}  // namespace game
