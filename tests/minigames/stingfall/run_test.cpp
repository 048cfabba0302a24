#include "engine/input/input_feed.h"
#include "engine/preferences/preferences.h"
#include "engine/rig/rig.h"
#include "engine/time/clock.h"
#include "engine/widgets/image.h"
#include "minigames/stingfall/sf_collectibles.h"
#include "minigames/stingfall/sf_creeps.h"
#include "minigames/stingfall/sf_cutscene.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "minigames/stingfall/sf_player.h"
#include "minigames/stingfall/sf_tutorial.h"
#include "minigames/stingfall/stingfall_run.h"
#include "support/game_test.h"

namespace game::stingfall {
namespace {

// A Stingfall run from the hub, past the start bonus and the how-to-play pages, in play.
class StingfallRunTest : public support::GameTest {
protected:
    GameplayController& Run() {
        Play(IntoAStingfallRun());
        auto* controller = GameplayController::Instance();
        EXPECT_TRUE(controller);
        EXPECT_EQ(controller->CurrentState(), SFState::Running);
        return *controller;
    }
    // A run whose hints have all been seen, so that no pickup stops the game.
    GameplayController& RunWithTheHintsSeen() {
        BeforeEachStart(
            [] { engine::Preferences::SetString("GameplayTutorialData", R"({"flags":[0,1,2,3,4,5,6,7,8]})"); });
        return Run();
    }
    static void Hit(GameplayController& controller) { controller.player->TakeDamage(1); }
    static Node* Spawn(GameplayController& controller, std::string_view name, Vec2 at) {
        Node* spawned = controller.GetPool()->Spawn(name, at);
        EXPECT_TRUE(spawned) << name;
        return spawned;
    }
    static int ActiveCopies(GameplayController& controller, std::string_view prefix) {
        int count = 0;
        for (Node* child : controller.GetPool()->GetNode()->Children()) {
            if (child->IsActiveSelf() && child->Name().starts_with(prefix)) ++count;
        }
        return count;
    }
};

// Bumble hit after the run has ended changes nothing: the result comes once. Stingfall's best is its own key, and the
// other games' integer best under the shared key stays as it was.
TEST_F(StingfallRunTest, AHitOnTheFallenBumbleShowsNoSecondResultAndTheBestIsKeptApart) {
    BeforeEachStart([] { engine::Preferences::SetInt("BestScore", 7); });
    GameplayController& controller = Run();
    Wait(1.5f);
    Hit(controller);
    Frames(2);
    EXPECT_EQ(controller.CurrentState(), SFState::Ending);
    const float survived = controller.RunningElapsedTime();
    Wait(2.5f);
    EXPECT_EQ(controller.CurrentState(), SFState::End);
    controller.player->Stats().TakeDamage(1);  // out of health again
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        ASSERT_EQ(controller.CurrentState(), SFState::End);
    }
    Until("Result/Panel/Home");
    EXPECT_FLOAT_EQ(controller.RunningElapsedTime(), survived);
    EXPECT_EQ(engine::Preferences::GetInt("BestScore", 0), 7);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("SFBestScore", 0), survived);
    EXPECT_EQ(engine::Preferences::GetInt("IndexTutorial", -1), -1);  // Stingfall writes its own mark
    EXPECT_EQ(engine::Preferences::GetInt("SFIndexTutorial", 0), 9);
}

// A revive (the scene's own wiring may offer one) clears the arena of creeps and their hazards, stands Bumble up
// again with his one health and plays on with him unseen for three seconds.
TEST_F(StingfallRunTest, AReviveClearsTheCreepsAndStandsBumbleUpUnseenForThreeSeconds) {
    GameplayController& controller = RunWithTheHintsSeen();
    Wait(1);
    Hit(controller);
    Wait(0.5f);
    ASSERT_EQ(controller.CurrentState(), SFState::Ending);
    std::vector<Node*> arena;
    for (const char* name : {"Bomber", "Bug", "Ninja", "QueenHornet", "Grenade", "Shuriken", "PetrolFire"}) {
        arena.push_back(Spawn(controller, name, {8, 3}));
    }
    controller.OnRevive();
    EXPECT_EQ(controller.CurrentState(), SFState::PrepareRevive);
    Frames(1);
    for (Node* node : arena) EXPECT_FALSE(node->IsActiveSelf()) << node->Name();
    EXPECT_EQ(controller.player->Stats().CurrentHealth, 1);
    Until([&] { return controller.CurrentState() == SFState::Running; }, 1, "play again");
    PlayerStats& stats = controller.player->Stats();
    ASSERT_TRUE(stats.IsStatusActive(StatusType::Invi));
    EXPECT_NEAR(stats.sttManager->Find(static_cast<int>(StatusType::Invi))->GetRemainingDuration(), 3, 0.1f);
    EXPECT_EQ(controller.player->GetNode()->Layer(), LayerOf("SFPlayer"));  // back where the portals find him
    Hit(controller);
    Frames(2);
    EXPECT_EQ(controller.CurrentState(), SFState::Running);  // hits pass him by
    Wait(3.2f);
    EXPECT_FALSE(stats.IsStatusActive(StatusType::Invi));
    EXPECT_EQ(controller.player->GetNode()->Layer(), LayerOf("SFPlayer"));
    EXPECT_NEAR(controller.player->Position().y, -5.5f, 0.2f);
}

// A pause asked for in the frame of the death keeps the end: play does not go on with a fallen Bumble.
TEST_F(StingfallRunTest, APauseInTheFrameOfTheDeathDoesNotUndoTheEnd) {
    GameplayController& controller = Run();
    Wait(1);
    Hit(controller);
    controller.OnPause();
    Frames(2);
    EXPECT_EQ(controller.CurrentState(), SFState::Ending);
    const float survived = controller.RunningElapsedTime();
    Wait(3);
    EXPECT_EQ(controller.CurrentState(), SFState::End);
    EXPECT_FLOAT_EQ(controller.RunningElapsedTime(), survived);
}

// A hint freezes play; a pause taken in the second after it was dismissed stays paused.
TEST_F(StingfallRunTest, TheHintsThawDoesNotUnpauseAPausedGame) {
    GameplayController& controller = Run();
    auto* tutorial = GameplayTutorial::Instance();
    ASSERT_TRUE(tutorial);
    bool confirmed = false;
    tutorial->CheckForTutorial(TutorialFlag::Magnet, controller.player->GetNode(), {0, 1}, [&] { confirmed = true; });
    Frames(2);
    EXPECT_TRUE(tutorial->IsActive());
    EXPECT_EQ(engine::TimeScale(), 0);
    Play("holdkey A 0.2");  // locked for 2 s
    EXPECT_TRUE(tutorial->IsActive());
    Wait(2);
    Play("holdkey A 0.2");
    EXPECT_FALSE(tutorial->IsActive());
    EXPECT_TRUE(confirmed);
    Frames(2);
    controller.Flow()->OnPause();
    Wait(1.5f);
    EXPECT_EQ(controller.CurrentState(), SFState::Pause);
    EXPECT_EQ(engine::TimeScale(), 0);
    // Never shown again: the action runs at once.
    controller.Flow()->OnResume();
    Wait(4);
    confirmed = false;
    tutorial->CheckForTutorial(TutorialFlag::Magnet, controller.player->GetNode(), {0, 1}, [&] { confirmed = true; });
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(tutorial->IsActive());
}

// The icons over Bumble follow his statuses, laid out about his middle; immunity ends the slow and the poison at once,
// and while hits pass him by he blinks.
TEST_F(StingfallRunTest, StatusIconsFollowTheStatusesAndImmunityEndsTheBadOnes) {
    GameplayController& controller = Run();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    Node* icons = controller.player->statusVisuals.Get();
    ASSERT_TRUE(icons);
    stats.HandleStatus(StatusType::Slow, 10);
    stats.HandleStatus(StatusType::Poison, 10);
    Frames(1);
    ASSERT_TRUE(icons->Find("Slow")->IsActiveSelf());
    ASSERT_TRUE(icons->Find("Poison")->IsActiveSelf());
    EXPECT_FLOAT_EQ(icons->Find("Slow")->LocalPosition().x, -0.6f);
    EXPECT_FLOAT_EQ(icons->Find("Poison")->LocalPosition().x, 0.6f);

    stats.HandleStatus(StatusType::Immune, 5);
    Frames(1);
    EXPECT_FALSE(stats.IsStatusActive(StatusType::Slow));
    EXPECT_FALSE(stats.IsStatusActive(StatusType::Poison));
    EXPECT_FALSE(icons->Find("Slow")->IsActiveSelf());
    EXPECT_FALSE(icons->Find("Poison")->IsActiveSelf());

    // Near its end an icon blinks; renewed, it stands steady again.
    Node* doubled = icons->Find("DoubleNectar");
    ASSERT_TRUE(doubled->Find("Look"));  // the icon blinks its look, not itself
    stats.HandleStatus(StatusType::DoubleNectar, 2.5f);
    Wait(0.7f);
    bool blinked = false;
    for (int frame = 0; frame < 20; ++frame, Frames(1)) {
        ASSERT_TRUE(doubled->IsActiveSelf());
        blinked |= !doubled->Find("Look")->IsActiveSelf();
    }
    EXPECT_TRUE(blinked);
    stats.HandleStatus(StatusType::DoubleNectar, 5);
    Frames(3);
    EXPECT_TRUE(doubled->Find("Look")->IsActiveSelf());

    auto* body = controller.player->GetNode()->Find("Body")->Get<engine::Rig>();
    stats.HandleStatus(StatusType::Invi, 3);
    bool faded = false;
    for (int frame = 0; frame < 10; ++frame, Frames(1)) faded |= body->color.a < 0.5f;
    EXPECT_TRUE(faded);
    EXPECT_EQ(controller.player->GetNode()->Layer(), LayerOf("Predator"));
    Wait(3.2f);
    EXPECT_FLOAT_EQ(body->color.a, 1);
    // Seen again where the portals, the queen and fire look for him.
    EXPECT_EQ(controller.player->GetNode()->Layer(), LayerOf("SFPlayer"));
}

// Nectar taken counts on the HUD at once, twice while double nectar runs.
TEST_F(StingfallRunTest, NectarTakenCountsOnTheHudTwiceUnderDoubleNectar) {
    GameplayController& controller = Run();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    const int before = controller.NectarCollected();
    Spawn(controller, "Nectar", {-10, 4})->Get<SFCollectible>()->OnCollected(stats);
    stats.HandleStatus(StatusType::DoubleNectar, 5);
    Spawn(controller, "Nectar", {-10, 4})->Get<SFCollectible>()->OnCollected(stats);
    EXPECT_EQ(controller.NectarCollected(), before + 3);
    Frames(2);
    Play("expect Hud/Nectar/Amount \"" + std::to_string(before + 3) + "\"");
}

// A full energy bar offers the shield; raised, it lets a bomber burst on it and Bumble plays on.
TEST_F(StingfallRunTest, FullEnergyOffersTheShieldAndABomberBurstsOnIt) {
    GameplayController& controller = Run();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    stats.UpdateEnergy(stats.EnergyCap());
    Play(R"(until PanelActiveItem/Button 2
tap PanelActiveItem/Button)");
    Frames(2);
    ASSERT_TRUE(stats.IsStatusActive(StatusType::Shield));
    Node* bomber = Spawn(controller, "Bomber", controller.player->Position() + Vec2{0, 6});
    Until([&] { return !bomber->IsActiveSelf(); }, 3, "the burst");
    Frames(2);
    EXPECT_EQ(controller.CurrentState(), SFState::Running);
    EXPECT_EQ(stats.CurrentHealth, 1);
}

// A time-slow pickup lengthens the power-ups that run instead of slowing; with none it slows the creeps to half until
// it ends.
TEST_F(StingfallRunTest, TimeSlowLengthensRunningPowerUpsOrSlowsTheCreepsToHalf) {
    GameplayController& controller = RunWithTheHintsSeen();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    stats.HandleStatus(StatusType::Invi, 60);
    const auto pickTimeSlow = [&] {
        Spawn(controller, "TimeSlow", {-10, 4})->Get<SFCollectible>()->OnCollected(stats);
    };

    stats.HandleStatus(StatusType::DoubleNectar, 3);
    pickTimeSlow();
    EXPECT_FALSE(stats.IsStatusActive(StatusType::TimeSlow));
    EXPECT_NEAR(stats.sttManager->Find(static_cast<int>(StatusType::DoubleNectar))->GetRemainingDuration(), 8, 0.05f);
    stats.sttManager->ClearOnly({static_cast<int>(StatusType::DoubleNectar)});

    Node* ninja = Spawn(controller, "Ninja", {8, 30});
    auto* body = ninja->Find("Agent")->Get<engine::RigidBody2D>();
    Wait(0.2f);
    const float full = body->Velocity().y;
    ASSERT_LT(full, 0);
    pickTimeSlow();
    ASSERT_TRUE(stats.IsStatusActive(StatusType::TimeSlow));
    Wait(0.2f);
    EXPECT_NEAR(body->Velocity().y, full / 2, 0.01f);
    Wait(5);
    EXPECT_FALSE(stats.IsStatusActive(StatusType::TimeSlow));
    EXPECT_NEAR(body->Velocity().y, full, 0.01f);
}

// A hit that Bumble lives through leaves him unseen for five seconds of play.
TEST_F(StingfallRunTest, AHitLivedThroughLeavesBumbleUnseenForFiveSeconds) {
    GameplayController& controller = RunWithTheHintsSeen();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    stats.MaxHealth = stats.CurrentHealth = 2;
    Hit(controller);
    Until([&] { return stats.IsStatusActive(StatusType::Invi); }, 0.5f, "the hit");
    EXPECT_EQ(stats.CurrentHealth, 1);
    EXPECT_NEAR(stats.sttManager->Find(static_cast<int>(StatusType::Invi))->GetRemainingDuration(), 5, 0.1f);
}

// Slowed, Bumble walks at three quarters of his speed; poisoned, the other way.
TEST_F(StingfallRunTest, SlowedBumbleWalksAtThreeQuartersOfHisSpeedAndPoisonedTheOtherWay) {
    GameplayController& controller = RunWithTheHintsSeen();
    PlayerStats& stats = controller.player->Stats();
    stats.HandleStatus(StatusType::Invi, 60);
    auto* body = controller.player->body.Get();
    ASSERT_TRUE(body);
    engine::InputFeed::KeyDown(engine::Key::Right);
    Wait(0.3f);
    const float full = body->Velocity().x;
    EXPECT_NEAR(full, stats.MoveSpeed, 0.01f);
    ASSERT_GT(full, 0);
    stats.HandleStatus(StatusType::Slow, 10);
    Wait(0.1f);
    EXPECT_NEAR(body->Velocity().x, 0.75f * full, 0.01f);
    stats.HandleStatus(StatusType::Poison, 10);
    Wait(0.1f);
    EXPECT_NEAR(body->Velocity().x, -0.75f * full, 0.01f);
    engine::InputFeed::KeyUp(engine::Key::Right);
}

// Each power-up pickup gives its status for its own time: the time slow, the magnet and double nectar 5 s, the drone
// and the collector 10 s.
TEST_F(StingfallRunTest, EachPowerUpPickupRunsForItsOwnTime) {
    GameplayController& controller = RunWithTheHintsSeen();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    stats.HandleStatus(StatusType::Invi, 60);
    const struct {
        const char* pickup;
        StatusType status;
        float seconds;
    } pickups[] = {{"TimeSlow", StatusType::TimeSlow, 5},
                   {"PickMagnet", StatusType::Magnet, 5},
                   {"DoubleNectar", StatusType::DoubleNectar, 5},
                   {"PickDrone", StatusType::Drone, 10},
                   {"PickCollector", StatusType::Collector, 10}};
    for (const auto& p : pickups) {
        SCOPED_TRACE(p.pickup);
        Spawn(controller, p.pickup, {-10, 4})->Get<SFCollectible>()->OnCollected(stats);
        const auto* status = stats.sttManager->Find(static_cast<int>(p.status));
        ASSERT_TRUE(status);
        EXPECT_NEAR(status->GetRemainingDuration(), p.seconds, 0.05f);
        stats.sttManager->ClearOnly({static_cast<int>(p.status)});
    }
}

// The creatures act on their clips' events and ends: none of them hangs.
TEST_F(StingfallRunTest, ANinjaThrowsTwoThornStarsThreeQuartersOfASecondIntoItsAttackAndFliesOff) {
    GameplayController& controller = Run();
    Wait(0.5f);
    controller.player->Stats().HandleStatus(StatusType::Invi, 60);  // nothing ends the run meanwhile
    Node* ninja = Spawn(controller, "Ninja", {-8, 6});
    auto* brain = ninja->Get<NinjaBrain>();
    Until([&] { return brain->CurrentState() && brain->CurrentState()->type == StateType::Attack; }, 10, "the attack");
    const int before = ActiveCopies(controller, "Shuriken");
    Wait(0.7f);
    EXPECT_EQ(ActiveCopies(controller, "Shuriken"), before);
    Wait(0.1f);
    EXPECT_EQ(ActiveCopies(controller, "Shuriken"), before + 2);
    Until([&] { return brain->CurrentState()->type == StateType::Disappear; }, 3, "the flight off");
    Until([&] { return !ninja->IsActiveSelf(); }, 4, "the ninja gone");
}

TEST_F(StingfallRunTest, TheQueenHoversOverBumbleForTwoSecondsThenStingsWhereHeStands) {
    GameplayController& controller = Run();
    Wait(0.5f);
    Node* queen = Spawn(controller, "QueenHornet", controller.player->Position() + Vec2{0, 14});
    auto* brain = queen->Get<QueenHornetBrain>();
    Node* agent = queen->Find("Agent");
    Wait(1);
    controller.player->PlaceAt({5, -5.5f});
    Frames(2);
    EXPECT_NEAR(agent->Position().x, 5, 0.01f);  // she follows him
    EXPECT_EQ(brain->CurrentState()->type, StateType::Idle);
    Until([&] { return brain->CurrentState()->type == StateType::Attack; }, 1.5f, "the strike");
    auto* sting = agent->Find("Sting")->Get<engine::Collider2D>();
    Until([&] { return sting->IsEnabled(); }, 1.5f, "the sting out");
    Until([&] { return controller.CurrentState() == SFState::Ending; }, 3, "the sting");
    Until([&] { return !queen->IsActiveSelf(); }, 3, "the queen gone");
}

TEST_F(StingfallRunTest, TheDroneStrikesACreepInTheSquareAboveBumble) {
    GameplayController& controller = Run();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    stats.HandleStatus(StatusType::Invi, 60);
    stats.HandleStatus(StatusType::Drone, 10);
    Until([&] { return ActiveCopies(controller, "Drone") == 1; }, 1, "the drone");
    Wait(0.5f);
    const Vec2 at = controller.player->Position();
    Node* bomber = Spawn(controller, "Bomber", at + Vec2{1.5f, 4.5f});
    float goneAt = 100;
    Until(
        [&] {
            if (bomber->IsActiveSelf()) goneAt = bomber->Find("Agent")->Position().y;
            return !bomber->IsActiveSelf();
        },
        3, "the strike");
    EXPECT_GT(goneAt, at.y + 1.5f);  // struck in the air, above his head
}

// The first wave rains bombers from the start of play: one falls within its longer interval of 1.9 s, every time.
TEST_F(StingfallRunTest, TheFirstWaveRainsBombersFromTheStartOfPlay) {
    GameplayController& controller = Run();
    Until([&] { return ActiveCopies(controller, "Bomber") + ActiveCopies(controller, "DudBomber") > 0; }, 2.1f,
          "a bomber");
}

// A pickup whose hint stops the game is taken once, when the hint is dismissed, even with the collector over it.
TEST_F(StingfallRunTest, APickupBehindItsHintIsTakenOnceWhenTheHintGoes) {
    GameplayController& controller = Run();
    Wait(0.5f);
    PlayerStats& stats = controller.player->Stats();
    stats.HandleStatus(StatusType::Invi, 60);
    stats.HandleStatus(StatusType::Collector, 30);
    Until([&] { return ActiveCopies(controller, "Collector") == 1; }, 1, "the collector");
    Wait(1);
    Node* pet = nullptr;
    for (Node* child : controller.GetPool()->GetNode()->Children()) {
        if (child->IsActiveSelf() && child->Name().starts_with("Collector")) pet = child->Find("Agent");
    }
    ASSERT_TRUE(pet);
    Spawn(controller, "TaroTuberSeed", pet->Position() - Vec2{0, 0.35f});
    auto* tutorial = GameplayTutorial::Instance();
    Until([&] { return tutorial->IsActive(); }, 1, "the hint");
    const auto platforms = [&] {
        return ActiveCopies(controller, "TaroTuber") - ActiveCopies(controller, "TaroTuberSeed");
    };
    Frames(10);
    EXPECT_EQ(platforms(), 0);  // nothing is taken behind the hint
    Wait(2);
    Play("holdkey A 0.2");
    EXPECT_FALSE(tutorial->IsActive());
    Frames(2);
    EXPECT_EQ(platforms(), 1);
    EXPECT_EQ(ActiveCopies(controller, "TaroTuberSeed"), 0);
}

// A bug falls through everything, turns solid on the map and leaves after its lifetime; back from the pool it falls
// through again and lives its lifetime anew.
TEST_F(StingfallRunTest, ABugLandsOnTheMapLivesItsLifetimeAndDoesSoAgainWhenReused) {
    // Every hint seen: none stops the game meanwhile.
    GameplayController& controller = RunWithTheHintsSeen();
    Wait(0.5f);
    controller.player->Stats().HandleStatus(StatusType::Invi, 60);
    Node* first = nullptr;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        Node* bug = Spawn(controller, "Bug", {10, 4});
        if (!first) first = bug;
        ASSERT_EQ(bug, first);  // the same bug again
        auto* collider = bug->Find("Agent")->Get<engine::Collider2D>();
        Frames(1);
        EXPECT_TRUE(collider->isTrigger);
        Until([&] { return !collider->isTrigger; }, 3, "the landing");
        EXPECT_LT(bug->Find("Agent")->Position().y, -3.5f);
        Wait(8);
        EXPECT_TRUE(bug->IsActiveSelf());
        Until([&] { return !bug->IsActiveSelf(); }, 2, "the bug gone");
    }
}

// A portal carries Bumble to the other one's way out at his own height; both close after 15 s of play, the pause not
// counted.
TEST_F(StingfallRunTest, PortalsCarryBumbleAcrossAndCloseAfterFifteenSecondsOfPlay) {
    GameplayController& controller = RunWithTheHintsSeen();
    Wait(0.5f);
    Node* world = controller.GetNode()->Parent();
    Node* a = world->Find("Portals/PortalA");
    Node* b = world->Find("Portals/PortalB");
    for (Node* portal : {a, b}) portal->Get<PortalComponent>()->Toggle(true);
    controller.player->PlaceAt({a->Position().x, -5.5f});
    Frames(3);
    EXPECT_NEAR(controller.player->Position().x, b->Find("Out")->Position().x, 0.01f);
    EXPECT_NEAR(controller.player->Position().y, -5.5f, 0.1f);

    controller.player->Stats().HandleStatus(StatusType::Invi, 60);
    Wait(10);
    controller.Flow()->OnPause();
    Wait(3);
    ASSERT_EQ(controller.CurrentState(), SFState::Pause);
    controller.Flow()->OnResume();
    Until([&] { return controller.CurrentState() == SFState::Running; }, 10, "play again");
    Wait(4);
    EXPECT_TRUE(a->IsActiveSelf());
    EXPECT_TRUE(b->IsActiveSelf());
    Wait(1.5f);
    EXPECT_FALSE(a->IsActiveSelf());
    EXPECT_FALSE(b->IsActiveSelf());
}

// Three stage changes in a row: each flashes and goes on with play; into the second and back to the first Bumble drops
// in from high up, the third opens with its film.
TEST_F(StingfallRunTest, StagesChangeThroughTheFlashTheDropAndTheFilmAndPlayGoesOn) {
    GameplayController& controller = RunWithTheHintsSeen();
    Wait(0.5f);
    controller.player->Stats().HandleStatus(StatusType::Invi, 600);
    struct Change {
        Stage stage;
        SFState through;
        bool drops;
    };
    for (const Change& change :
         {Change{Stage::Stage2, SFState::PrepareStage2, true}, Change{Stage::Stage3, SFState::PrepareStage3, false},
          Change{Stage::Stage1, SFState::PrepareStage2, true}}) {
        SCOPED_TRACE(static_cast<int>(change.stage));
        controller.ChangeStage();
        Until([&] { return controller.CurrentState() == SFState::ChangingStage; }, 1, "the change");
        Until([&] { return controller.CurrentState() == change.through; }, 4, "the flash's peak");
        EXPECT_EQ(controller.CurrentStage(), change.stage);
        float highest = -100;
        Until(
            [&] {
                highest = std::max(highest, controller.player->Position().y);
                return controller.CurrentState() == SFState::Running;
            },
            10, "play again");
        if (change.drops) EXPECT_GT(highest, 20);
        EXPECT_NEAR(controller.player->Position().y, -5.5f, 0.2f);  // on the ground again
        Wait(0.5f);
    }
}

TEST_F(StingfallRunTest, ThePlatformStandsForFiveSecondsOfPlayThenSinks) {
    GameplayController& controller = Run();
    Wait(0.5f);
    controller.player->Stats().HandleStatus(StatusType::Invi, 60);
    Node* platform = Spawn(controller, "TaroTuber", {-10, -5.5f});
    Node* stand = platform->Find("Agent/Stand");
    Until([&] { return stand->IsActiveSelf(); }, 1, "the platform up");
    Wait(4.8f);
    EXPECT_TRUE(stand->IsActiveSelf());
    Wait(0.4f);
    EXPECT_FALSE(stand->IsActiveSelf());
    Until([&] { return !platform->IsActiveSelf(); }, 1, "the platform gone");
}

// The pause's wide buttons each show their picture beside their word, and its ribbon keeps clear of the energy row and
// the shield count above it.
TEST_F(StingfallRunTest, ThePausesButtonsHaveTheirPicturesAndItsRibbonClearsTheHud) {
    Run();
    Play("tap Hud/Pause\nuntil Pause/Panel/Leave\n");
    for (const char* button : {"Pause/Panel/Resume", "Pause/Panel/Help", "Pause/Panel/Leave"}) {
        Node* icon = engine::FindNode(std::string(button) + "/Icon");
        ASSERT_TRUE(icon) << button;
        EXPECT_TRUE(icon->IsActive() && icon->Get<engine::Image>()->picture) << button;
    }
    const base::Rect ribbon = engine::FindNode("Pause/Panel/Title")->WorldRect();
    EXPECT_FALSE(ribbon.Overlaps(engine::FindNode("Hud/Energy")->WorldRect()));
    EXPECT_FALSE(ribbon.Overlaps(engine::FindNode("Hud/Energy/Shields")->WorldRect()));
}

}  // namespace
}  // namespace game::stingfall
