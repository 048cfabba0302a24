#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "minigames/cyclopuff/flower.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/cyclopuff/player.h"
#include "minigames/cyclopuff/spawner.h"
#include "minigames/into_a_run.h"
#include "play/target.h"
#include "support/game_test.h"

namespace game::cyclopuff {
namespace {

// From the hub into play, past the first-time pages, with nothing spawning.
class CyclopuffControls : public support::GameTest {
protected:
    void SetUp() override {
        Play(FromTheMenuPastTheStartBonus("level=52 amber=0 away=0", "MINI_CYCLOPUFF") +
             "until Tutorial/Panel/Close\ntap Tutorial/Panel/Close\nuntil Countdown\ngone Countdown 10");
        ASSERT_TRUE(Game() && Game()->IsRunning());
        PatternSpawner::Instance()->SetEnabled(false);
        puff = Game()->GetPlayerAgent();
        controller = puff->Get<PlayerController>();
        ASSERT_TRUE(controller && controller->joystick);
    }

    StateType State() const { return controller->CurrentState()->type; }

    PlayerAgent* puff = nullptr;
    PlayerController* controller = nullptr;
};

// A finger that goes down anywhere on the field, far from where the stick rests, brings the stick under it: held
// still or dragged a little it lifts Puff straight up, dragged past 0.6 of the stick's reach it steers that way. Let
// go, the stick goes home and Puff sinks.
TEST_F(CyclopuffControls, AFingerAnywhereOnTheFieldLiftsPuffAndADragFromThereSteers) {
    struct Case {
        const char* gesture;
        float x, y;  // the steering it gives
    };
    // The stick's reach is 95 of the portrait canvas's 1920 rows, 53 pixels in a 1080-pixel window.
    const Case cases[] = {
        {"press 960,600", 0, 1},          {"press 960,600 975,600", 0, 1},
        {"press 960,600 987,600", 0, 1},  // half the reach
        {"press 960,600 998,600", 1, 0},  // past 0.6 of it
        {"press 960,600 1060,600", 1, 0}, {"press 960,600 860,600", -1, 0},
    };
    Node* stick = controller->joystick->GetNode();
    const Vec2 home = stick->Position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gesture);
        Play(c.gesture);
        Wait(0.2f);
        EXPECT_NEAR(puff->InputVector.x, c.x, 0.05f);
        EXPECT_NEAR(puff->InputVector.y, c.y, 0.05f);
        EXPECT_EQ(State(), StateType::Fly);
        EXPECT_GT(glm::length(stick->Position() - home), 100);  // it came to the finger
        Play("lift");
        Wait(0.1f);
        EXPECT_EQ(puff->InputVector, Vec2(0, 0));
        EXPECT_EQ(State(), StateType::Falling);
        EXPECT_EQ(stick->Position(), home);
    }
}

// A second finger that lands on the field while the first holds the stick neither moves the stick nor steers: Puff
// keeps the first finger's heading, before and after the second lifts, and the first still steers afterwards.
TEST_F(CyclopuffControls, ASecondFingerOnTheFieldLeavesTheHeldStickAndItsSteeringAlone) {
    Node* stick = controller->joystick->GetNode();
    Play("press 960,600 1060,600");
    Wait(0.2f);
    ASSERT_NEAR(puff->InputVector.x, 1, 0.05f);
    const Vec2 held = stick->Position();
    constexpr std::int64_t kSecond = 7;
    for (const Vec2 at : {Vec2{400, 900}, Vec2{1500, 300}}) {
        engine::InputFeed::FingerDown(at, kSecond);
        Wait(0.2f);
        EXPECT_EQ(stick->Position(), held);
        EXPECT_NEAR(puff->InputVector.x, 1, 0.05f);
        EXPECT_NEAR(puff->InputVector.y, 0, 0.05f);
        engine::InputFeed::FingerMove(at + Vec2{-150, 80}, kSecond);
        Wait(0.1f);
        engine::InputFeed::FingerUp(at + Vec2{-150, 80}, kSecond);
        Wait(0.2f);
        EXPECT_EQ(stick->Position(), held);
        EXPECT_NEAR(puff->InputVector.x, 1, 0.05f);
        EXPECT_EQ(State(), StateType::Fly);
    }
    SlideKept("860,600");  // the first finger slides back past the stick's centre
    Wait(0.2f);
    EXPECT_NEAR(puff->InputVector.x, -1, 0.05f);
    Play("lift");
}

// Held, Puff climbs at its full 8.75 units a second.
TEST_F(CyclopuffControls, AHoldOnTheFieldClimbsAtFullSpeed) {
    Play("press 960,600");
    Wait(0.6f);
    EXPECT_NEAR(puff->body->Velocity().y, 8.75f, 0.2f);
    Play("lift");
}

// A hit at full health costs one and stuns Puff for half a second; the last one lays it down, and two seconds later
// it is still.
TEST_F(CyclopuffControls, AHitStunsForHalfASecondAndTheLastLaysPuffDownForTwo) {
    const auto secondsIn = [&](StateType state) {
        int frames = 0;
        while (State() == state && frames < 600) {
            Frames(1);
            ++frames;
        }
        return frames / 60.0f;
    };
    puff->TakeDamage(1);
    Frames(1);
    ASSERT_EQ(State(), StateType::GetHit);
    EXPECT_EQ(puff->GetStats().CurrentHealth, 1);
    EXPECT_NEAR(secondsIn(StateType::GetHit), 0.5f, 0.05f);
    puff->TakeDamage(1);
    for (int frame = 0; frame < 10 && State() != StateType::Dying; ++frame) Frames(1);
    ASSERT_EQ(State(), StateType::Dying);
    EXPECT_NEAR(secondsIn(StateType::Dying), 2, 0.05f);
    EXPECT_EQ(State(), StateType::Die);
}

// However fast something throws Puff, it moves at no more than 1.5 times its move speed of 7; slower is left alone.
TEST_F(CyclopuffControls, PuffsSpeedIsCappedAtTenAndAHalf) {
    for (const auto& [thrown, kept] : {std::pair{20.0f, 10.5f}, {12.0f, 10.5f}, {9.0f, 9.0f}}) {
        puff->body->SetVelocity({0, thrown});
        Frames(1);
        EXPECT_NEAR(glm::length(puff->body->Velocity()), kept, 0.25f) << thrown;
        Wait(1);
    }
}

// Let go, Puff sinks at its rising speed, held between 0.75 and 1 times its move speed: from a full climb at 7, from
// a slow one (or on the way down) at 5.25.
TEST_F(CyclopuffControls, LettingGoSinksBetweenThreeQuartersAndAllOfTheMoveSpeed) {
    const struct {
        float climb;  // seconds held up
        float sinks;
    } cases[] = {{0.9f, 7}, {0.3f, 5.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.climb);
        puff->InputVector = {0, 1};  // as the stick reports it, and keeps it until the next report
        Wait(c.climb);
        ASSERT_EQ(State(), StateType::Fly);
        puff->InputVector = {};
        Wait(0.85f);
        ASSERT_EQ(State(), StateType::Falling);
        EXPECT_NEAR(puff->body->Velocity().y, -c.sinks, 0.1f);
    }
}

// The first ten seconds are for learning to fly: the bellflower above spits its first thorn only after them, and
// not long after.
TEST_F(CyclopuffControls, TheFlowerSpitsNoThornInTheFirstTenSecondsOfPlay) {
    auto* flower = engine::FindComponent<FlowerAgent>();
    ASSERT_TRUE(flower);
    float firstThorn = -1;
    for (int frame = 0; frame < 60 * 20 && firstThorn < 0; ++frame) {
        Wait(1 / 60.0f);
        if (flower->Pellet == FlowerPellet::Thorn) firstThorn = Game()->RunningElapsedTime();
    }
    EXPECT_GE(firstThorn, 10);
    EXPECT_LT(firstThorn, 15);
}

// What shows over the field without asking for a tap (the level's banners, the mission board) lets a finger through to
// the stick: pressed there, Puff flies as anywhere else. The board's own buttons still take their taps.
TEST_F(CyclopuffControls, AFingerOnTheBannersOrTheMissionBoardStillLiftsPuff) {
    for (const char* target : {"Alert", "MissionStart", "Board/Background/Time"}) {
        SCOPED_TRACE(target);
        Play(std::string("until ") + target + " 10");
        const std::vector<play::Spot> spots = play::FindSpots(target);
        ASSERT_FALSE(spots.empty());
        const Vec2 at = engine::Screen::CanvasToWindowTransform().Apply(spots.front().position);
        Play(fmt::format("press {:.0f},{:.0f}", at.x, at.y));
        Wait(0.2f);
        EXPECT_EQ(State(), StateType::Fly);
        Play("lift");
        Wait(0.1f);
    }
    Play("tap Board/Background/Hide\nuntil Board/Background/Open 2");
}

}  // namespace
}  // namespace game::cyclopuff
