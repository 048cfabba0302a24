/*
 * Reads the system's boot-time clock as whole milliseconds.
 */
#include "platform/boot_clock.h"

#include <time.h>

namespace platform {

std::int64_t BootClockMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Cuts off the rest: 1,999,999 ns count as 1 ms.
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace platform
