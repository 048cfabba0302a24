#include "base/wait_clock.h"

#include <fmt/format.h>

namespace base {

std::string CountDownText(std::int64_t msLeft) {
    const std::int64_t seconds = msLeft > 0 ? msLeft / 1000 : 0;
    if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace base
