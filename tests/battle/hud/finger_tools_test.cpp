/*
 * Tests two finger components in a running battle: one removes its node after a delay, the other
 * moves its node along with a finger. The first goes through a table of start modes, delays and
 * time scales. The second is fed a hand-made finger whose movement lasts one frame, and the node's
 * place is compared with the point that the camera gives for it.
 */
#include "battle/hud/input/destroy_with_finger.h"
#include "battle/hud/input/drag_translate_with_finger.h"
#include "engine/render/camera.h"
#include "support/battle_test.h"

namespace game {
namespace {

using Execute = BrekDestroyWithFinger::ExecuteType;

class FingerToolsTest : public support::BattleTest {
protected:
    static Ref<Node> Doomed(Execute execute, float seconds) {
        const Ref<Node> node = Node::Create("Doomed");
        auto* destroy = node->Add<BrekDestroyWithFinger>();
        destroy->execute = execute;
        destroy->seconds = seconds;
        return node;
    }
};

TEST_F(FingerToolsTest, RemovesOnItsOwnClock) {
    StartBattle();
    // A delay of 0.5 s in game time takes 0.25 s at scale 2, so the node must still be there at
    // 0.2 s and gone by 0.3 s. At scale 0 such a delay never ends, while an unscaled one still
    // takes 0.5 s.
    const struct {
        Execute execute;
        float seconds, timeScale;
        bool startsByHand;
        float stillThere, goneBy;  // real seconds; a negative `goneBy` means never
    } cases[] = {
        {Execute::AfterDelay, -1, 1, false, 0, 0.05f},
        {Execute::AfterDelay, 0.5f, 2, false, 0.2f, 0.3f},
        {Execute::AfterDelayUnscaled, 0.5f, 0, false, 0.45f, 0.55f},
        {Execute::Manually, 0.5f, 1, false, 1, -1},
        {Execute::Manually, 0.5f, 2, true, 0.2f, 0.3f},  // DestroyManuallyWithDelay counts game time
        {Execute::Manually, 0.5f, 0, true, 1, -1},
    };
    for (const auto& [execute, seconds, timeScale, startsByHand, stillThere, goneBy] : cases) {
        engine::SetTimeScale(timeScale);
        const Ref<Node> node = Doomed(execute, seconds);
        if (startsByHand) node->Get<BrekDestroyWithFinger>()->DestroyManuallyWithDelay();
        if (stillThere > 0) Wait(stillThere);
        EXPECT_TRUE(node) << base::EnumName(execute) << " at " << timeScale;
        // Waits only for the rest, so a node that should stay has been watched for 1 s in all.
        Wait((goneBy < 0 ? 1 : goneBy) - stillThere);
        EXPECT_EQ(static_cast<bool>(node), goneBy < 0) << base::EnumName(execute) << " at " << timeScale;
        if (node) node->Destroy();
    }
    engine::SetTimeScale(1);
}

TEST_F(FingerToolsTest, DraggedNodeFollowsTheFingerExactlyOrDamped) {
    StartBattle();
    const engine::Camera& camera = *engine::Camera::Main();
    for (const float damping : {-1.0f, 10.0f}) {
        const Ref<Node> node = Node::Create("Dragged");
        node->SetPosition({4, 2});
        auto* drag = node->Add<BrekDragTranslateWithFinger>();
        drag->damping = damping;
        const auto finger = std::make_shared<engine::Finger>();
        finger->phase = engine::TouchPhase::Moved;
        drag->AddFinger(finger);
        const Vec2 goal = camera.ScreenToWorld(camera.WorldToScreen({4, 2}) + Vec2(100, 0));

        finger->delta = {100, 0};
        Frames();
        finger->delta = {};
        // With damping 10, one frame of 1/60 s covers 1 - exp(-10/60), about 0.15 of the way; the
        // 120 frames below close the rest.
        const float share = damping < 0 ? 1 : 1 - std::exp(-damping / 60);
        EXPECT_NEAR(node->Position().x, 4 + (goal.x - 4) * share, 0.01f) << damping;
        Frames(120);
        EXPECT_NEAR(node->Position().x, goal.x, 0.01f) << damping;
        EXPECT_FLOAT_EQ(node->Position().y, 2) << damping;
        node->Destroy();
    }
}

}  // namespace
}  // namespace game
