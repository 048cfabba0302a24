// The boot explains itself in the log, but only against a back end that is not the players'.
#pragma once

#include <string>

#include "base/log.h"

namespace game::BootDiagnostics {

bool Enabled();
void Write(std::string_view line);  // to the console too, which otherwise shows only warnings

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (Enabled()) Write(fmt::format(format, std::forward<Args>(args)...));
}

// As its lines print them.
std::string Ms(double milliseconds);  // whole, halves to even; "-" for none
inline const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace game::BootDiagnostics
