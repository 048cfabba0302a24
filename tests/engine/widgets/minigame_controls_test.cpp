/*
 * Drives a joystick, the named input axes and an image effect through simulated fingers and keys,
 * and checks the state after each step. Input is fed first and takes effect when a frame is
 * stepped, so the checks on the stick and the buttons come after a call to Frames; the image
 * effect is checked at once, with no frame between.
 */
#include "engine/input/axes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/image_effect.h"
#include "engine/widgets/joystick.h"
#include "widget_fixture.h"

namespace engine {
namespace {

using MiniGameControls = WidgetFixture;

TEST_F(MiniGameControls, AJoystickPointsWhereItIsDraggedNoFurtherThanItsRimAndComesHome) {
    auto* stick = Make<Joystick>("Joystick");
    std::vector<Vec2> moves;
    stick->onMove.Subscribe(this, [&](Vec2 direction) { moves.push_back(direction); });
    const Vec2 centre = Middle(stick);

    Frames();
    InputFeed::FingerDown(centre);
    Frames();
    InputFeed::FingerMove(centre + Vec2(400, 0));  // well past the rim
    Frames(2);
    // The finger is 400 away but the direction stops at length 1, and the knob at 100 from the
    // centre.
    EXPECT_NEAR(stick->Direction().x, 1, 1e-4f);
    EXPECT_NEAR(stick->Direction().y, 0, 1e-4f);
    EXPECT_NEAR(stick->GetNode()->Find("Knob")->LocalPosition().x, 100, 1e-3f);
    InputFeed::FingerMove(centre + Vec2(3, 0));  // inside the dead zone
    Frames(2);
    // Compared exactly: inside the dead zone the direction is zero itself, not a small value such
    // as 3 out of 100.
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    InputFeed::FingerUp(centre + Vec2(3, 0));
    Frames(2);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->GetNode()->Find("Knob")->LocalPosition(), Vec2(0, 0));
    ASSERT_FALSE(moves.empty());
    // Listeners must hear of the return to rest, or they would go on moving in the last direction
    // told.
    EXPECT_EQ(moves.back(), Vec2(0, 0));
}

TEST_F(MiniGameControls, TheNamedAxesAndButtonsFollowKeysAndPad) {
    InputFeed::KeyDown(Key::D);
    Frames();
    EXPECT_EQ(GetAxis("Horizontal"), 1);
    InputFeed::KeyDown(Key::Left);
    Frames();
    // D counts as 1 and Left as -1, so the sum is 0, though the two keys belong to different sets.
    EXPECT_EQ(GetAxis("Horizontal"), 0);  // both ways at once
    InputFeed::KeyUp(Key::D);
    InputFeed::KeyUp(Key::Left);
    InputFeed::KeyDown(Key::Enter);
    Frames();
    EXPECT_TRUE(GetButtonDown("Submit"));
    Frames();
    EXPECT_FALSE(GetButtonDown("Submit"));  // a press lasts one frame
    EXPECT_TRUE(GetButton("Submit"));
    InputFeed::KeyUp(Key::Enter);
    InputFeed::KeyDown(Key::Select);  // a TV remote's centre key
    Frames();
    EXPECT_TRUE(GetButtonDown("joystick button 14"));
    // Enter was let go in the same frame, and Select is a button of its own that does not stand in
    // for Submit.
    EXPECT_FALSE(GetButtonDown("Submit"));
    // Names that no axis or button has read as 0 and false, and do not fail.
    EXPECT_EQ(GetAxis("Sideways"), 0);
    EXPECT_FALSE(GetButtonDown("Jump"));
}

TEST_F(MiniGameControls, AnImageEffectGreysOrTintsASubtreeAndGivesItsColoursBack) {
    Node* item = Node::Create("Item", canvas);
    // The image sits on a child, so the effect on the item has to reach down the tree.
    auto* icon = Node::Create("Icon", item)->Add<Image>();
    icon->color = Color::Rgb(0x80ff80);
    auto* effect = item->Add<ImageEffect>();
    effect->SetMode(ImageEffectMode::Grayscale);
    EXPECT_TRUE(icon->grey);
    effect->SetMode(ImageEffectMode::Multiply, Color{0.5f, 0.5f, 0.5f, 1});
    EXPECT_FALSE(icon->grey);
    // The icon's green is 0xff, or 1, and 1 times 0.5 is 0.5. Moving on from Grayscale also has to
    // clear the grey flag.
    EXPECT_NEAR(icon->color.g, 0.5f, 1e-4f);
    effect->SetMode(ImageEffectMode::None);
    // The first colour comes back in full, so the product must not replace the only record of it.
    EXPECT_NEAR(icon->color.g, 1, 1e-4f);
    effect->SetMode(ImageEffectMode::Grayscale);
    // Disabling undoes the effect just as mode None does.
    effect->SetEnabled(false);
    EXPECT_FALSE(icon->grey);
}

}  // namespace
}  // namespace engine
