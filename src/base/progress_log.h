// An ordinary progress line that the game has always written at error level ("Start Wave"): it stays at that level,
// where log readers look for it, and says by its name that nothing failed.
#pragma once

#include "base/log.h"

namespace base {

template <class... Args>
void LogProgressAtErrorLevel(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace base
