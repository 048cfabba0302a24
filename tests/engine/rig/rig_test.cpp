/*
 * Moves a rig's time forward on a test node and checks what comes of it: which events and
 * completions are heard, which clip is current and where the bones stand. The fixture's two
 * handlers write into one string, an exclamation mark for an event and a full stop for a
 * completion, so that order and number are compared together. Loading is tested apart, on faulty
 * files and on every rig that is listed.
 */
#include "engine/rig/rig.h"

#include <gmock/gmock.h>

#include "base/build_info.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"
#include "support/listing.h"

namespace engine {
namespace {

class RigTest : public testing::Test, public base::Tracked {
protected:
    void SetUp() override {
        AddContentRoot(std::filesystem::path(base::SourceDir()) / "tests/engine/rig/content");
        rig = Node::Create("Bug")->Add<Rig>();
        rig->SetRig("probe_bug");
        rig->onEvent.Subscribe(this, [this] { heard += "!"; });
        rig->onComplete.Subscribe(this, [this] { heard += "."; });
    }
    void TearDown() override { EndRun(); }

    Ref<Rig> rig;
    std::string heard;
};

TEST_F(RigTest, EveryEventAndCompletionComesOnceAtAnySpeed) {
    // The same 1.1 seconds are cut into 1 to 600 equal steps. Looped, they hold two full passes of
    // three events and an end, then the first event of a third pass, so the single step has to
    // cross two ends.
    for (const int steps : {1, 2, 7, 600}) {
        for (const bool loop : {false, true}) {
            heard.clear();
            rig->Play("Attack", loop);
            for (int i = 0; i < steps; ++i) rig->Advance(1.1f / steps);
            EXPECT_EQ(heard, loop ? "!!!.!!!.!" : "!!!.") << steps << " steps";
        }
    }
}

TEST_F(RigTest, AHandlerThatEndsTheClipEndsItsEvents) {
    const auto switching = rig->onEvent.Subscribe(this, [this] { rig->Play("Idle"); });
    rig->Play("Attack", true);
    rig->Advance(5);
    EXPECT_EQ(heard, "!");

    rig->onEvent.UnsubscribeId(switching);
    rig->onEvent.Subscribe(this, [this] { rig->GetNode()->DestroyNow(); });
    rig->Play("Attack", true);
    rig->Advance(5);
    // The string is not cleared in between: the second mark is the one event heard before the node
    // went, in the middle of Advance.
    EXPECT_EQ(heard, "!!");
}

TEST_F(RigTest, AClipIsFoundInAnyLetterCaseOnlyWhenAskedSo) {
    const RigData& bug = RigData::Load("probe_bug");
    EXPECT_EQ(bug.FindClip("dead"), nullptr);
    ASSERT_NE(bug.FindClipInAnyCase("dEAD"), nullptr);
    EXPECT_EQ(bug.FindClipInAnyCase("dEAD")->name, "Dead");
    EXPECT_EQ(bug.FindClipInAnyCase("Deadly"), nullptr);
}

TEST_F(RigTest, ItFollowsItsClockAndItsQueue) {
    rig->Play("Attack_Begin");
    rig->Queue("Idle", true);
    SetTimeScale(0);
    for (int i = 0; i < 20; ++i) StepFrame();
    EXPECT_EQ(rig->CurrentClip(), "Attack_Begin");
    rig->clock = Clock::Real;
    for (int i = 0; i < 20; ++i) StepFrame();
    EXPECT_EQ(rig->CurrentClip(), "Idle");
}

TEST_F(RigTest, BonesFollowTheirParentsTheWayItFacesAndMixBetweenClips) {
    rig->Play("Ultimate");
    rig->Advance(0.1f);
    EXPECT_NEAR(rig->BonePosition("head").y, 0.5f, 1e-4f) << "a positive turn lifts the nose";

    // The mix lasts 0.2 seconds, so the first Advance of 0.1 stops halfway between the clips and
    // the second completes it.
    rig->Play("Move", true, 0.2f);
    rig->Advance(0.1f);
    EXPECT_NEAR(rig->BonePosition("body").x, -0.5f, 1e-4f);
    rig->Advance(0.1f);
    EXPECT_NEAR(rig->BonePosition("head").x, -1.5f, 1e-4f);
}

TEST_F(RigTest, AFaultyRigIsRefusedWithFileAndField) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT(
        [] { RigData::Load("probe_bad_bone"); },
        ThrowsMessage<ContentError>(HasSubstr("probe_bad_bone: clips.Idle: the drawing has no group \"tail\"")));
    EXPECT_THAT([] { RigData::Load("probe_bad_channel"); },
                ThrowsMessage<ContentError>(HasSubstr("probe_bad_channel: clips.Idle.head.turn")));
}

TEST(RigContentTest, EveryRigLoads) {
    for (const std::string& name : support::AtLeast(250, RigData::List())) EXPECT_NO_THROW(RigData::Load(name));
    // A plain TEST has no fixture whose TearDown would end the run.
    EndRun();
}

}  // namespace
}  // namespace engine
