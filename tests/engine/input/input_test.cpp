/*
 * Feeds raw finger, key, wheel and text events in through InputFeed, then reads back through Input
 * what the game would see. Events take effect as frames run, so each test feeds first, calls
 * Frames or Wait, and checks after that. Pressed and released are read frame by frame, so the
 * number of frames run between two checks matters.
 */
#include "engine/input/input.h"

#include "engine/input/input_feed.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using InputTest = support::EngineTest;

TEST_F(InputTest, APressShorterThanAFrameIsStillSeenComingDownAndGoingUp) {
    InputFeed::FingerDown({10, 20});
    InputFeed::FingerUp({12, 20});
    InputFeed::KeyDown(Key::Escape);
    InputFeed::KeyUp(Key::Escape);
    // Four events fed before one frame are spread over three: the pointer comes down, then it
    // lifts as Escape goes down, then Escape comes up.
    Frames();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    Frames();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    Frames();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::KeyReleased(Key::Escape));
}

TEST_F(InputTest, OnlyABriefStillTouchThatLiftsIsATap) {
    int taps = 0;
    Input::Fingers().onTap.Subscribe(this, [&] { ++taps; });
    // Makes one touch from (0, 0), held for the given seconds and finished by end, and returns the
    // taps it alone caused.
    const auto touch = [&](float seconds, const Action& end) {
        taps = 0;
        InputFeed::FingerDown({0, 0});
        Wait(seconds);
        end();
        Frames(2);
        return taps;
    };
    EXPECT_EQ(touch(0.1f, [] { InputFeed::FingerUp({5, 0}); }), 1);
    EXPECT_EQ(touch(1, [] { InputFeed::FingerUp({5, 0}); }), 0);
    EXPECT_EQ(touch(0.1f, [] { InputFeed::FingerUp({300, 0}); }), 0);
    // As brief and as still as the first touch, but let go by ReleaseAll, which is no tap.
    EXPECT_EQ(touch(0.1f, InputFeed::ReleaseAll), 0);
}

TEST_F(InputTest, TwoFingersOrTheWheelPinch) {
    InputFeed::FingerDown({0, 0}, 1);
    InputFeed::FingerDown({100, 0}, 2);
    Frames();
    InputFeed::FingerMove({150, 0}, 2);
    Frames();
    // The fingers were 100 apart and are now 150: 150 / 100 = 1.5, centred halfway at 75.
    EXPECT_FLOAT_EQ(Input::PinchScale(), 1.5f);
    EXPECT_EQ(Input::PinchCenter(), Vec2(75, 0));

    InputFeed::Wheel({0, -1});
    Frames();
    EXPECT_LT(Input::PinchScale(), 1);
}

TEST_F(InputTest, TextArrivesOnlyWhileAFieldAsksForIt) {
    InputFeed::Text("lost");
    Frames();
    EXPECT_TRUE(Input::Keystrokes().empty());

    Input::StartTextInput({});
    InputFeed::Composition("vie");
    InputFeed::Text("việt");
    Frames();
    ASSERT_EQ(Input::Keystrokes().size(), 1);
    EXPECT_EQ(Input::Keystrokes()[0].text, "việt");
    // The committed text ended the composition that came before it.
    EXPECT_EQ(Input::Composition(), "");
}

}  // namespace
}  // namespace engine
