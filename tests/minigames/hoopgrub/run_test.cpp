#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "engine/preferences/preferences.h"
#include "engine/rig/rig.h"
#include "engine/scene/scenes.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "minigames/hoopgrub/agents.h"
#include "minigames/hoopgrub/game_play_controller.h"
#include "minigames/hoopgrub/game_play_screen.h"
#include "minigames/hoopgrub/panels.h"
#include "minigames/hoopgrub/result_popup.h"
#include "minigames/hoopgrub/shell/config_manager.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/into_a_run.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace game::hoopgrub {
namespace {

// The real scene, past the start bonus, the first-time pages and the count-down: a run in play.
class HoopgrubRun : public support::GameTest {
protected:
    GamePlayController& Run() {
        StartIn("HGScene");
        Until("StartBonus/Panel/Skip");
        Tap("StartBonus/Panel/Skip");
        Until("PanelTutorial/Panel/CloseHolder/Close");
        Tap("PanelTutorial/Panel/CloseHolder/Close");
        Gone("PanelStart", 10);
        auto* controller = GamePlayController::Instance();
        EXPECT_TRUE(controller);
        Frames(1);
        EXPECT_EQ(controller->CurrentValue(), State::Running);
        return *controller;
    }
    static GamePlayScreen& Screen() { return *engine::FindNode("GamePlay")->Get<GamePlayScreen>(); }
    // Taps these points of one lap on their marks (the last is 0), by the confirm key, and lets the others pass; gives
    // the run's clock as the lap is graded.
    float Lap(std::initializer_list<int> points) {
        const TurningCircle& circle = *Screen().Circle();
        for (int point : points) {
            Until([&] {
                const bool current = circle.CurrentIndex() == point && (point != 0 || circle.IsLastPoint());
                return current && !circle.Stopped() && circle.Reading() <= TurningCircle::Target(point) + 1;
            });
            Press(engine::Key::Enter);
        }
        Until([&] { return circle.Stopped(); }, 2);
        const float graded = GamePlayController::Instance()->RunningElapsedTime;
        Wait(0.3f);
        return graded;
    }
    float PerfectLap() { return Lap({1, 2, 3, 0}); }
    static void SetFreePlays(int plays) {
        auto user = BrekDataManager::Instance()->GetUserData();
        std::vector<MiniGame> games = user->GetMiniGameData();
        for (MiniGame& game : games) {
            if (game.source == "MINI_HOOPGRUB") game.availablePlayTimes = plays;
        }
        user->UpdateMiniGameData(games);
    }
};

// A pause asked for in the frame of the missed lap keeps the run's end: it goes on to Ending and its result.
TEST_F(HoopgrubRun, APauseInTheFrameOfTheMissStillEndsTheRun) {
    GamePlayController& controller = Run();
    Wait(0.5f);
    controller.OnPlayerFailed();
    controller.OnPause({});
    Frames(2);
    EXPECT_EQ(controller.CurrentValue(), State::Ending);
    EXPECT_EQ(engine::TimeScale(), 1);
    Until("PanelSkip/Skip", 2);
    EXPECT_EQ(controller.CurrentValue(), State::End);
}

// At factor 1 a lap takes four seconds; four perfect laps score 300 each and 600 for the fourth, and the clock counts
// play only: a pause stops it and the ring, and the count-down back leaves both where they stood.
TEST_F(HoopgrubRun, FourPerfectLapsScore1500AndAPauseKeepsTheRingWhereItStood) {
    GamePlayController& controller = Run();
    EXPECT_NEAR(PerfectLap(), 4, 0.1);  // the clock began with play; the tap comes a few frames after the mark
    Wait(0.2f);                         // into the next lap, before its first point
    Tap("PanelScore/Pause");
    Frames(2);
    ASSERT_EQ(controller.CurrentValue(), State::Pause);
    const float angle = Screen().Circle()->Angle(), clock = controller.RunningElapsedTime;
    Tap("PausePopup/Panel/Resume");
    Wait(2.9f);
    EXPECT_EQ(controller.CurrentValue(), State::Pause);  // 3, 2, 1 on real time, the game still stopped
    EXPECT_FLOAT_EQ(Screen().Circle()->Angle(), angle);
    EXPECT_FLOAT_EQ(controller.RunningElapsedTime, clock);
    Wait(0.3f);
    EXPECT_EQ(controller.CurrentValue(), State::Running);
    for (int lap = 0; lap < 3; ++lap) PerfectLap();
    EXPECT_EQ(controller.GetScore(Score::Perfect), 3);
    EXPECT_EQ(controller.GetScore(Score::Unstoppable), 1);
    EXPECT_EQ(controller.TotalPoints(), 1500);
}

// Two Great laps (three hits) around a Good one (two), then a miss: the result counts each grade in its own row, and
// 200 + 100 + 200 points in all.
TEST_F(HoopgrubRun, TheResultCountsEachGradeInItsOwnRowAndTheirTotal) {
    GamePlayController& controller = Run();
    Lap({2, 3, 0});
    Lap({3, 0});
    Lap({1, 2, 0});
    controller.OnPlayerFailed();
    Until("PanelSkip/Skip", 3);
    Tap("PanelSkip/Skip");
    Until("ResultPopup/Panel/Result");
    Wait(3);  // the grades count up, then their total
    for (const auto& [row, shown] :
         {std::pair{"Good", "1"}, {"Great", "2"}, {"Perfect", "0"}, {"Unstoppable", "0"}, {"Total", "500"}}) {
        Expect(std::string("ResultPopup/Panel/Result/") + row + "/Value", shown);
    }
}

// A laps table cut short is logged, and the run still turns, at one plain lap of four seconds, and grades it.
TEST_F(HoopgrubRun, ALapsTableThatCannotBeReadLeavesOnePlainLap) {
    AddContent("tests/minigames/hoopgrub/content");
    GamePlayController& controller = Run();
    EXPECT_NEAR(PerfectLap(), 4, 0.1);
    PerfectLap();
    EXPECT_EQ(controller.GetScore(Score::Perfect), 2);
}

// A pause asked for in the frame whose lap owes the break lap leaves the break lap to come then, not after another
// set of laps.
TEST_F(HoopgrubRun, APauseInTheFrameOfTheBreakLapsRequestKeepsTheBreakLap) {
    GamePlayController& controller = Run();
    for (int lap = 0; lap < controller.TotalLap(); ++lap) controller.CheckUpdateLap(false);
    controller.OnPause({});
    Frames(2);
    EXPECT_EQ(controller.CurrentValue(), State::BreakLap);
    Until("PanelBreakLap/Panel/Time", 1);
}

// The orders in which a player meets the first pages, the minimising, the pause's taps and the count-downs. Each
// ends on the pause's Resume.
class HoopgrubPauseOrders;
struct PauseOrder {
    const char* name;
    std::function<void(HoopgrubPauseOrders&)> play;
    friend void PrintTo(const PauseOrder& order, std::ostream* out) { *out << order.name; }
};

class HoopgrubPauseOrders : public HoopgrubRun, public testing::WithParamInterface<PauseOrder> {
public:
    static bool IsIn(State state) { return GamePlayController::Instance()->CurrentValue() == state; }
    void ClosePages() { Tap("PanelTutorial/Panel/CloseHolder/Close"); }
    void Resume() { Tap("PausePopup/Panel/Body/Resume"); }
    void Away(float seconds) {
        Minimise();
        AdvanceClock(seconds);
        Restore();
    }
    // The pause button tapped every tenth of a second until the pause is open, as an impatient finger does.
    void TapPauseUntilItOpens() {
        Until(
            [&] {
                if (!Shows("PausePopup/Panel/Body/Resume")) Tap("PanelScore/Pause");
                Wait(0.1f);
                return IsIn(State::Pause) && Shows("PausePopup/Panel/Body/Resume");
            },
            10, "the pause");
    }
    // Past the first pages and the count-down, then the pause.
    void PauseInPlay() {
        ClosePages();
        Gone("PanelStart", 10);
        TapPauseUntilItOpens();
    }
};

const PauseOrder kPauseOrders[] = {
    // Play begins on the start's own clock, while "go" still shows: a pause then, and its Resume.
    {"PauseAsPlayBeginsWhileGoStillShows",
     [](HoopgrubPauseOrders& test) {
         test.ClosePages();
         test.Until([] { return HoopgrubPauseOrders::IsIn(State::Running); }, 6, "play");
         test.Tap("PanelScore/Pause");
         test.Frames(2);
         EXPECT_TRUE(UIManager::Instance()->IsShown(ScreenID::PanelStart));
         test.Resume();
     }},
    // Away for 100 s on the first pages, then taps on the pause all through the count-down.
    {"AwayOnThePagesThenPauseTapsThroughTheCountDown",
     [](HoopgrubPauseOrders& test) {
         test.Tap("PanelTutorial/Panel/NextHolder/Next");
         test.Away(100);
         test.ClosePages();
         test.TapPauseUntilItOpens();
         test.Resume();
     }},
    // The pause's own pages, away for 100 s on them, closed.
    {"AwayOnThePausesPages",
     [](HoopgrubPauseOrders& test) {
         test.PauseInPlay();
         test.Tap("PausePopup/Panel/Body/Help");
         test.Until("PanelTutorial/Panel/CloseHolder/Close", 2);
         test.Away(100);
         test.ClosePages();
         test.Resume();
     }},
    // Resumed, then taps on the pause and the minimising during the 3, 2, 1; then paused again.
    {"PauseTapsAndAwayDuringTheResumesCountDown",
     [](HoopgrubPauseOrders& test) {
         test.PauseInPlay();
         test.Resume();
         test.Wait(0.5f);
         test.Tap("PanelScore/Pause");
         test.Away(100);
         test.Tap("PanelScore/Pause");
         test.Until([] { return HoopgrubPauseOrders::IsIn(State::Running); }, 4, "play");
         test.TapPauseUntilItOpens();
         test.Resume();
     }},
    // The quit question asked and declined.
    {"TheQuitQuestionDeclined",
     [](HoopgrubPauseOrders& test) {
         test.PauseInPlay();
         test.Tap("PausePopup/Panel/Home");
         test.Until("PanelConfirmQuit/Panel/No", 2);
         test.Tap("PanelConfirmQuit/Panel/No");
         test.Gone("PanelConfirmQuit", 2);
         test.Resume();
     }},
};

// Whatever the order, the pause's Resume counts 3, 2, 1 into play, the clock runs again, and the next pause's Home
// leads out of the run.
TEST_P(HoopgrubPauseOrders, ResumeBringsPlayBackAndHomeLeadsOut) {
    StartIn("HGScene");
    Until("StartBonus/Panel/Skip");
    Tap("StartBonus/Panel/Skip");
    Until("PanelTutorial/Panel/CloseHolder/Close");
    GetParam().play(*this);
    Until([] { return IsIn(State::Running); }, 4, "play after the resume's count-down");
    EXPECT_EQ(engine::TimeScale(), 1);
    const float clock = GamePlayController::Instance()->RunningElapsedTime;
    Wait(1);
    EXPECT_GT(GamePlayController::Instance()->RunningElapsedTime, clock);
    TapPauseUntilItOpens();
    Tap("PausePopup/Panel/Home");
    Until("PanelConfirmQuit/Panel/Yes", 2);
    Tap("PanelConfirmQuit/Panel/Yes");
    Until("MiniGame", 10);
}

INSTANTIATE_TEST_SUITE_P(Orders, HoopgrubPauseOrders, testing::ValuesIn(kPauseOrders),
                         [](const testing::TestParamInfo<PauseOrder>& order) { return order.param.name; });

// The pause waits in the count-down and the break lap; only a run in play stops.
TEST_F(HoopgrubRun, APauseDoesNothingOutsidePlay) {
    GamePlayController& controller = Run();
    controller.CheckUpdateLap(false);  // the default lap setting's four laps are up: its break lap is owed
    controller.CheckUpdateLap(false);
    controller.CheckUpdateLap(false);
    controller.CheckUpdateLap(false);
    Frames(2);
    ASSERT_EQ(controller.CurrentValue(), State::BreakLap);
    Tap("PanelScore/Pause");
    Frames(2);
    EXPECT_EQ(controller.CurrentValue(), State::BreakLap);
}

// The first lap setting's four laps, each Great (three hits of four), owe its break lap, which wants 8 taps in 3 s.
class HoopgrubBreakLap : public HoopgrubRun {
protected:
    GamePlayController& IntoTheBreakLap() {
        GamePlayController& controller = Run();
        for (int lap = 0; lap < 4; ++lap) Lap({1, 2, 3});
        Until("PanelBreakLap/Panel/Time", 1);
        EXPECT_EQ(controller.CurrentValue(), State::BreakLap);
        EXPECT_EQ(controller.GetScore(Score::Great), 4);
        return controller;
    }
};

// Tapped through in time, the break lap counts the last lap's grade once more, and the next lap setting's laps go on.
TEST_F(HoopgrubBreakLap, APassedOneCountsTheLastGradeOnceMore) {
    GamePlayController& controller = IntoTheBreakLap();
    for (int tap = 0; tap < 8; ++tap) {
        Wait(0.2f);
        Press(engine::Key::Enter);
    }
    Wait(1);
    EXPECT_EQ(controller.CurrentValue(), State::Running);
    EXPECT_EQ(controller.GetScore(Score::Great), 5);
    EXPECT_EQ(controller.TotalPoints(), 1000);
    Lap({1, 2});
    EXPECT_EQ(controller.GetScore(Score::Good), 1);
    EXPECT_EQ(controller.TotalPoints(), 1100);
}

// Left untapped, it ends the run on a Miss and pays nothing more.
TEST_F(HoopgrubBreakLap, AFailedOneEndsTheRunPayingNothingMore) {
    GamePlayController& controller = IntoTheBreakLap();
    Wait(3.5f);
    EXPECT_NE(controller.CurrentValue(), State::Running);
    EXPECT_NE(controller.CurrentValue(), State::BreakLap);
    EXPECT_EQ(controller.GetScore(Score::Great), 4);
    EXPECT_EQ(controller.TotalPoints(), 800);
}

// The ring a tap leaves plays out while the game stands still: the pause button's has faded by the time the pause
// has opened, rather than hang over it until play goes on.
TEST_F(HoopgrubRun, ATapsRingFadesWhileTheGameIsPaused) {
    Run();
    Tap("PanelScore/Pause");
    Until("PausePopup/Panel/Resume");
    Wait(0.6f);
    ASSERT_EQ(engine::TimeScale(), 0);
    int rings = 0;
    for (Node* ring : engine::FindNode("TapEffects")->Children()) {
        auto* rig = ring->Get<engine::Rig>();
        if (!ring->IsActive() || !rig || !rig->Current()) continue;
        ++rings;
        EXPECT_GE(rig->Current()->trackTime, rig->ClipDuration("Idle"));
    }
    EXPECT_GE(rings, 1);
}

// The pause's switches keep the main game's keys: music off stores 0, and vibration, never saved, starts on.
TEST_F(HoopgrubRun, ThePauseSwitchesKeepTheMainGamesKeys) {
    BeforeEachStart([] { engine::Preferences::DeleteKey(BrekConstant::KEY_SAVE_VIBRATE); });
    Run();
    Tap("PanelScore/Pause");
    Until("PausePopup/Panel/Music");
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE), 1);
    Tap("PausePopup/Panel/Music");
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_MUSIC), 0);
    EXPECT_TRUE(AudioManager::Instance()->IsMuteMusic());
    Tap("PausePopup/Panel/Vibrate");
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE), 0);
    Tap("PausePopup/Panel/Music");
    EXPECT_EQ(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_MUSIC), 1);
    EXPECT_FALSE(AudioManager::Instance()->IsMuteMusic());
}

// Back home from the pause, which nothing in a run asks for: time runs again, the run rests, its panels go, and the
// shell's main menu, a way through, starts a new run on the scene's controller 0.05 s later.
TEST_F(HoopgrubRun, BackHomeFromThePauseRestsTheRunAndTheShellsMainMenuStartsANewOne) {
    GamePlayController& controller = Run();
    Tap("PanelScore/Pause");
    Until("PausePopup/Panel/Resume");
    controller.OnBackHome();
    Frames(2);
    EXPECT_EQ(controller.CurrentValue(), State::Idle);
    EXPECT_EQ(engine::TimeScale(), 1);
    const UIManager& panels = *UIManager::Instance();
    EXPECT_FALSE(panels.IsShown(ScreenID::PausePopup));
    EXPECT_FALSE(panels.IsShown(ScreenID::GamePlay));
    EXPECT_FALSE(panels.IsShown(ScreenID::PanelScore));
    EXPECT_TRUE(panels.IsShown(ScreenID::MainMenu));
    Wait(0.1f);
    EXPECT_EQ(controller.CurrentValue(), State::Prepare);
    EXPECT_TRUE(engine::IsSceneLoaded("HGScene"));
    Until("StartBonus/Panel/Skip", 2);
    Gone("MainMenu", 2);
}

// Play again is offered, and starts a run, only while this run's report has left a free play.
TEST_F(HoopgrubRun, PlayAgainWaitsForTheReportAndAFreePlay) {
    GamePlayController& controller = Run();
    controller.OnPlayerFailed();
    Until("PanelSkip/Skip", 3);
    Tap("PanelSkip/Skip");
    Until("ResultPopup/Panel/Result");
    auto* result = engine::FindNode("ResultPopup")->Get<ResultPopup>();
    Until([&] { return result->CanPlayAgain() || !result->btnPlayAgain->GetNode()->IsActive(); }, 3);
    SetFreePlays(0);
    Frames(2);
    EXPECT_FALSE(result->btnPlayAgain->GetNode()->IsActive());
    result->OnClickedPlayAgain();
    Frames(2);
    EXPECT_NE(controller.CurrentValue(), State::Prepare);
    SetFreePlays(1);
    Until("ResultPopup/Panel/PlayAgain", 2);
    Tap("ResultPopup/Panel/PlayAgain");
    Frames(2);
    EXPECT_EQ(controller.CurrentValue(), State::Prepare);
    Gone("ResultPopup", 1);
}

// A chosen music item is heard in the shop; the runs, the first and one played again, go to the game's own tune.
TEST_F(HoopgrubRun, EveryRunPlaysTheGamesOwnTuneWhicheverMusicIsChosen) {
    StartIn("HGScene");
    Frames(2);
    const InventoryItemData bamboo{401, ItemType::Music, "Bamboo", "img_music_GameplayBamboo", "GameplayBamboo"};
    ProfileManager::Instance()->UpdateDictOwnedItem(bamboo.itemType, bamboo);
    ProfileManager::Instance()->updateItemInventorySelected(bamboo);
    const auto playing = [](AudioName name) { return AudioManager::Instance()->IsPlayedMusicTrack(int(name)); };
    Until("StartBonus/Panel/Skip");
    Wait(0.5f);
    EXPECT_TRUE(playing(AudioName::GameplayDefault));
    Tap("StartBonus/Panel/Skip");
    Until("PanelTutorial/Panel/CloseHolder/Close");
    Tap("PanelTutorial/Panel/CloseHolder/Close");
    Gone("PanelStart", 10);
    GamePlayController::Instance()->OnPlayerFailed();
    Until("PanelSkip/Skip", 3);
    Tap("PanelSkip/Skip");
    auto* result = engine::FindNode("ResultPopup")->Get<ResultPopup>();
    SetFreePlays(3);
    Until([&] { return result->CanPlayAgain(); }, 3);
    ASSERT_TRUE(playing(AudioName::GameLose));
    Until("ResultPopup/Panel/PlayAgain", 2);
    Tap("ResultPopup/Panel/PlayAgain");
    Wait(1.5f);  // the losing music fades out first
    EXPECT_TRUE(playing(AudioName::GameplayDefault));
    EXPECT_FALSE(playing(AudioName::GameplayBamboo));
}

// The three mission rows slide in one after another to x 616 of their strip, beside the grades, inside the panel.
TEST_F(HoopgrubRun, TheMissionRowsSlideInOneByOneToTheirPlaceBesideTheGrades) {
    Play(FromTheMenuPastTheStartBonus("level=31 genes=0 away=0", "MINI_HOOPGRUB") +
         "until PanelTutorial/Panel/CloseHolder/Close\ntap PanelTutorial/Panel/CloseHolder/Close\ngone PanelStart 10");
    GamePlayController::Instance()->OnPlayerFailed();
    Until("PanelSkip/Skip", 3);
    Tap("PanelSkip/Skip");
    Until("ResultPopup/Panel/Missions/Row1", 3);
    Node* row1 = engine::FindNode("ResultPopup/Panel/Missions/Row1");
    Node* row3 = engine::FindNode("ResultPopup/Panel/Missions/Row3");
    Frames(2);
    EXPECT_GT(row3->AnchoredPosition().x, 616);  // the last still waits for the others
    Wait(0.5f);
    const base::Rect panel = engine::FindNode("ResultPopup/Panel")->WorldRect();
    const base::Rect grades = engine::FindNode("ResultPopup/Panel/Result")->WorldRect();
    for (const char* name : {"Row1", "Row2", "Row3"}) {
        Node* row = engine::FindNode(std::string("ResultPopup/Panel/Missions/") + name);
        EXPECT_EQ(row->AnchoredPosition().x, 616) << name;
        const base::Rect placed = row->WorldRect();
        EXPECT_GT(placed.min.x, grades.max.x) << name;
        EXPECT_LT(placed.max.x, panel.max.x) << name;
    }
    EXPECT_TRUE(row1->IsActive());
}

// The thrower acts out the grades: a throw after a counted grade, the bad throw and the tears after the miss, and
// all back at rest, the ball in hand, with the next run.
TEST_F(HoopgrubRun, TheAgentsThrowCryAndComeBackWithTheNextRun) {
    GamePlayController& controller = Run();
    auto* thrower = controller.player->Get<minigame::AgentAnimation>();
    auto* ball = controller.ball.Get();
    controller.OnPlayerScore();
    Frames(2);
    EXPECT_EQ(thrower->CurrentAnimation(), "ThrowScore");
    controller.OnPlayerScore();  // again while it throws: the throw ends at its own time
    Wait(0.6f);
    EXPECT_EQ(thrower->CurrentAnimation(), "Idle");
    controller.OnPlayerFailed();
    Frames(2);
    EXPECT_EQ(thrower->CurrentAnimation(), "ThrowFail");
    Wait(1.8f);
    EXPECT_EQ(thrower->CurrentAnimation(), "Cry");
    EXPECT_FALSE(ball->GetNode()->IsActiveSelf());
    GamePlayController::StartGame();
    Frames(2);
    EXPECT_EQ(thrower->CurrentAnimation(), "Idle");
    EXPECT_TRUE(ball->GetNode()->IsActiveSelf());
}

// A throw lasts its own time on the game's clock whatever the speed of its clip: the ball's, played twice as fast on
// a quick lap, still drops through the hoop for 1.5 s before it is back in hand.
TEST_F(HoopgrubRun, AThrowLastsItsTimeWhateverTheSpeedOfItsClip) {
    GamePlayController& controller = Run();
    auto* ball = controller.ball->Get<minigame::AgentAnimation>();
    controller.ball->SetAnimSpeed(2);
    controller.OnPlayerScore();
    Frames(2);
    EXPECT_EQ(ball->CurrentAnimation(), "ThrowScore");
    Wait(1.2f);  // the clip has ended
    EXPECT_EQ(ball->CurrentAnimation(), "ThrowScore");
    Wait(0.4f);
    EXPECT_EQ(ball->CurrentAnimation(), "Idle");
}

// On a TV the result is left by its own Home, which has the focus.
TEST_F(HoopgrubRun, OnATvTheResultShowsAndFocusesHome) {
    options.settings.device = platform::DeviceKind::Tv;
    StartIn("HGScene");
    Frames(3);
    UIManager::Instance()->ShowPanel(ScreenID::ResultPopup, ResultPopupProperties{10, 1, 0, 0, 0});
    Frames(2);
    auto* result = engine::FindNode("ResultPopup")->Get<ResultPopup>();
    EXPECT_TRUE(result->btnHome->GetNode()->IsActive());
    EXPECT_EQ(engine::Selectable::Focused(), result->btnHome.Get());
}

// On a TV the remote's start key presses the pause button of the head-up display.
TEST_F(HoopgrubRun, OnATvTheRemotesStartKeyPauses) {
    options.settings.device = platform::DeviceKind::Tv;
    StartIn("HGScene");
    Until("PanelTutorial/Panel/NextHolder/Next", 10);  // the start bonus has run out
    Press(engine::Key::Escape);
    auto* controller = GamePlayController::Instance();
    Until([&] { return controller->CurrentValue() == State::Running; }, 6);
    Press(engine::Key::PadStart);
    Frames(2);
    EXPECT_EQ(controller->CurrentValue(), State::Pause);
}

// The court wears what the inventory has chosen: the thrower's outfit, the ball and the backdrop.
TEST_F(HoopgrubRun, TheCourtWearsTheChosenOutfitBallAndBackdrop) {
    StartIn("HGScene");
    Frames(2);
    ProfileController& profile = ProfileManager::Instance()->Controller();
    for (const InventoryItemData& item :
         {InventoryItemData{101, ItemType::OutFit, "Cool", "img_outfit_cool", "Cool"},
          InventoryItemData{201, ItemType::Ball, "Pea", "img_ball_pea", "Pea"},
          InventoryItemData{301, ItemType::Background, "Space", "img_bg_Space", "Space"}}) {
        profile.UpdateDictItemData(item.itemType, item);
        profile.updateItemInventorySelected(item);
    }
    engine::FindNode("Services")->Get<MainMenuManager>()->DressTheCourt();  // as the scene's start does
    Frames(1);
    auto* controller = GamePlayController::Instance();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->player->Get<engine::Rig>()->Skin(), "Cool");
    EXPECT_EQ(controller->ball->Get<engine::Rig>()->Skin(), "Pea");
    EXPECT_EQ(engine::FindNode("Court/Backdrop")->Get<engine::Image>()->picture.Name(), "hg_bg_Space");
}

// The thrower takes an outfit the inventory applies: "default" in any case is the basic one, which dresses up for the
// Tet season; the ball takes its own kind only.
TEST_F(HoopgrubRun, TheThrowerWearsTheAppliedOutfitAndTheBasicOneDressesUpForTet) {
    StartIn("HGScene");
    Frames(2);
    GamePlayController& controller = *GamePlayController::Instance();
    const engine::Rig& thrower = *controller.player->Get<engine::Rig>();
    const engine::Rig& ball = *controller.ball->Get<engine::Rig>();
    const auto apply = [](HoopgrubItemType kind, const char* skin) {
        engine::SendMessage(MessageType::OnApplyActiveItem, ActiveItem{kind, skin});
    };
    apply(HoopgrubItemType::OutFit, "Cool");
    EXPECT_EQ(thrower.Skin(), "Cool");
    apply(HoopgrubItemType::OutFit, "DEFAULT");
    EXPECT_EQ(thrower.Skin(), "Basic");
    apply(HoopgrubItemType::Ball, "Pea");
    EXPECT_EQ(ball.Skin(), "Pea");
    EXPECT_EQ(thrower.Skin(), "Basic");
    ConfigManager::Instance()->ConfigEvents().LoadFromAPI({{.Id = 2,
                                                            .type = "TET",
                                                            .StartDate = "2000-01-01 00:00:00",
                                                            .EndDate = "2100-01-01 00:00:00",
                                                            .InUse = true}});
    apply(HoopgrubItemType::OutFit, "default");
    EXPECT_EQ(thrower.Skin(), "Tet");
}

// What the inventory chose is still worn when the scene is loaded again and after the game is restarted, also when
// the items were saved under names that their table rows have since changed.
TEST_F(HoopgrubRun, TheChosenItemsOutliveTheSceneAndARestart) {
    const InventoryItemData chosen[] = {{101, ItemType::OutFit, "Cool", "img_outfit_cool", "Cool"},
                                        {201, ItemType::Ball, "HG_ITEM_PEA", "img_ball_pea", "Pea"},
                                        {301, ItemType::Background, "Beach", "img_bg_Beach", "Beach"},
                                        {401, ItemType::Music, "Bamboo", "img_music_GameplayBamboo", "GameplayBamboo"}};
    const auto expectChosen = [&](std::string_view when) {
        ASSERT_TRUE(ProfileManager::Instance()) << when;
        for (const InventoryItemData& item : chosen) {
            EXPECT_EQ(EquippedSkin(item.itemType), item.skinName) << when;
        }
    };
    StartIn("HGScene");
    Frames(2);
    for (const InventoryItemData& item : chosen) {
        ProfileManager::Instance()->UpdateDictOwnedItem(item.itemType, item);
        ProfileManager::Instance()->updateItemInventorySelected(item);
    }
    expectChosen("in the scene");
    engine::LoadScene("HGScene");
    Frames(3);
    expectChosen("with the scene loaded again");
    Quit();
    StartIn("HGScene");
    Frames(3);
    expectChosen("after a restart");
}

// The high-score sheet shows what is stored of the last run and the bests, however it is opened.
TEST_F(HoopgrubRun, TheHighScoreSheetShowsTheStoredRunAlsoWhenOpenedWithoutARecord) {
    BeforeEachStart([] {
        engine::Preferences::SetString(
            PrefKey::CachedScore,
            R"({"surviveTime":75.5,"good":3,"great":2,"perfect":1,"unstoppable":1,"lastScore":1600})");
        engine::Preferences::SetInt(PrefKey::BestScore, 2100);
        engine::Preferences::SetFloat(PrefKey::BestTime, 130);
    });
    StartIn("HGScene");
    Frames(2);
    UIManager::Instance()->ShowPanel("PanelHighScore");
    Until("PanelHighScore/Content/Back", 1);
    for (const auto& [row, shown] : {std::pair{"Time", "01:15"},
                                     {"BestTime", "02:10"},
                                     {"Good", "3"},
                                     {"Great", "2"},
                                     {"Perfect", "1"},
                                     {"Unstoppable", "1"},
                                     {"Score", "1600"},
                                     {"BestScore", "2100"}}) {
        Expect(std::string("PanelHighScore/Content/") + row + "/Value", shown);
    }
}

// A typed name is shown as it was typed, never read as the sheet's own colour tags.
TEST_F(HoopgrubRun, TheHighScoreSheetShowsTheNicknameAsTyped) {
    BeforeEachStart([] { engine::Preferences::SetString(PrefKey::NickName, "<color=red>Ann"); });
    StartIn("HGScene");
    Frames(2);
    UIManager::Instance()->ShowPanel("PanelHighScore", 0);  // the sheet is filled as it is given its properties
    Frames(2);
    engine::Label& nick = *engine::FindNode("PanelHighScore")->Get<PanelHighScore>()->txtNickName;
    EXPECT_NE(nick.ShownText().find("<color=red>Ann"), std::string::npos) << nick.ShownText();
    EXPECT_EQ(nick.ShownText().find("{0}"), std::string::npos);
}

}  // namespace
}  // namespace game::hoopgrub
