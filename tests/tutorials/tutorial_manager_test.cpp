#include <gtest/gtest.h>

#include <map>

#include "battle/core/game_play_manager.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/hud/game_play_top_view.h"
#include "core/tutorials/battle/tutorial_v2_manager.h"
#include "core/tutorials/logic/tutorial_sets.h"
#include "core/tutorials/logic/words_placement.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "core/units/enemy_wave_list.h"
#include "engine/assets/content.h"
#include "engine/physics/collider.h"
#include "engine/preferences/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "engine/widgets/image.h"
#include "play/held_waves.h"
#include "play/target.h"
#include "support/battle_test.h"
#include "tutorials/battle/steps/power_up_steps.h"

namespace game {
namespace {

using enum ETutorialV2Code;

constexpr float kCountDownSeconds = 3;

// Every step that a set lists has one asset, and each level waits for the battle at one of its own set's steps.
TEST(TutorialContentTest, EverySetStepHasOneAssetAndEachBridgeIsItsLevelsOwn) {
    std::map<std::string, int> assets;
    for (const std::string& name : engine::ListContent("tutorials")) {
        const TutorialV2Level level = TutorialV2Level::Load(name);
        for (const auto& step : level.steps) {
            ++assets[step->Name()];
            EXPECT_EQ(step->level, level.level) << name;
        }
        const TutorialSetDefinition* bridgeSet = TutorialSetCatalog::SetOfStep(base::EnumName(level.gameplayStartCode));
        ASSERT_NE(bridgeSet, nullptr) << name;
        EXPECT_EQ(bridgeSet->Level, static_cast<int>(level.level)) << name;
    }
    for (const TutorialSetDefinition& set : TutorialSetCatalog::AllSets()) {
        for (const std::string& step : set.StepNames) EXPECT_EQ(assets[step], 1) << step;
    }
}

// The loadout as the lessons see it: open until the test closes it, and it remembers what it was asked to do.
class FakeLoadout : public engine::Component, public TutorialLoadoutHost {
public:
    bool IsOpen() const override { return GetNode()->IsActive(); }
    bool CanUpgradeLevel() const override { return true; }
    void UnblockedAllButtons() override { ++unblocked; }
    void BlockedSkillTreeButton() override {}
    void BlockAllButtonsExpectBackPlay() override {}
    void SendSignalOpenTabView(int) override {}
    void EnablePlayButtonForTutorial() override { playEnabled = true; }
    Vec2 GetUnlockPowerUpTargetPosition() const override { return {100, 100}; }
    Node* GetPowerUpSkillTreePosition() const override { return nullptr; }

    int unblocked = 0;
    bool playEnabled = false;
};

// A battle whose waves will not start: what a lesson does when the battle fails it.
class BrokenBattle : public engine::Component, public TutorialBattleHost {
public:
    bool HasWaveManager() const override { return true; }
    bool HaveWavesStarted() const override { return false; }
    void StartWave() override {
        ++startWaveCalls;
        throw std::runtime_error("the waves are broken");
    }
    void StartWaveManager(bool) override {}
    bool HasActiveEnemies() const override { return false; }
    std::optional<Vec2> NearestEnemyPosition(Vec2, float) const override { return std::nullopt; }
    void AddPollen(int) override {}
    Node* DropPollenWithPosition() override { return nullptr; }
    void KeepPollenUntilCollected(Node*) override {}
    std::optional<Vec2> TryGetPollenPosition() const override { return std::nullopt; }
    int PlacedTowerCount() const override { return 0; }
    Node* TryGetTowerTransformByIndex(int) const override { return nullptr; }
    std::optional<Vec2> TryGetFirstTowerPosition() const override { return std::nullopt; }
    std::optional<Vec2> TryGetTowerPositionByType(TowerTypeAnimationEspecial) const override { return std::nullopt; }
    bool IsTowerCellFree(int, int) const override { return false; }
    bool HasTopBar() const override { return true; }
    void SetActiveButtonX2SpeedAfterTutorial() override { speedShown = true; }
    void RebuildTopBarLayout() override {}
    Node* GetTowerUIPosition(TowerTypeAnimationEspecial, int*) const override { return nullptr; }
    bool IsTowerItemRecharging(TowerTypeAnimationEspecial) const override { return false; }
    std::optional<int> TryReleaseTowerItem(TowerTypeAnimationEspecial) override { return std::nullopt; }
    bool IsPowerUpSelected(BrekPowerUp::Type) const override { return false; }
    Node* GetPowerUpsUIPosition(int) const override { return nullptr; }
    Node* HudRoot() const override { return nullptr; }
    Node* SpawnEffect(std::string_view, Vec2, float, float) override { return nullptr; }
    void Despawn(Node*) override {}

    int startWaveCalls = 0;
    bool speedShown = false;
};

// A lesson taken from its first step: the battle scene of `level`, with the loadout that begins it, and the count-down
// that the player sits through once Play is pressed.
class TutorialManagerTest : public support::BattleTest {
protected:
    TutorialManagerTest() { taught = false; }

    static TutorialV2Manager& Tutorials() { return *TutorialV2Manager::Instance(); }
    static bool WavesStarted() { return Battle().WaveManager()->IsWaveStarted(); }
    static float HudBrightness() {
        return Battle().GamePlayTopUI()->GetNode()->GetInChildren<engine::Image>()->brightness;
    }
    static bool IsStored(const std::string& setId) {
        TutorialV2Cache stored;
        stored.Load();
        return stored.IsSetDone(setId);
    }

    void OpenLoadout(std::string_view waveList = "") {
        OpenBattleScene(waveList);
        if (!_loadout) _loadout = Node::Create("FakeLoadout")->Add<FakeLoadout>();
        _loadout->GetNode()->SetActive(true);
        Tutorials().SetSelectTowerPopup(_loadout.Get(), _loadout.Get());
        Tutorials().PrepareLevel(level, true);
        Tutorials().BeginLevel(level);
    }

    // Play pressed, the loadout gone, the count-down over.
    void PressPlay() {
        TutorialEventBus::Publish(TutorialEventType::PlayClicked);  // as the loadout's Play does
        _loadout->GetNode()->SetActive(false);
        Wait(kCountDownSeconds);
        Battle().StartGamePlay();
        Frames();
    }

    void TapOn() {
        Wait(TutorialOverlay::TextTapDwell + 0.1f);
        Tap("TutorialOverlay/TapToNext");
    }

    Ref<FakeLoadout> _loadout;
};

// A battle that began without its loadout has no lesson at the bridge: the waves go at once rather than never.
TEST_F(TutorialManagerTest, ABattleWithNoLessonAtItsBridgeLetsTheWavesGo) {
    StartBattle();
    Wait(1);
    EXPECT_TRUE(WavesStarted());
    EXPECT_FALSE(Tutorials().IsDoneTutorialByLevel(1));  // it replays on the next entry
    EXPECT_FALSE(Tutorials().IsTutorialActicve());
}

// Nothing shows through the count-down; the waves wait until the lesson lets them go, and only the whole set is kept.
TEST_F(TutorialManagerTest, TheWavesWaitThroughTheLessonAndOnlyTheFinishedSetIsKept) {
    level = 4;
    OpenLoadout();
    EXPECT_EQ(Tutorials().ActiveCode(), L4_INTRO);
    TutorialEventBus::Publish(TutorialEventType::PlayClicked);
    EXPECT_EQ(Tutorials().ActiveCode(), NONE);
    EXPECT_FALSE(Tutorials().IsTutorialActicve());
    _loadout->GetNode()->SetActive(false);
    Wait(kCountDownSeconds);
    EXPECT_FALSE(Tutorials().IsTutorialActicve());
    Battle().StartGamePlay();
    Frames();

    EXPECT_EQ(Tutorials().ActiveCode(), L4_AREA_TOWER_HIGHLIGHT);
    EXPECT_LT(HudBrightness(), 0.5f);  // the spotlight darkens the battle's display with the garden
    TapOn();
    EXPECT_EQ(Tutorials().ActiveCode(), L4_TYPES_TABLE);
    EXPECT_EQ(HudBrightness(), 1);
    Wait(5);
    EXPECT_FALSE(WavesStarted());
    EXPECT_FALSE(IsStored("L4_MAIN"));
    TapOn();
    EXPECT_EQ(Tutorials().ActiveCode(), L4_WAVE_START);
    EXPECT_TRUE(WavesStarted());
    EXPECT_FALSE(IsStored("L4_MAIN"));
    TapOn();
    EXPECT_TRUE(IsStored("L4_MAIN"));
    EXPECT_TRUE(Tutorials().IsDoneTutorialByLevel(4));
    Gone("TutorialOverlay/Content");
}

// A text that has just come up is not taken by a quick second tap, nor by Skip: the tap that ended the text before
// it, repeated at once, would send this one away unread. After its dwell a tap goes on.
TEST_F(TutorialManagerTest, ANewTextIgnoresTapsAndSkipThroughItsDwell) {
    level = 4;
    OpenLoadout();
    TutorialEventBus::Publish(TutorialEventType::PlayClicked);
    _loadout->GetNode()->SetActive(false);
    Wait(kCountDownSeconds);
    Battle().StartGamePlay();
    Frames();
    ASSERT_EQ(Tutorials().ActiveCode(), L4_AREA_TOWER_HIGHLIGHT);
    TapOn();
    ASSERT_EQ(Tutorials().ActiveCode(), L4_TYPES_TABLE);
    Wait(0.15f);  // some 0.2 s after the text came up
    Tap("TutorialOverlay/TapToNext");
    EXPECT_EQ(Tutorials().ActiveCode(), L4_TYPES_TABLE);
    Tap("TutorialOverlay/Skip");
    EXPECT_EQ(Tutorials().ActiveCode(), L4_TYPES_TABLE);
    EXPECT_FALSE(IsStored("L4_MAIN"));
    Wait(TutorialOverlay::TextTapDwell - 0.15f);
    Tap("TutorialOverlay/TapToNext");
    EXPECT_EQ(Tutorials().ActiveCode(), L4_WAVE_START);
}

// The lessons' cool-downs, as long as they are meant to be: a set's first step takes no tap for 0.75 s, whether the
// set begins with the loadout or after a skipped one, and the lesson coming back after the pause takes none for 0.35 s.
TEST_F(TutorialManagerTest, ASetsFirstStepWaitsThreeQuartersOfASecondAndTheLessonBackFromAPauseAThird) {
    // From the next frame on, how long the gate stays shut once it has shut.
    const auto lockedFor = [&] {
        for (int frame = 0; frame < 120 && !Tutorials().IsInputLocked(); ++frame) Frames(1);
        int frames = 0;
        while (Tutorials().IsInputLocked() && frames < 300) {
            Frames(1);
            ++frames;
        }
        return frames / 60.0f;
    };
    level = 2;
    loadout = {"TOWER_CATERPILLAR", "TOWER_MILKWEED"};
    OpenLoadout();
    ASSERT_EQ(Tutorials().ActiveCode(), L2_UPGRADE_BUTTON);
    EXPECT_NEAR(lockedFor(), 0.75f, 0.05f);
    Tutorials().OnClickSkipButton();
    ASSERT_EQ(Tutorials().ActiveCode(), L2_PLAY_BUTTON);
    EXPECT_NEAR(lockedFor(), 0.75f, 0.05f);
    PressPlay();
    ASSERT_EQ(Tutorials().ActiveCode(), L2_GAMEPLAY_START);
    Wait(1);
    Tap("Pause");
    Until("PopupPauseGame/Resume");
    Wait(0.5f);
    Tap("PopupPauseGame/Resume");
    EXPECT_NEAR(lockedFor(), 0.35f, 0.05f);
    EXPECT_EQ(Tutorials().ActiveCode(), L2_GAMEPLAY_START);
}

// Skip ends the set that runs and lets the battle go; a set dropped half-way is not kept and starts again whole.
TEST_F(TutorialManagerTest, SkipKeepsTheSetAndLetsTheBattleGoWhileADroppedSetStartsAgain) {
    level = 2;
    OpenLoadout();
    EXPECT_EQ(Tutorials().ActiveCode(), L2_UPGRADE_BUTTON);
    Wait(1);
    Tutorials().OnClickSkipButton();  // the battle's display stands where the loadout would, over the button
    EXPECT_TRUE(IsStored("L2_UPGRADE"));
    EXPECT_EQ(Tutorials().ActiveCode(), L2_PLAY_BUTTON);  // the battle's set still comes
    EXPECT_TRUE(Tutorials().IsInputLocked());             // and its first taps are not taken

    Tutorials().ResetContentTutorial();  // the loadout's back button
    EXPECT_EQ(Tutorials().ActiveCode(), NONE);
    Tutorials().BeginLevel(level);
    EXPECT_EQ(Tutorials().ActiveCode(), L2_PLAY_BUTTON);

    PressPlay();
    EXPECT_EQ(Tutorials().ActiveCode(), L2_GAMEPLAY_START);
    EXPECT_FALSE(WavesStarted());
    Wait(1);
    Tap("TutorialOverlay/Skip");
    EXPECT_TRUE(WavesStarted());
    EXPECT_TRUE(IsStored("L2_GAMEPLAY"));
    EXPECT_FALSE(Tutorials().IsTutorialActicve());
    Until("Speed");
}

// A lesson whose towers are missing from the garden gives up at once: its set is kept as done and the waves go.
TEST_F(TutorialManagerTest, ASpotlightWithNoTowerToLightClosesItsSetAndLetsTheWavesGo) {
    level = 4;
    OpenLoadout(R"({"startPollen": 300})");
    PressPlay();
    EXPECT_TRUE(WavesStarted());
    EXPECT_TRUE(IsStored("L4_MAIN"));
    EXPECT_EQ(Tutorials().ActiveCode(), NONE);
}

// A step that fails throws to no one: its set is dropped, and the battle and its speed are let go all the same.
TEST_F(TutorialManagerTest, AStepThatFailsLetsTheBattleGoAndThrowsToNoOne) {
    level = 4;
    OpenLoadout();
    PressPlay();
    TapOn();
    BrokenBattle& broken = *Node::Create("BrokenBattle")->Add<BrokenBattle>();
    Tutorials().SetBattle(&broken, &broken);

    EXPECT_NO_THROW(Tutorials().CompleteActiveStep(L4_TYPES_TABLE));  // the wave step cannot start the waves
    EXPECT_EQ(broken.startWaveCalls, 2);                              // it tried, and the release tried again
    EXPECT_TRUE(broken.speedShown);
    EXPECT_EQ(Tutorials().ActiveCode(), NONE);
    EXPECT_FALSE(IsStored("L4_MAIN"));  // it replays on the next entry
    EXPECT_FALSE(Tutorials().IsTutorialActicve());
}

// The lesson's delays run on real time: a paused game does not hold back the badge of the first power-up, and the
// badge flies once per device.
TEST_F(TutorialManagerTest, DelaysRunOnRealTimeSoAPausedGameDoesNotHoldTheLessonBack) {
    level = 6;
    OpenLoadout();
    EXPECT_EQ(Tutorials().ActiveCode(), L6_UNLOCK_POWERUP);
    engine::SetTimeScale(0);
    Until("UnlockBadge/UnlockBadgeText", 2);
    EXPECT_EQ(engine::Preferences::GetInt(KEY_IS_PLAY_ANIM_UNLOCK_POWER_UP), 1);
    Wait(4.5f);
    EXPECT_TRUE(_loadout->playEnabled);
    EXPECT_EQ(Tutorials().ActiveCode(), L6_INTRO);
    engine::SetTimeScale(1);

    Tutorials().ResetContentTutorial();
    Tutorials().BeginLevel(level);
    Wait(1);  // the second time it only lets Play go
    EXPECT_FALSE(Shows("UnlockBadge/UnlockBadgeText"));
    EXPECT_EQ(Tutorials().ActiveCode(), L6_INTRO);
}

// The random player watches for what the lessons must never do: a battle whose waves wait with no lesson showing.
TEST_F(TutorialManagerTest, TheRandomPlayerSeesWavesHeldWithNoLessonShowing) {
    level = 4;
    OpenLoadout();
    PressPlay();
    EXPECT_FALSE(play::AreWavesHeldWithNoLesson());  // the lesson shows, and will let them go
    Tutorials().ResetContentTutorial();              // as a lesson dropped in the middle of the battle would leave it
    EXPECT_TRUE(play::AreWavesHeldWithNoLesson());
    Battle().StartWave();
    EXPECT_FALSE(play::AreWavesHeldWithNoLesson());
}

// Where a lesson's finger points, on the screen: what a player taps.
std::optional<TutorialOverlay::Pointing> Pointed() {
    return TutorialV2Manager::Instance()->PointedAt();
}

Vec2 CentreOf(std::string_view path) {
    const auto spots = play::FindSpots(path);
    return spots.empty() ? Vec2{-1, -1} : spots.front().position;
}

void ExpectNear(Vec2 actual, Vec2 expected, float pixels = 1) {
    EXPECT_NEAR(actual.x, expected.x, pixels) << "x";
    EXPECT_NEAR(actual.y, expected.y, pixels) << "y";
}

// Level 1's finger carries the card onto the tile that glows, and stays on the card as the top bar is laid out again;
// the drag it shows places the tower.
TEST_F(TutorialManagerTest, TheFingerShowsTheDragOntoTheGlowingTileAndStaysOnTheCardAsItMoves) {
    level = 1;
    loadout = {"TOWER_CATERPILLAR"};
    OpenLoadout();
    TutorialEventBus::Publish(TutorialEventType::TowerSelected);
    PressPlay();
    ASSERT_EQ(Tutorials().ActiveCode(), L1_DEPLOY);
    Until("TutorialOverlay/TileGlow");
    auto pointed = Pointed();
    ASSERT_TRUE(pointed && pointed->dragFrom);
    ExpectNear(*pointed->dragFrom, CentreOf("TowerBox/Caterpillar"));
    ExpectNear(pointed->at, engine::Camera::Main()->WorldToScreen({1, 2}));
    ExpectNear(CentreOf("TutorialOverlay/TileGlow"), pointed->at);

    Node* card = play::FindSpots("TowerBox/Caterpillar").front().node;
    card->SetPosition(card->Position() + Vec2(40, -30));
    Frames(2);
    ExpectNear(*Pointed()->dragFrom, CentreOf("TowerBox/Caterpillar"));

    Drag("lesson:from", "lesson:to");
    EXPECT_EQ(Battle().PlacedTowerCount(), 1);
    EXPECT_EQ(Tutorials().ActiveCode(), L1_COLLECT);
    Gone("TutorialOverlay/TileGlow");
}

// A text that is tapped away says so; a tower dragged while it shows is placed, and Pause takes its tap alone, as the
// pause over the text takes every tap on it, while a tap on the garden goes on.
TEST_F(TutorialManagerTest, ATextTappedAwayLetsTheTapThroughAndAControlKeepsItsOwn) {
    level = 2;
    loadout = {"TOWER_CATERPILLAR", "TOWER_MILKWEED"};
    OpenLoadout();
    Wait(1);
    Tutorials().OnClickSkipButton();  // the loadout's set
    PressPlay();
    ASSERT_EQ(Tutorials().ActiveCode(), L2_GAMEPLAY_START);
    Until("TutorialOverlay/TapToNext");
    ExpectNear(Pointed()->at, CentreOf("TutorialOverlay/TapToNext"));
    Wait(TutorialOverlay::TextTapDwell + 0.1f);

    const int placed = Battle().PlacedTowerCount();
    Drag("TowerBox/Caterpillar", "cell:1,1");
    EXPECT_EQ(Battle().PlacedTowerCount(), placed + 1);
    EXPECT_EQ(Tutorials().ActiveCode(), L2_GAMEPLAY_START);
    Tap("Pause");
    Until("PopupPauseGame/Resume");
    Wait(0.5f);
    Tap("PopupPauseGame/Title");  // a tap on the pause, where it has no control, is the pause's, not the text's
    EXPECT_EQ(Tutorials().ActiveCode(), L2_GAMEPLAY_START);
    Tap("PopupPauseGame/Resume");
    Gone("PopupPauseGame");
    EXPECT_EQ(Tutorials().ActiveCode(), L2_GAMEPLAY_START);
    Wait(1);
    Tap("cell:6,4");
    EXPECT_EQ(Tutorials().ActiveCode(), L2_POLLENIZER_HIGHLIGHT);
}

// The popping seed's finger walks with the pest on the lawn, where the seed can reach it. While no live pest is there,
// one still coming in or one that a tower got first, it waits out of sight: a seed thrown where it showed would be
// spent on an empty tile.
TEST_F(TutorialManagerTest, TheSeedsFingerPointsOnlyAtALivePestOnTheLawn) {
    level = 7;
    StartBattle();
    const auto pest = Spawn("ENEMY_APHID", 9.6f, 2);
    Tutorials().Trigger(L7_ENEMY_TARGET);
    Frames();
    EXPECT_FALSE(Pointed()) << "a pest still coming in";
    pest->GetNode()->SetPosition({5.4f, 2});
    Frames();
    ASSERT_TRUE(Pointed());
    ExpectNear(Pointed()->at, engine::Camera::Main()->WorldToScreen({5.4f, 2}), 4);  // it has walked on a little
    const auto next = Spawn("ENEMY_APHID", 9.2f, 2);  // nearer where the finger began, but not yet in reach
    Frames();
    ASSERT_TRUE(Pointed()) << "a pest on the lawn while the next one comes in";
    ExpectNear(Pointed()->at, engine::Camera::Main()->WorldToScreen({5.4f, 2}), 4);
    next->TakeDamage(1e6f);
    pest->TakeDamage(1e6f);
    Frames();
    EXPECT_FALSE(Pointed()) << "a pest that a tower got first";
    Spawn("ENEMY_APHID", 7.5f, 3);
    Frames();
    ASSERT_TRUE(Pointed());
    ExpectNear(Pointed()->at, engine::Camera::Main()->WorldToScreen({7.5f, 3}), 4);
}

// Words that stand where a lesson points in the garden move off the whole of the tile there, as wide as the garden's
// own cells, and stand their gap clear of it: from its middle, and from over either of their ends.
TEST_F(TutorialManagerTest, WordsStandClearOfTheWholeTileThatTheLessonPointsAt) {
    level = 7;
    StartBattle();
    Tutorials().Trigger(L7_RESUME_WAVE);
    Until("text:TUTORIAL_V2_L7_RESUME_WAVE");
    const Node* box = engine::FindNode("Content/Box");
    ASSERT_TRUE(box);
    const engine::Camera& camera = *engine::Camera::Main();
    const Vec2 cell = engine::FindComponent<MapGroundItem>()->Get<engine::BoxCollider>()->Bounds().Size();
    const base::Rect home = engine::ScreenRect(*box);
    const struct {
        const char* where;
        Vec2 at;
    } places[] = {
        {"the middle of the words", home.Center()},
        {"their left end", {home.min.x + 10, home.Center().y}},
        {"their right end", {home.max.x - 10, home.Center().y}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        const Vec2 world = camera.ScreenToWorld(place.at);
        Tutorials().ShowFingerAtWorld(L7_RESUME_WAVE, world);
        Frames(2);
        const Vec2 low = camera.WorldToScreen(world - cell / 2.0f);
        const Vec2 high = camera.WorldToScreen(world + cell / 2.0f);
        const Vec2 gap(WordsPlacement::kGap - 1);
        const base::Rect tile{glm::min(low, high) - gap, glm::max(low, high) + gap};
        const base::Rect words = engine::ScreenRect(*box);
        EXPECT_FALSE(words.Overlaps(tile)) << "the words " << words.min.x << "," << words.min.y << " to " << words.max.x
                                           << "," << words.max.y << "; the tile and its gap " << tile.min.x << ","
                                           << tile.min.y << " to " << tile.max.x << "," << tile.max.y;
    }

    // And so of a control under them.
    Node* control = Node::Create("UnderTheWords", box->Parent());
    control->SetSize({200, 90});
    control->SetPosition(home.Center());
    Tutorials().ShowHighlightAtTarget(L7_RESUME_WAVE, control, {});
    Frames(2);
    const base::Rect under = engine::ScreenRect(*control);
    const Vec2 gap(WordsPlacement::kGap - 1);
    EXPECT_FALSE(engine::ScreenRect(*box).Overlaps({under.min - gap, under.max + gap}));
}

// A wave that comes while a lesson's words stand where its banner would cross them holds its banner until they have
// been read; the banner of the first wave on level 1 stands clear of the words and comes with them.
TEST_F(TutorialManagerTest, AWavesBannerWaitsForTheLessonsWordsThatItWouldCross) {
    level = 7;
    StartBattle(R"({"timeCountDownFirstWave": 3, "enemyWaves": [["APHID; lane 2"], ["APHID"]]})");
    Tutorials().Trigger(L7_RESUME_WAVE);
    Until("text:TUTORIAL_V2_L7_RESUME_WAVE");
    Until([] { return !Battle().WaveManager()->EnemiesInstance().empty(); }, 10, "the first wave");
    Wait(0.5f);
    EXPECT_FALSE(Shows("WaveStatus/Status")) << "the banner crossed the words";
    Tap("lesson:tap");
    Until("WaveStatus/Status", 2);
}

// Words left standing hold the banner only for a while: the wave still comes on time, and its news, stale once the
// pests are on the lawn, is not shown late when the words go.
TEST_F(TutorialManagerTest, AWavesBannerThatWaitedTooLongForTheWordsIsDropped) {
    level = 7;
    StartBattle(R"({"timeCountDownFirstWave": 3, "enemyWaves": [["APHID; lane 2"]]})");
    Tutorials().Trigger(L7_RESUME_WAVE);
    Until("text:TUTORIAL_V2_L7_RESUME_WAVE");
    Until([] { return !Battle().WaveManager()->EnemiesInstance().empty(); }, 10, "the first wave");
    Wait(7);
    EXPECT_FALSE(Shows("WaveStatus/FinalStatus"));
    Tap("lesson:tap");
    for (int look = 0; look < 10; ++look) {
        Wait(0.2f);
        EXPECT_FALSE(Shows("WaveStatus/FinalStatus")) << "the wave's news came late";
    }
}

}  // namespace
}  // namespace game
