#include "base/log.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// The lines of play, errors of the game's rules among them, stay in the log file.
TEST(Log, APlayersTerminalShowsOnlyWhatGoesWrong) {
    SetConsoleFailuresOnly(true);
    testing::internal::CaptureStderr();
    LogError("SPAWN NEXT WAVE");
    LogWarning("a warning of play");
    ReportFailure("Place/Step", "it broke");
    const std::string shown = testing::internal::GetCapturedStderr();
    SetConsoleFailuresOnly(false);
    EXPECT_EQ(shown, "[Failure] Place/Step: it broke\n");
}

}  // namespace
}  // namespace base
