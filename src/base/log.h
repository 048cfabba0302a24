// The log, and the report of things that should never happen. A log line, even an error, is part of normal play;
// a failure (a caught exception, a missing picture) is a defect, and fails any test that does not expect it. An error
// or a failure written while an error of a full disk is being handled, or its refusal answered, is the device's state
// and no defect: it is written as a warning (base/disk_full.h).
#pragma once

#include <fmt/format.h>

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace base {

template <class... Args>
class Event;

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
void SetConsoleLogLevel(LogLevel lowest);  // lines below it reach only the listeners; Warning at first
void SetConsoleLogEnabled(bool enabled);
void SetConsoleFailuresOnly(bool only);  // the terminal of a player's game: only what goes wrong, of all the lines
// A secret that no line may carry whole, such as the id that signs a guest in: from now on it is cut to its first
// four characters wherever a line holds it, before anyone hears the line.
void HideInLog(std::string secret);
std::string Hidden(std::string_view secret);  // "baa9…"
Event<LogLevel, std::string_view>& OnLogLine();

namespace detail {
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
}

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

// Logs "place: what" as an error and tells the listeners of OnFailure.
void ReportFailure(std::string_view place, std::string_view what);
void ReportFailure(const std::source_location& place, std::string_view what);
Event<std::string_view, std::string_view>& OnFailure();  // place, what

// Runs a callback and reports what it throws. The place is a text or a source location. True when it ended normally.
template <class Place, class F>
bool Guarded(const Place& place, F&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        ReportFailure(place, error.what());
        return false;
    }
}

}  // namespace base
