// The device's boot clock: the time since it started, counting its sleep, and moved by no setting of its calendar
// clock. The waits count by it while the game runs (base/wait_clock.h).
#pragma once

#include <cstdint>

namespace platform {

std::int64_t BootClockMs();

}  // namespace platform
