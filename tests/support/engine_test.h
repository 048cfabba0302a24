// A fixture for what needs the engine but not the game: an empty world, a fixed seed and no data folder. A failure
// that is reported and was not allowed fails the test. It can own subscriptions and tweens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "play/failure_watch.h"

namespace support {

class EngineTest : public testing::Test, public base::Tracked {
protected:
    EngineTest();
    ~EngineTest() override;

    static void Frames(int count = 1);
    static void Wait(float realSeconds);
    static void AddContent(std::string_view folder);  // from the top of the repository: "tests/ui/content"
    void Allow(std::string failureText) { _failures.Allow(std::move(failureText)); }

private:
    play::FailureWatch _failures;
};

}  // namespace support
