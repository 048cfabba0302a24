#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "minigames/cyclopuff/beetle.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/message_panels.h"
#include "minigames/cyclopuff/player.h"
#include "minigames/cyclopuff/spawner.h"
#include "minigames/hub/framework/panel_host.h"
#include "minigames/hub/framework/player_pref_key.h"
#include "minigames/hub/framework/pool.h"
#include "minigames/hub/framework/reward_flight.h"
#include "minigames/into_a_run.h"
#include "support/game_test.h"

namespace game::cyclopuff {
namespace {

// The real scene, held in its first-time tutorial: the flow has not begun play, so nothing spawns by itself.
class CyclopuffScene : public support::GameTest {
protected:
    void SetUp() override {
        StartIn("CPScene");
        Until("StartBonus/Panel/Skip");
        Tap("StartBonus/Panel/Skip");
        Until("Tutorial/Panel/Close");
        player = engine::FindNode("CPGame/Player")->Get<PlayerAgent>();
    }

    BeetleBrain* Beetle(const char* kind, Vec2 at) {
        Node* made = Game() ? GamePool()->Spawn(kind, at, 0) : nullptr;
        return made ? made->Get<BeetleBrain>() : nullptr;
    }
    static StateType StateOf(const BeetleBrain& beetle) {
        return beetle.CurrentState() ? beetle.CurrentState()->type : StateType::None;
    }
    // Drops Puff onto the beetle's back from just above it.
    void Bump(BeetleBrain& beetle) {
        const Vec2 at = beetle.GetNode()->Position();
        player->body->Teleport(at + Vec2{0, 1.0f}, 0);
        player->body->SetVelocity({0, -7});
        Wait(0.25f);
        player->body->Teleport({2.4f, -3.6f}, 0);  // out of the way of its fall
    }

    PlayerAgent* player = nullptr;
};

// Without levels that can be read there is no run: launched from the hub's card, the player is back in the hub with
// the free play still to spend and no amber gained or lost.
class CyclopuffDamaged : public support::GameTest {};

TEST_F(CyclopuffDamaged, LevelsThatCannotBeReadTakeThePlayerBackToTheHubHavingPaidNothing) {
    AddContent("tests/minigames/cyclopuff/damaged");
    const std::string play = "MiniGame/Cards/MINI_CYCLOPUFF/TimePlayed/Play";
    Play("given level=52 amber=4 away=0\nuntil MainMenu\ngone PopupLoading\ntap BtnMiniGame\nuntil " + play +
         "\nwait 1");
    BrekDataManager& data = *BrekDataManager::Instance();
    const int freePlays = data.GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_CYCLOPUFF);
    ASSERT_GE(freePlays, 1);
    Tap(play);
    Until([] { return engine::FindNode("CPGame") != nullptr; }, 10);
    Until("MainMenu", 10);
    Until(play, 5);
    EXPECT_EQ(data.GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_CYCLOPUFF), freePlays);
    EXPECT_EQ(data.GetUserData()->Amber(), 4);
}

// Steering climbs at 1.25 times the move speed; let go, Puff sinks at no more than the move speed.
TEST_F(CyclopuffScene, SteeringClimbsAndLettingGoSinks) {
    auto* controller = player->Get<PlayerController>();
    ASSERT_TRUE(controller);
    player->body->Teleport({0, -2}, 0);
    player->InputVector = {0, 1};
    Wait(0.5f);
    EXPECT_EQ(controller->CurrentState()->type, StateType::Fly);
    EXPECT_NEAR(player->body->Velocity().y, 8.75f, 0.2f);
    player->InputVector = {};
    Wait(1.2f);
    EXPECT_EQ(controller->CurrentState()->type, StateType::Falling);
    const float sinking = -player->body->Velocity().y;
    EXPECT_GE(sinking, 0.75f * 7 - 0.1f);
    EXPECT_LE(sinking, 7 + 0.1f);
}

// The count-down shows half a second after the tutorial closes, and play begins 4 s after it closed, while the
// count-down still shows its last word.
TEST_F(CyclopuffScene, PlayBeginsFourSecondsAfterTheTutorialWhateverTheCountDownShows) {
    CyclopuffGame* game = Game();
    ASSERT_TRUE(game);
    EXPECT_EQ(BrekUtils::GetIntValue(BrekConstant::KEY_SAVE_TIME_PLAY_STORY_SHOW_ADS),
              1);  // the run counts towards an interstitial
    Tap("Tutorial/Panel/Close");
    Wait(0.35f);
    EXPECT_FALSE(Shows("Countdown"));
    Wait(0.3f);
    EXPECT_TRUE(Shows("Countdown"));
    Wait(3.1f);  // 3.75 s after closing
    EXPECT_EQ(game->State(), CPState::Prepare);
    Wait(0.4f);
    EXPECT_EQ(game->State(), CPState::Running);
    EXPECT_TRUE(Shows("Countdown"));
}

// Off one side, in at the other.
TEST_F(CyclopuffScene, TheSidesWrap) {
    player->body->Teleport({2.2f, 1}, 0);
    player->InputVector = glm::normalize(Vec2{1, 0.2f});
    Until([&] { return player->GetNode()->Position().x < -1.5f; }, 2);
    EXPECT_LT(player->GetNode()->Position().x, 0);
    player->InputVector = glm::normalize(Vec2{-1, 0.2f});
    Until([&] { return player->GetNode()->Position().x > 1.5f; }, 2);
}

// Bumped twice on its back, a tough beetle drops on its parachute; on the ground it recovers 5 s after landing and
// flies again at full health.
TEST_F(CyclopuffScene, ABeetleBumpedTwiceParachutesAndLeftAloneFliesAgain) {
    BeetleBrain* beetle = Beetle("June_Tough", {0, 1});
    ASSERT_TRUE(beetle);
    BeetleAgent& agent = *beetle->Get<BeetleAgent>();
    Until([&] { return StateOf(*beetle) == StateType::Fly || StateOf(*beetle) == StateType::Falling; }, 2);
    EXPECT_EQ(agent.GetStats().CurrentHealth, 3);
    Bump(*beetle);
    EXPECT_EQ(agent.GetStats().CurrentHealth, 2);
    EXPECT_EQ(StateOf(*beetle), StateType::GetHit);
    Wait(1.2f);
    Bump(*beetle);
    EXPECT_EQ(agent.GetStats().CurrentHealth, 1);
    // Dazed, it has sunk: its drop may be short.
    Until([&] { return StateOf(*beetle) == StateType::Dying || StateOf(*beetle) == StateType::Idle; }, 1);
    Until([&] { return StateOf(*beetle) == StateType::Idle; }, 6);  // landed
    Wait(4.5f);
    EXPECT_EQ(StateOf(*beetle), StateType::Idle);
    Until([&] { return StateOf(*beetle) == StateType::Fly || StateOf(*beetle) == StateType::Falling; }, 1);
    EXPECT_EQ(agent.GetStats().CurrentHealth, 3);
}

// A beetle that Puff flies up into strikes its head and costs one health; under the shield, or when the beetle is
// helpless, Puff's head takes no harm.
TEST_F(CyclopuffScene, ABeetleOnPuffsHeadHurtsUnlessTheShieldRunsOrTheBeetleIsHelpless) {
    const struct {
        const char* what;
        bool shield, helpless;
        int health;  // after the strike, from 2
    } cases[] = {
        {"a flying beetle", false, false, 1}, {"under the shield", true, false, 2}, {"helpless", false, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeetleBrain* beetle = Beetle("June_Tough", {0, 1});
        ASSERT_TRUE(beetle);
        Until([&] { return StateOf(*beetle) == StateType::Fly || StateOf(*beetle) == StateType::Falling; }, 2);
        if (c.helpless) {
            beetle->Get<BeetleAgent>()->TakeDamage(2);
            Until([&] { return beetle->IsVulnerable(); }, 2);
        }
        player->GetNode()->Get<PlayerShieldLogic>()->radius = 0;  // no strikes of its own
        if (c.shield) player->ReceiveShield(10);
        player->GetStats().Reset(2);
        player->body->Teleport(beetle->GetNode()->Position() + Vec2{0, -1.4f}, 0);
        player->body->SetVelocity({0, 7});
        Wait(0.2f);
        EXPECT_EQ(player->GetStats().CurrentHealth, c.health);
        player->body->Teleport({2.4f, -3.6f}, 0);
        player->RemoveAllStatuses();
        GamePool()->Despawn(*beetle->GetNode());
        Wait(0.6f);
    }
}

// The shield strikes each beetle once a tenth of a second, whichever of its two colliders are in reach.
TEST_F(CyclopuffScene, TheShieldStrikesEachBeetleOncePerStrike) {
    BeetleBrain* beetle = Beetle("June_Tough", {0, 1});
    ASSERT_TRUE(beetle);
    BeetleAgent& agent = *beetle->Get<BeetleAgent>();
    Until([&] { return StateOf(*beetle) == StateType::Fly || StateOf(*beetle) == StateType::Falling; }, 2);
    player->GetNode()->Get<PlayerShieldLogic>()->radius = 3;
    player->body->Teleport(beetle->GetNode()->Position() + Vec2{0, -1.5f}, 0);
    player->ReceiveShield(10);
    Frames(2);  // the first strike comes at once
    EXPECT_EQ(agent.GetStats().CurrentHealth, 2);
    Wait(0.12f);
    EXPECT_EQ(agent.GetStats().CurrentHealth, 1);
}

// A beetle taken back while it lay on its parachute comes out of the pool appearing, with none of that state left.
TEST_F(CyclopuffScene, ABeetleBackFromThePoolStartsAfresh) {
    BeetleBrain* beetle = Beetle("June_Normal", {0, 1});
    ASSERT_TRUE(beetle);
    Until([&] { return StateOf(*beetle) == StateType::Fly || StateOf(*beetle) == StateType::Falling; }, 2);
    Bump(*beetle);
    Until([&] { return StateOf(*beetle) == StateType::Dying; }, 1);
    beetle->Despawn();
    Frames();
    BeetleBrain* again = Beetle("June_Normal", {0, 1});
    ASSERT_EQ(again, beetle);
    EXPECT_EQ(StateOf(*again), StateType::Appear);
    EXPECT_FALSE(again->onBodyContact);
    EXPECT_EQ(again->Get<BeetleAgent>()->GetStats().CurrentHealth, 2);
}

// Taken by Puff's body, the mushroom flashes the screen, and at the flash's peak every beetle on screen with more than
// 1 health is brought down to 1.
TEST_F(CyclopuffScene, TheMushroomBringsEveryBeetleOnScreenToItsLastBreath) {
    BeetleBrain* tough = Beetle("June_Tough", {-1.5f, 1});
    BeetleBrain* normal = Beetle("June_Normal", {1.5f, 1});
    ASSERT_TRUE(tough && normal);
    Node* mushroom = GamePool()->Spawn("MushroomDestroyer", {0, -1}, 0);
    ASSERT_TRUE(mushroom);
    Wait(1.6f);  // it cannot be taken at once
    player->body->Teleport(mushroom->Position(), 0);
    Until([&] { return !mushroom->IsActiveSelf(); }, 0.5f);
    Until([] { return minigame::UIManager::Instance()->IsShown("PanelFlash"); }, 0.2f);
    Wait(0.5f);
    EXPECT_EQ(tough->Get<BeetleAgent>()->GetStats().CurrentHealth, 1);
    EXPECT_EQ(normal->Get<BeetleAgent>()->GetStats().CurrentHealth, 1);
}

// Whichever kind comes at whichever spawn point, it rises clear of the head of a Puff resting on the ground below and
// has yet to reach it a second later: a new player who lands is given the time to see it and get away.
TEST_F(CyclopuffScene, ABeetleComingInOverAPuffOnTheGroundGivesItTimeToGetAway) {
    PatternSpawner* spawner = PatternSpawner::Instance();
    ASSERT_TRUE(spawner && !spawner->spawnPositions.empty());
    for (const char* kind : {"June_Normal", "June_Smart", "June_Tough"}) {
        for (const Ref<Node>& point : spawner->spawnPositions) {
            SCOPED_TRACE(std::string(kind) + " at " + point->Name());
            player->GetStats().CurrentHealth = 2;
            player->body->Teleport({point->Position().x, -3.6f}, 0);
            Wait(0.8f);  // landed
            Node* beetle = spawner->Spawn(kind, *point);
            ASSERT_TRUE(beetle);
            auto* brain = beetle->Get<BeetleBrain>();
            Until([&] { return StateOf(*brain) != StateType::None && StateOf(*brain) != StateType::Appear; }, 1);
            EXPECT_GT(beetle->Position().y, point->Position().y + 0.8f);  // it rose as it came in
            Wait(0.45f);
            EXPECT_EQ(player->GetStats().CurrentHealth, 2);
            brain->Despawn();
            Frames();
        }
    }
}

// The message panel shows its texts, and its Ok runs the caller's action once and closes it.
TEST_F(CyclopuffScene, AMessageRunsItsActionOnceAndCloses) {
    int called = 0;
    minigame::UIManager::Instance()->ShowPanel("PanelMessage",
                                               PanelMessage::Properties{"Puff", "Hello there", [&] { ++called; }});
    Until("PanelMessage/Panel/Ok", 1);
    Expect("PanelMessage/Panel/Message", "Hello there");
    Tap("PanelMessage/Panel/Ok");
    Gone("PanelMessage", 1);
    EXPECT_EQ(called, 1);
}

// Launched from the hub, with nothing spawning and Puff shielded: the first level runs out of time, which costs Puff
// its health; the run ends 2 s later, and the report pays the score's amber (25,000 points are 3).
// From the hub to the first level, on a save that has the game open.
const std::string kLaunch = FromTheMenuPastTheStartBonus("level=52 amber=0 away=0", "MINI_CYCLOPUFF") +
                            "until Tutorial/Panel/Close\ntap Tutorial/Panel/Close\nuntil Countdown\ngone Countdown 10";

class CyclopuffRun : public support::GameTest {
protected:
    // In the first level, with nothing coming that a mission could count, and Puff out of reach of the thorns.
    CyclopuffGame& LaunchUnharmed() {
        Play(kLaunch);
        CyclopuffGame* game = Game();
        EXPECT_TRUE(game && game->IsRunning());
        if (!game) throw std::runtime_error("no Cyclopuff run");
        PatternSpawner::Instance()->SetEnabled(false);
        game->GetPlayerAgent()->ReceiveShield(1000);
        return *game;
    }
    static void FinishEveryMission(LevelMissions& missions) {
        for (const SingleMission& mission : std::vector(missions.Missions())) {
            for (int point = mission.CurrentPoint; point < mission.PointNeeded; ++point)
                missions.Count(mission.type, 9);
        }
    }
};
TEST_F(CyclopuffRun, TheResultComesTwoSecondsAfterTheEndAndPaysTheScore) {
    CyclopuffGame* game = &LaunchUnharmed();
    game->Score().RewardMission(25000);  // as if levels had been finished
    const float levelEnds = LevelMissions::kPrepareSeconds + float(game->Missions().Current().LimitedTime);
    Until([&] { return game->State() == CPState::Ending; }, levelEnds + 1);
    EXPECT_NEAR(game->RunningElapsedTime(), levelEnds, 0.2f);
    EXPECT_EQ(game->GetPlayerAgent()->GetStats().CurrentHealth, 0);
    game->Flow()->OnPause();  // nothing may stop the end now
    Wait(1.8f);
    EXPECT_FALSE(Shows("Result/Panel/Home"));
    Until("Result/Panel/Home", 0.5f);
    Node* row = engine::FindNode("Result/Panel/Missions/Row2");
    ASSERT_TRUE(row);
    Frames(3);  // the rows are filled, and the second waits above the first for it to drop
    const float setOff = row->AnchoredPosition().y;
    Expect("Result/Panel/Score", "25000");
    Expect("Result/Panel/Balance", "0");  // the amber the player had
    // After the reward's sound the reward counts up, then its icons fly into the balance, which counts up too.
    Until([] { return !engine::FindComponents<minigame::FlyingRewardIcon>().empty(); },
          ClipSeconds(CPAudio::NectarAdding) + 1.2f);
    EXPECT_GT(setOff - row->AnchoredPosition().y, 160);  // the mission rows have dropped into their places
    Wait(1.1f);
    Expect("Result/Panel/Reward", "3");
    Expect("Result/Panel/Balance", "3");
    Expect("Result/Panel/Figures/Time", "01:07");
    Until([] { return engine::FindComponents<minigame::FlyingRewardIcon>().empty(); }, 3);
}

// A pause asked for in the very frame Puff runs out of health must not hold the ending: the result still comes.
TEST_F(CyclopuffRun, APauseInTheFrameOfTheLastHealthDoesNotHoldTheEnd) {
    Play(kLaunch);
    CyclopuffGame* game = Game();
    ASSERT_TRUE(game && game->IsRunning());
    game->GetPlayerAgent()->GetStats().ChangeHealth(-2);
    game->Flow()->OnPause();
    Wait(0.5f);
    EXPECT_FALSE(Shows("Pause/Panel"));
    Until("Result/Panel/Home", 2.5f);
}

// Hidden, the board slides aside first and only then dims and offers its open button; opened, it shows at once.
TEST_F(CyclopuffRun, TheBoardSlidesAsideBeforeItDims) {
    Play(kLaunch);
    Until("Board/Background/Hide", 8);
    Wait(0.6f);
    Tap("Board/Background/Hide");
    EXPECT_FALSE(Shows("Board/Background/Open"));
    EXPECT_FALSE(Shows("Board/Background/AlertLines"));
    Until("Board/Background/Open", 0.6f);
    EXPECT_TRUE(Shows("Board/Background/AlertLines"));
    Tap("Board/Background/Open");
    EXPECT_TRUE(Shows("Board/Background/Hide"));
    EXPECT_FALSE(Shows("Board/Background/AlertLines"));
}

// Each row of the board names what it counts beside its picture and its count: "0/1" alone says nothing.
TEST_F(CyclopuffRun, EveryMissionRowNamesWhatItCounts) {
    Play(kLaunch);
    Until("Board/Background/Hide", 8);
    Node* rows = engine::FindNode("Board/Background/Content");
    ASSERT_TRUE(rows);
    int shown = 0;
    for (Node* row : rows->Children()) {
        if (!row->IsActive()) continue;
        ++shown;
        auto* name = row->Find("Name") ? row->Find("Name")->Get<engine::Label>() : nullptr;
        ASSERT_TRUE(name && name->GetNode()->IsActive());
        EXPECT_FALSE(name->Text().empty());
    }
    EXPECT_GE(shown, 1);
}

// The stick steers while it is held; let go, Puff sinks.
TEST_F(CyclopuffRun, LettingGoOfTheStickSinks) {
    Play(kLaunch);
    CyclopuffGame* game = Game();
    ASSERT_TRUE(game && game->IsRunning());
    auto* controller = game->GetPlayerAgent()->Get<PlayerController>();
    Hold("Hud/Joystick", 0.4f);
    Wait(0.1f);
    EXPECT_EQ(game->GetPlayerAgent()->InputVector, Vec2(0, 0));
    EXPECT_EQ(controller->CurrentState()->type, StateType::Falling);
}

// The screen's halves steer once their input is switched on: up to the right on the right half, to the left on
// the left.
TEST_F(CyclopuffRun, TheScreensHalvesSteerOnceSwitchedOn) {
    Play(kLaunch);
    CyclopuffGame* game = Game();
    ASSERT_TRUE(game && game->IsRunning());
    PlayerAgent& puff = *game->GetPlayerAgent();
    Node* halves = puff.Get<PlayerController>()->screenInput->GetNode();
    EXPECT_FALSE(halves->IsActiveSelf());  // off as it loads
    halves->SetActive(true);
    PressAndKeep("1100,300");
    Frames(2);
    EXPECT_NEAR(puff.InputVector.x, 0.8f, 1e-4f);
    EXPECT_NEAR(puff.InputVector.y, 0.6f, 1e-4f);
    Lift();
    PressAndKeep("820,300");
    Frames(2);
    EXPECT_NEAR(puff.InputVector.x, -0.8f, 1e-4f);
    Lift();
    Frames(2);
    EXPECT_EQ(puff.InputVector, Vec2(0, 0));  // nothing held, no key: no steering
}

// Levels finished one after another keep the run going; the first portal opens in its fourth minute of play, in the
// first half of that minute.
TEST_F(CyclopuffRun, APortalOpensInTheFourthMinuteOfPlay) {
    CyclopuffGame* game = &LaunchUnharmed();
    const auto portalOpen = [] {
        for (const char* name : {"BluePortal(Clone)", "PurplePortal(Clone)"}) {
            Node* portal = engine::FindNode(name);
            if (portal && portal->IsActive()) return true;
        }
        return false;
    };
    float opened = 0;
    while (game->IsRunning() && game->RunningElapsedTime() < 215 && opened == 0) {
        FinishEveryMission(game->Missions());
        Wait(0.5f);
        if (portalOpen()) opened = game->RunningElapsedTime();
    }
    EXPECT_GE(game->Score().GetMission(), 3);
    EXPECT_GE(opened, 181);
    EXPECT_LE(opened, 210.5f);
}

// Each finished level's banner names that level: after the first four, Mission 1 to Mission 4.
TEST_F(CyclopuffRun, EachLevelsBannerNamesTheLevelJustFinished) {
    LevelMissions& missions = LaunchUnharmed().Missions();
    for (int level = 1; level <= 4; ++level) {
        Until([&] { return missions.State() == MissionState::Inprogress; }, LevelMissions::kPrepareSeconds + 1);
        ASSERT_EQ(missions.CurrentLevel(), level);
        FinishEveryMission(missions);
        Until("MissionCompleted", 10);
        Expect("MissionCompleted", fmt::format("Mission {} completed!", level));
        Gone("MissionCompleted", 5);
    }
}

// Help in the pause opens the pages at the first each time, in place of the pause; closed, it gives the pause back with
// its buttons working, the run still held, and the first-time pages still marked as seen.
TEST_F(CyclopuffRun, HelpInThePauseGivesThePauseBack) {
    CyclopuffGame& game = LaunchUnharmed();
    Play("tap Hud/Pause\nuntil Pause/Panel/Resume");
    for (int time = 0; time < 2; ++time) {
        Play(
            "tap Pause/Panel/Switches/Help\nuntil Tutorial/Panel/Next\ngone Pause/Panel 0\ngone "
            "Tutorial/Panel/Previous 0");
        Expect("Tutorial/Panel/Pages", "Hold anywhere to fly straight up. Drag to the left or right to fly that way.");
        Play("tap Tutorial/Panel/Next\ntap Tutorial/Panel/Next\ntap Tutorial/Panel/Close\nuntil Pause/Panel/Resume");
        EXPECT_FALSE(Shows("Tutorial"));
        EXPECT_EQ(game.State(), CPState::Pause);
    }
    EXPECT_TRUE(minigame::PlayerPrefKey::GetCachedBoolData("TutorialFirstTime"));
    Play("tap Pause/Panel/Resume\nuntil Countdown 1\ngone Countdown 5");
    EXPECT_TRUE(game.IsRunning());
}

// Paused while the level's banner is up, the pause's ribbon stands clear below it.
TEST_F(CyclopuffRun, ThePausesRibbonStandsClearOfTheLevelsBanner) {
    Play(kLaunch);
    Until("MissionStart", 3);
    Play("tap Hud/Pause\nuntil Pause/Panel/Resume");
    ASSERT_TRUE(Shows("MissionStart"));
    EXPECT_FALSE(
        engine::FindNode("Pause/Panel/Title")->WorldRect().Overlaps(engine::FindNode("MissionStart")->WorldRect()));
}

}  // namespace
}  // namespace game::cyclopuff
