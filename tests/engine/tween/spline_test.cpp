/*
 * Checks curves drawn through given points, a component that moves a node along one, and a camera
 * that trails a target. Places on a path are asked for by distance travelled, not by point number,
 * which is what lets the tests check for an even speed. Nodes move only as engine time passes, so
 * expectations about their positions come after Wait.
 */
#include "engine/tween/spline.h"
#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SplineTest = support::EngineTest;

// Rebuild comes last, once the points and the closed flag are set, so that the curve is made from
// both.
Spline* Square(bool closed) {
    auto* spline = Node::Create("Path")->Add<Spline>();
    spline->points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    spline->closed = closed;
    spline->Rebuild();
    return spline;
}

TEST_F(SplineTest, APathPassesThroughItsPointsAndIsWalkedAtAnEvenSpeed) {
    Spline* path = Square(false);
    EXPECT_NEAR(glm::length(path->PointAt(0) - Vec2(0, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::length(path->PointAt(path->Length()) - Vec2(0, 4)), 0, 1e-3f);
    // Three straight sides of 4 would measure exactly 12; a greater length shows that the path
    // bends between its points.
    EXPECT_GT(path->Length(), 12);

    Node* bee = Node::Create("Bee");
    auto* walker = bee->Add<SplineAnimator>();
    walker->spline = path;
    walker->speed = 2;
    walker->loop = SplineLoop::Once;
    int ends = 0;
    walker->onEnd.Subscribe(this, [&] { ++ends; });
    walker->Play();
    Wait(1);
    EXPECT_NEAR(walker->Distance(), 2, 0.1f);
    const Vec2 after1 = bee->Position();
    Wait(1);
    EXPECT_NEAR(glm::length(bee->Position() - after1), 2, 0.15f);  // about the same way each second
    // Twelve seconds at speed 2 would cover 24, more than the path holds, so the walker stops at
    // the last point and reports its end once.
    Wait(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(walker->IsPlaying());
    EXPECT_NEAR(glm::length(bee->Position() - Vec2(0, 4)), 0, 1e-3f);
}

TEST_F(SplineTest, AClosedPathLoopsBackToItsStart) {
    Spline* path = Square(true);
    EXPECT_NEAR(glm::length(path->PointAt(path->Length()) - path->PointAt(0)), 0, 1e-3f);
    // A distance beyond the end of a closed path wraps round, so Length() + 1 is the same place as
    // 1.
    EXPECT_NEAR(glm::length(path->PointAt(path->Length() + 1) - path->PointAt(1)), 0, 1e-3f);
}

TEST_F(SplineTest, AFollowCameraClosesOnItsTargetWithinItsBounds) {
    Node* player = Node::Create("Player");
    player->SetPosition({10, 0});
    Node* eye = Node::Create("Camera");
    eye->Add<Camera>();
    auto* follow = eye->Add<FollowCamera>();
    follow->target = player;
    follow->bounded = true;
    follow->boundsMin = {-5, -5};
    follow->boundsMax = {5, 5};
    Wait(0.1f);
    const float early = eye->Position().x;
    EXPECT_GT(early, 0);
    Wait(2);
    EXPECT_NEAR(eye->Position().x, 5, 1e-3f);  // the bound, not the player
    // The shake is read from the camera's own offset, apart from the node's position that the
    // following and the bounds decide.
    follow->GenerateImpulse(0.5f);
    Frames(2);
    EXPECT_NE(eye->Get<Camera>()->ShakeOffset(), Vec2(0, 0));
}

}  // namespace
}  // namespace engine
