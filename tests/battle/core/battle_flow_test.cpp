/*
 * Plays whole battles from short JSON wave lists and checks how they start, run, pause, end and
 * are reported. A test starts a battle, or opens its scene and starts the play itself when
 * something must happen in between; it then deploys towers and spawns pests, lets time pass and
 * reads the result from the battle's managers. Most battles run with the fixture's default
 * settings, while the last group turns offline mode off and talks to a test backend that holds
 * prepared answers and the requests it received.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "battle/bosses/boss_statistic.h"
#include "battle/core/boss_flow/boss_manager.h"
#include "battle/core/bounty/elite_bounty_presenter.h"
#include "battle/core/feedback/damage_number_utility.h"
#include "battle/core/logic/difficulty/dda_runtime_state.h"
#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/core/pool.h"
#include "battle/core/preview/enemies_view_manager.h"
#include "battle/core/preview/enemy_preview_view.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/predator/predator_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/player/level_map_info.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "core/units/enemy.h"
#include "engine/render/screen.h"
#include "engine/widgets/slider.h"
#include "offline/logic/elite_bounty.h"
#include "play/temporary_folder.h"
#include "store/user/endgame_history_store.h"
#include "store/user/offline_event_queue.h"
#include "support/battle_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

// Its screenshots, which prove that every picture of the scene draws, go to a folder that goes with the test.
class BattleFlow : public support::BattleTest {
protected:
    std::filesystem::path PicturePath(std::string_view name) const { return pictures.Path() / name; }

    play::TemporaryFolder pictures;
};

// Wave lists count lanes from 1 and cells count them from 0, so lane 3 here is the row y = 2 where
// the tower is put.
constexpr char kOneAphid[] = R"({
    "startPollen": 150, "timeCountDownFirstWave": 3, "timeBetweenWave": 2,
    "enemyWaves": [["APHID; lane 3"]]
})";

TEST_F(BattleFlow, OneLaneIsFoughtAndWon) {
    StartBattle(kOneAphid);
    // Five lanes of nine cells.
    EXPECT_EQ(engine::FindComponents<MapGroundItem>().size(), 45u);
    EXPECT_EQ(Battle().GetPredatorRemaining(), 5);
    EXPECT_EQ(Pollen(), 150);
    Deploy("TOWER_CATERPILLAR", 0, 2);

    Wait(2.5f);
    EXPECT_TRUE(Enemies().empty());
    Until("WaveStatus", 2);
    ASSERT_EQ(Enemies().size(), 1u);
    const EnemyRef aphid = Enemies().front();

    // Also stops if the battle is decided first. The check that follows then proves that the win
    // comes some time after the last pest's end and not together with it.
    Until([&] { return IsGone(aphid) || Result() != Outcome::Undecided; }, 60, "the aphid's end");
    EXPECT_EQ(Result(), Outcome::Undecided);
    Until([] { return Result() == Outcome::Won; }, 5, "the win");
    EXPECT_TRUE(Battle().IsDontLostAnyPredator());
    EXPECT_EQ(engine::TimeScale(), 0);
}

TEST_F(BattleFlow, TheBarFollowsTheWavesAndStopsAtTheEnd) {
    StartBattle(R"({"timeCountDownFirstWave": 0, "timeBetweenWave": 5, "enemyWaves": [["APHID"], ["APHID"]]})");
    const engine::Slider& bar = *engine::FindNodeWithTag("ProgressBar")->Get<engine::Slider>();
    Wait(6);
    // Two waves of 5 s make 10 s, so the bar stands at 6 / 10 after 6 s, in the second wave.
    EXPECT_NEAR(bar.Value(), 0.6f, 0.02f);
    EXPECT_EQ(engine::FindNodeWithTag("WaveText")->Scale(), Vec2(1));
    Expect("Wave", Tr("WAVE") + " 2");

    BrekEndGameManager::Instance()->ShowDefeatStatus();
    // Time is set running by hand, so the bar must stand still of itself. Had it gone on, it would
    // reach 0.8 after these two seconds.
    engine::SetTimeScale(1);
    Wait(2);
    EXPECT_NEAR(bar.Value(), 0.6f, 0.02f);
}

TEST_F(BattleFlow, APlantTakesTheFirstPestAndTheNextLosesTheBattle) {
    StartBattle();
    const EnemyRef first = Spawn("ENEMY_APHID", 0.5f, 1);
    Until([&] { return IsGone(first); });
    Wait(12);
    EXPECT_EQ(Battle().GetPredatorRemaining(), 4);
    EXPECT_EQ(Result(), Outcome::Undecided);

    // Same lane as before: its plant is spent, so this pest gets through.
    Spawn("ENEMY_APHID", 0, 1);
    Until([] { return Result() == Outcome::Lost; });
    // A win that comes after the defeat must not overturn it.
    BrekEndGameManager::Instance()->ShowWinStatus();
    EXPECT_EQ(Result(), Outcome::Lost);
}

TEST_F(BattleFlow, PollenFallsFromTheSkyAndATapCollectsIt) {
    StartBattle(R"({"startPollen": 100, "isDropPollen": true, "timeToDropPollen": 9})");
    Until([] { return BrekPool::Instance()->GetRandomPollen() != nullptr; }, 10);
    Wait(7);
    TapWorld(BrekPool::Instance()->GetRandomPollen()->Position());
    Wait(1);
    EXPECT_EQ(Pollen(), 135);
}

TEST_F(BattleFlow, DoubleSpeedDoublesTheBattleAndAPauseStopsIt) {
    StartBattle();
    const EnemyRef aphid = Spawn("ENEMY_APHID", 9, 2);
    // Pests walk towards smaller x, so the distance is the old position minus the new one.
    const auto walkedIn = [&](float seconds) {
        const float from = aphid->GetNode()->Position().x;
        Wait(seconds);
        return from - aphid->GetNode()->Position().x;
    };
    Wait(2);
    const float usual = walkedIn(3);
    ASSERT_GT(usual, 0);

    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED, 2);
    Battle().OnX2Speed();
    // The margin is a tenth of the expected distance: if 1 is usual, anything from 1.8 to 2.2
    // passes.
    EXPECT_NEAR(walkedIn(3), 2 * usual, usual / 5);

    engine::SetTimeScale(0);
    Frames();
    const int played = Battle().GetTimePlaySeconds();
    EXPECT_EQ(walkedIn(3), 0);
    EXPECT_EQ(Battle().GetTimePlaySeconds(), played);

    // The battle before was left at time scale 0, and the new one must not inherit it.
    StartBattle();
    EXPECT_EQ(engine::TimeScale(), 1);
}

TEST_F(BattleFlow, LeavingQueuesOneHistory) {
    StartBattle(kOneAphid);
    Deploy("TOWER_CATERPILLAR", 0, 0);
    Wait(6);
    EXPECT_EQ(EndgameHistoryStore::Count(), 1);
    std::string last;
    // The logger holds a reference to the local `last`, so it has to be cleared again before this
    // test returns.
    EndgameHistoryCollector::PayloadLogger() = [&last](const std::string& json) { last = json; };

    // Leaving moves the history out of its store and into the event queue, where the very text
    // that was logged must be found exactly once.
    Battle().SendLeaveGameData();
    EndgameHistoryCollector::PayloadLogger() = nullptr;

    EXPECT_EQ(EndgameHistoryStore::Count(), 0);
    const auto queued = OfflineEventQueue::ReadBatch();
    EXPECT_EQ(std::ranges::count(queued, last, &EventQueueRow::EventPayload), 1);
    const auto history = base::FromJsonText<EndgameHistoryPayload>(last);
    EXPECT_EQ(history.status, "LEAVE_MATCH");
    EXPECT_EQ(history.timePlay, 6);
    EXPECT_EQ(history.predatorRemaining, 5);
    EXPECT_EQ(history.towers.at(0).remainingAmount, 1);
    EXPECT_EQ(history.enemies.at(0).amountSetup, 1);
    EXPECT_NE(last.find(R"("towerStatus":null)"), std::string::npos);  // it was never in the loadout

    // Until its scene has gone, the battle left writes no more of its history, which would be queued again.
    Wait(6);
    EXPECT_EQ(EndgameHistoryStore::Count(), 0);

    // The manager goes with its scene, so its instance reads null only after another scene has
    // taken over.
    engine::LoadScene("Stage");
    Frames(2);
    EXPECT_EQ(BrekGamePlayManager::Instance(), nullptr);
}

TEST_F(BattleFlow, ThePreviewKeepsToOpenLanesAndGoesWhenTheBattleStarts) {
    level = 8;
    OpenBattleScene(R"({"blockedLane1": true, "blockedLane5": true,
        "enemyWaves": [["APHID, MOTH, APHID; lane 3"]]})");
    BrekEnemiesViewManager::Instance()->StartCreatEnemy();
    Until([] { return BrekEnemiesViewManager::Instance()->creatEnemy; });
    Wait(1);
    Shot(PicturePath("battle_preview.png"));

    const auto figures = engine::FindComponents<BrekEnemyPreviewView>();
    EXPECT_EQ(figures.size(), 12u);
    for (const auto* figure : figures) {
        // Lane 3 lies at y = 2. One either way reaches from 1 to 3, which are the three open
        // lanes, so no figure may stand in a blocked one.
        EXPECT_NEAR(figure->GetNode()->Position().y, 2, 1);
        EXPECT_TRUE(figure->GetNode()->Name().starts_with("EnemyPreview_ENEMY_")) << figure->GetNode()->Name();
    }

    Battle().StartGamePlay();
    // Checked without a frame in between: the figures must be gone when StartGamePlay returns.
    EXPECT_TRUE(engine::FindComponents<BrekEnemyPreviewView>().empty());
}

TEST_F(BattleFlow, EveryStageDrawsItsGardenWithAFightInIt) {
    const std::pair<int, const char*> stages[] = {
        {10, R"({"enemyFromSettings": [{"position": [7, 4], "enemy": "ENEMY_FIRE_ANT_HIVE"}]})"},
        {30, R"({"blockedLane1": true, "blockedLane5": true})"},
        {60, R"({"blockedLane1": true, "blockedLane2": true, "blockedLane4": true, "blockedLane5": true})"},
        {90, "{}"},
    };
    std::set<std::string> music;
    for (const auto& [number, waveList] : stages) {
        level = number;
        // The first two stages keep the screen as it is; level 60 is drawn at 4:3 and level 90 on
        // a very wide screen.
        if (number > 30) engine::Screen::SetPixelSize(number == 60 ? 1024 : 2560, number == 60 ? 768 : 1080);
        StartBattle(waveList);
        music.insert(Battle().GetCurrentBGM());
        Deploy("TOWER_MILKWEED", 0, 2);
        Deploy("TOWER_CATERPILLAR", 1, 2);
        Deploy("TOWER_SHIELD_BUG", 4, 2);
        const EnemyRef pest = Spawn("ENEMY_FIRE_ANT", 6, 2);
        // The fire ant is already out, so of the two pests only the aphid spawns with the elite
        // state armed.
        EliteRuntimeState::Session().Arm(1, 1);
        DdaRuntimeState::Session().CurrentWaveIndex = 1;
        Spawn("ENEMY_APHID", 9, 2);
        BrekEliteBountyPresenter::Instance()->PresentFlower(EliteBountyResult::Flower(1), {3, 1});
        Wait(6);
        // The popups come after the long wait and 0.2 s before the picture, so that they are still
        // fresh in it.
        for (const bool isCritical : {false, true}) {
            BrekDamageNumberUtility::SpawnPopup(BrekDamageNumberUtility::kEnemyTemplate, {isCritical ? 6 : 4, 2.6f},
                                                "- 24", nullptr, isCritical, 1);
        }
        if (number == 10) Battle().TurnOnMapHighlight();
        Wait(0.2f);
        Shot(PicturePath(fmt::format("battle_level{}.png", number)));
        EXPECT_LT(pest->Data()->hp, pest->HpDefault);
    }
    // A set drops duplicates, so four entries mean that no two stages share a track.
    EXPECT_EQ(music.size(), 4u);
}

TEST_F(BattleFlow, ABossLevelRunsNoWavesAndIsWonOnceTheBossHasFallen) {
    AddContent("tests/battle/core/content");
    level = 25;
    for (const auto [isFirstWin, deathSeconds] : {std::pair{false, 7.0f}, {true, 2.5f}}) {
        StartBattle(R"({"isLevelBoss": true, "bossWave": {"boss": "StandInBoss"}, "timeCountDownFirstWave": 0,
                        "enemyWaves": [["APHID; lane 3"]]})");
        const auto detail = std::make_shared<LevelDetail>(LevelDetail{.levelId = level});
        // A second mission with its task to complete makes this a first win, which must come 2.5 s
        // after the boss's death instead of 7 s.
        if (isFirstWin) detail->missions = {{}, {.taskToComplete = true}};
        BrekDataManager::Instance()->GetBrekLevelMapInfo()->UpdateLevelMapInfo({detail});

        Wait(5.5f);
        EXPECT_FALSE(Shows("WaveStatus"));
        Until("WaveStatus", 2);
        Gone("WaveStatus", 3);
        EXPECT_TRUE(Enemies().empty());

        // The death is announced by hand, with no fight. The win is then pinned to 0.2 s either
        // side of its time: at 7 s, undecided after 6.8 and won after 7.2.
        BrekBossManager::Instance()->Boss()->OnDie.Raise();
        Wait(deathSeconds - 0.2f);
        EXPECT_EQ(Result(), Outcome::Undecided);
        Wait(0.4f);
        EXPECT_EQ(Result(), Outcome::Won);
    }
}

TEST_F(BattleFlow, LosingTheScreenPausesUnlessAnAdIsOpenOrTheBattleIsOver) {
    AddContent("tests/battle/core/content");
    // Starts a new battle for each case, since the arranged state has to be in place before the
    // window is minimised, and looks for the popup a second after it is back.
    const auto pausesAfter = [this](const Action& arrange) {
        StartBattle();
        arrange();
        Minimise();
        Restore();
        Wait(1);
        return Shows("PopupPauseGame");
    };
    EXPECT_TRUE(pausesAfter([] {}));
    EXPECT_FALSE(pausesAfter([] { Battle().isShowAds = true; }));
    EXPECT_FALSE(pausesAfter([] { BrekEndGameManager::Instance()->ShowWinStatus(); }));
}

TEST_F(BattleFlow, TutorialsHearOfTheStart) {
    OpenBattleScene();
    int heard = 0;
    // Subscribed between opening the scene and starting the play, as the event is raised within
    // StartGamePlay itself.
    TutorialEventBus::Subscribe(TutorialEventType::GameplayStarted, this, [&heard](const std::any&) { ++heard; });
    Battle().StartGamePlay();
    EXPECT_EQ(heard, 1);
}

TEST_F(BattleFlow, TheDebugToolbarNeedsItsFlag) {
    StartBattle(R"({"startPollen": 0})");
    EXPECT_FALSE(Shows("AddPollen"));
    // Set while the battle is running: the toolbar has to appear without a restart.
    BrekDataManager::Instance()->SetFeatureFlags(
        std::make_shared<FeatureFlags>(FeatureFlags{.displayGamePlayBottomToolbar = true}));
    Until("AddPollen");
    Tap("AddPollen");
    EXPECT_EQ(Pollen(), 50000);
}

// Battles that report to a backend, with a record of every start that is sent again. Members are
// initialised before the constructor's body runs, so the backend is attached and `resends` exists
// by the time the log listener is added.
class OnlineBattle : public support::BattleTest {
protected:
    static constexpr char kStart[] = "/brek/game-play/start-game";

    OnlineBattle() {
        options.settings.offlineMode = false;
        base::OnLogLine().Subscribe(this, [this](base::LogLevel level, std::string_view line) {
            if (level == base::LogLevel::Error && line.find("Resend Start Game") != line.npos)
                resends.emplace_back(line);
        });
    }
    // The listener captures this fixture and must not outlive it.
    ~OnlineBattle() override { base::OnLogLine().Unsubscribe(this); }

    support::TestBackend& backend = support::TestBackend::Attach(*this);
    std::vector<std::string> resends;  // the error lines that tell of the start sent again
};

TEST_F(OnlineBattle, TheStartIsSentOnceMoreAndItsIdNamesTheBattleThatIsLeft) {
    // The first request gets no answer and the second succeeds, so the id 77 and the energy of 4
    // can only come from the resend.
    backend.Answer(kStart, {{.drop = true}, {.body = R"({"gameplayHistoryId": 77, "userProperty": {"energy": 4}})"}});
    loadout = {"TOWER_CATERPILLAR"};
    StartBattle();
    Wait(5);
    ASSERT_EQ(backend.Received(kStart).size(), 2u);
    EXPECT_THAT(resends, testing::ElementsAre("Send start game time out - Resend Start Game !!!!"));
    // Index 1 is the resend, which must carry the loadout too. With no power-ups chosen, their key
    // is left out altogether.
    const base::Json request = backend.Received(kStart)[1].Json();
    EXPECT_EQ(base::JsonText(request.at("towerCodes")), R"(["TOWER_CATERPILLAR"])");
    EXPECT_FALSE(request.as_object().contains("powerupCodes"));
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Energy(), 4);
    EXPECT_EQ(EndgameHistoryStore::Count(), 0);

    Battle().SendLeaveGameData();
    Wait(1);
    EXPECT_EQ(backend.Received("/brek/game-play/leave-match").at(0).Json().at("gameplayHistoryId"), 77);
}

TEST_F(OnlineBattle, AStartThatKeepsFailingIsNotSentAThirdTimeNorAfterLeaving) {
    // The answer takes a second, which leaves time to quit the battle below before it arrives.
    backend.Answer(kStart, {{.status = 500, .body = R"({"status": 500, "error": "no seats"})", .delay = 1}});
    StartBattle();
    Wait(10);
    EXPECT_EQ(backend.Received(kStart).size(), 2u);
    EXPECT_THAT(resends, testing::ElementsAre("Send start game error - Resend Start Game - no seats"));

    StartBattle();
    // Leaves before the delayed failure comes back. That failure must not set off a resend, so the
    // total is the two starts from before plus this one.
    engine::LoadScene("Stage");
    Wait(10);
    EXPECT_EQ(backend.Received(kStart).size(), 3u);
}

}  // namespace
}  // namespace game
