/*
 * Steps a rig and its animation driver through whole engine frames, and checks which clip plays,
 * which callbacks fire and whether a repeated request restarts the clip. Each test gets a fresh
 * rig with the driver on the same node. Callbacks append to one shared string, so its final text
 * proves both their number and their order.
 */
#include "ui/animation/dynamic_animation.h"

#include <gtest/gtest.h>

#include "base/build_info.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"

namespace game {
namespace {

using enum BrekConstant::AnimationState;

class DynamicAnimationTest : public testing::Test {
protected:
    void SetUp() override {
        engine::AddContentRoot(std::filesystem::path(base::SourceDir()) / "tests/engine/rig/content");
        rig = Node::Create("Bug")->Add<engine::Rig>();
        rig->SetRig("probe_bug");
        driver = rig->GetNode()->Add<BrekDynamicAnimation>();
    }
    void TearDown() override { engine::EndRun(); }

    static void Wait(float seconds) {
        for (float time = 0; time < seconds; time += engine::kFrameSeconds) engine::StepFrame();
    }
    Action Note(const char* what) {
        return [this, what] { heard += what; };
    }

    Ref<engine::Rig> rig;
    Ref<BrekDynamicAnimation> driver;
    std::string heard;
};

TEST_F(DynamicAnimationTest, CallbacksBelongToTheClipThatWasAskedFor) {
    // Attack accounts for "aaa." and Ultimate for "u.": both requests pass all three callbacks,
    // and each clip sets off only its own.
    driver->SetAnimation(Attack, false, Note("."), Note("a"), Note("u"));
    Wait(1);
    driver->SetAnimation(Ultimate, false, Note("."), Note("a"), Note("u"));
    Wait(1.1f);
    driver->SetAnimation(Idle, false, Note("never"));
    Wait(1.1f);
    EXPECT_EQ(heard, "aaa.u.");
    EXPECT_TRUE(rig->Current()->loop) << "Idle goes on by itself";
}

TEST_F(DynamicAnimationTest, OnlyAOneShotIsRestarted) {
    for (const bool loop : {true, false}) {
        driver->SetAnimation(Attack, loop);
        Wait(0.1f);
        // Attack lasts 0.25 s, so at 0.1 s it is still under way: asking again leaves a loop's
        // time running, but puts a one-shot back to its start.
        driver->SetAnimation(Attack, loop);
        EXPECT_EQ(rig->Current()->trackTime > 0, loop);
    }
}

TEST_F(DynamicAnimationTest, DeathHoldsUntilReuseAndEndsASequence) {
    driver->SetAnimationSequence(Attack_Begin, Move, true, Note("never"));
    driver->SetAnimation(Dead, false, Note("dead"));
    // Dead ignores this request; SetAnimationNoCallback below is what frees the rig for reuse.
    driver->SetAnimation(Attack, true);
    Wait(1.1f);
    EXPECT_EQ(heard, "dead");
    EXPECT_EQ(rig->CurrentClip(), "Dead");

    driver->SetAnimationNoCallback(Idle, true);
    driver->SetAnimationSequence(Attack_Begin, Move, true, Note(", moving"));
    Wait(0.3f);
    EXPECT_EQ(heard, "dead, moving");
    EXPECT_EQ(rig->CurrentClip(), "Move");
}

TEST_F(DynamicAnimationTest, LengthsAreFoundByPartOfTheName) {
    EXPECT_FLOAT_EQ(driver->GetDurationAnimation(Attack), 0.25f);
    EXPECT_FLOAT_EQ(driver->GetDurationAnimation(Hoa), 0);
}

}  // namespace
}  // namespace game
