// The log, for a message that is already a text.
#pragma once

#include "base/log.h"

namespace game::BrekLog {

inline void Log(std::string_view message) {
    base::WriteLog(base::LogLevel::Info, message);
}
inline void LogWarning(std::string_view message) {
    base::WriteLog(base::LogLevel::Warning, message);
}
inline void LogError(std::string_view message) {
    base::WriteLog(base::LogLevel::Error, message);
}

}  // namespace game::BrekLog
