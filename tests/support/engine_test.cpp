/*
 * Steps the engine frame by frame between a constructor that starts listening for failures and a
 * destructor that judges them.
 */
#include "support/engine_test.h"

#include "base/build_info.h"
#include "base/random.h"
#include "engine/assets/content.h"
#include "engine/scene/frame.h"

namespace support {

EngineTest::EngineTest() {
    _failures.Listen();
    base::SeedRandom(1);
}

EngineTest::~EngineTest() {
    // Comes before the checks, so that a failure reported while the run ends counts too.
    engine::EndRun();
    EXPECT_EQ(_failures.TakeUnexpected(), "");
    EXPECT_EQ(_failures.UnmetAllowances(), "");
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::StepFrame();
}

void EngineTest::Wait(float realSeconds) {
    // Whole frames only: under half a frame steps none.
    Frames(base::RoundHalfAway(realSeconds / engine::kFrameSeconds));
}

void EngineTest::AddContent(std::string_view folder) {
    engine::AddContentRoot(std::filesystem::path(base::SourceDir()) / folder);
}

}  // namespace support
