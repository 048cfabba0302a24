// Whether the back end knows this device as a Meta test device. Once it has said so, that holds for good.
#pragma once

#include <optional>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(MetaDeviceTestStatus, Unknown, NotTest, Test);

struct MetaDeviceResolution {
    bool resolved = false;  // there is no more point in waiting for an answer
    MetaDeviceTestStatus status = MetaDeviceTestStatus::Unknown;
};

namespace MetaDeviceTestStatusRule {

inline constexpr double kAnswerWaitSeconds = 15;

constexpr MetaDeviceTestStatus Next(MetaDeviceTestStatus current, std::optional<bool> isTestDevice) {
    if (!isTestDevice || current == MetaDeviceTestStatus::Test) return current;
    return *isTestDevice ? MetaDeviceTestStatus::Test : MetaDeviceTestStatus::NotTest;
}

constexpr MetaDeviceResolution Resolve(bool answeredThisLaunch, std::optional<bool> answer, bool failedThisLaunch,
                                       double elapsedSeconds, MetaDeviceTestStatus cached) {
    if (answeredThisLaunch) return {true, Next(cached, answer)};
    return {failedThisLaunch || elapsedSeconds >= kAnswerWaitSeconds, cached};
}

}  // namespace MetaDeviceTestStatusRule

}  // namespace game
