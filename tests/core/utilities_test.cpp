/*
 * Checks small helpers inside a running stage: remote input turned into callbacks, text laid on an
 * arc, the frame rate readout and the release of old textures. The cases change an input or a
 * setting and let frames pass before they look at the effect.
 */
#include "core/player/data_manager.h"
#include "core/util/android_tv_actions.h"
#include "core/util/curved_text.h"
#include "engine/assets/atlas.h"
#include "engine/input/input_feed.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "support/game_test.h"

namespace game {
namespace {

using UtilitiesTest = support::GameTest;
using engine::Key;

struct Steering : base::Tracked, IGameplayActions {
    void OnMove(const InputContext& context) override { heard.emplace_back(context.phase, context.value); }

    std::vector<std::pair<InputContext::Phase, Vec2>> heard;
};

TEST_F(UtilitiesTest, AReceiverHearsEachChangeOfTheRemoteOnce) {
    using enum InputContext::Phase;
    StartOnStage();
    AndroidTvActions actions;
    Steering steering;
    actions.Gameplay.AddCallbacks(&steering);
    // Adding the same receiver twice must not make it hear twice; the expected list has each
    // change once.
    actions.Gameplay.AddCallbacks(&steering);
    engine::InputFeed::GamepadConnected(true);
    engine::InputFeed::StickMoved(engine::Stick::Right, {-0.7f, 0.7f});
    engine::InputFeed::KeyDown(Key::PadEast);
    Frames(1);
    EXPECT_FALSE(actions.UI.Back().WasPressedThisFrame());

    actions.Enable();
    Frames(3);
    engine::InputFeed::KeyDown(Key::PadUp);
    engine::InputFeed::KeyDown(Key::PadLeftShoulder);
    Frames(1);
    EXPECT_TRUE(actions.UI.Back().WasPressedThisFrame());
    Frames(2);
    actions.Disable();
    // The diagonal stick at (-0.7, 0.7) is heard as plain left. Holding it brings nothing more,
    // the up key changes the value without a new Started, and Disable sends the Canceled.
    const decltype(steering.heard) expected{
        {Started, {-1, 0}}, {Performed, {-1, 0}}, {Performed, {0, 1}}, {Canceled, {}}};
    EXPECT_EQ(steering.heard, expected);

    // The stick and keys are still held, so a receiver left in place would hear them again after
    // Enable.
    actions.Gameplay.SetCallbacks(nullptr);
    actions.Enable();
    Frames(3);
    EXPECT_EQ(steering.heard, expected);
}

TEST_F(UtilitiesTest, CurvedTextStandsOnItsArcAndFollowsItsSettings) {
    StartOnStage();
    Node* node = Node::Create("Title", engine::FindNode("Canvas"));
    auto* label = node->Add<engine::Label>();
    label->SetPlainText("HHH");
    auto* curved = node->Add<CurvedText>();
    const auto footOf = [&](size_t letter) {
        const auto& corners = label->Quads().at(letter).corners;
        return (corners[0] + corners[1]) / 2.f;
    };

    Frames(2);
    EXPECT_NEAR(footOf(1).y, 0, 1);
    EXPECT_NEAR(footOf(2).x, 29.7f, 1);
    EXPECT_NEAR(footOf(2).y, -3.4f, 1);
    // Turning the sign mirrors the arc: the last letter keeps its x while its y goes from -3.4 to
    // 3.4.
    curved->curve = -30;
    Frames(1);
    EXPECT_NEAR(footOf(2).x, 29.7f, 1);
    EXPECT_NEAR(footOf(2).y, 3.4f, 1);
}

TEST_F(UtilitiesTest, TheFrameRateShowsOnlyWithTheTestersFlag) {
    StartOnStage();
    Wait(1);
    EXPECT_FALSE(Shows("FpsReadout"));
    BrekDataManager::Instance()->SetFeatureFlags(
        std::make_shared<FeatureFlags>(FeatureFlags{.displayGamePlayTowerAttackIndex = true}));
    Wait(1);
    // Only the first digit is checked, so readings of 60 and 61 pass alike.
    EXPECT_TRUE(TextOf("FpsReadout").starts_with("FPS: 6")) << TextOf("FpsReadout");
    BrekDataManager::Instance()->InitData();
    Gone("FpsReadout", 1);
}

TEST_F(UtilitiesTest, TheLoginSceneLetsGoOfEarlierTextures) {
    StartOnStage();
    engine::Atlas& atlas = engine::Atlas::Instance();
    const engine::Bitmap backdrop(1024, 1024);
    const engine::AtlasSlot earlier = atlas.Add(backdrop);
    atlas.NextFrame(SIZE_MAX);
    engine::LoadScene("2-Login");
    Until([] { return engine::FindNode("StartUp") != nullptr; });
    // The same bitmap is added once before and once after the scene change, so it is age, not
    // content, that decides which slot goes.
    const engine::AtlasSlot current = atlas.Add(backdrop);
    Frames(4);
    EXPECT_FALSE(earlier.IsLive());
    EXPECT_TRUE(current.IsLive());
}

}  // namespace
}  // namespace game
