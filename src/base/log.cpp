#include "base/log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/event.h"
#include "base/global.h"
#include "base/log_secrets.h"
#include "base/strings.h"

namespace base {
namespace {

// The console belongs to the process, not to one run of the game.
LogLevel consoleLevel = LogLevel::Warning;
bool consoleEnabled = true;
bool consoleFailuresOnly = false;

struct Listeners {
    std::vector<std::string> secrets;
    Event<LogLevel, std::string_view> onLine;
    Event<std::string_view, std::string_view> onFailure;
    bool inLine = false;  // a listener that logs or fails must not be told again
    bool inFailure = false;
};

}  // namespace

namespace {

// A failure's line reaches even a terminal that shows nothing else.
void WriteLine(LogLevel level, std::string_view text, bool isFailure) {
    const std::string hidden = WithoutSecrets(text);
    const std::string_view line = hidden;
    if (consoleEnabled && level >= consoleLevel && (!consoleFailuresOnly || isFailure)) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    Listeners& listeners = Global<Listeners>();
    if (std::exchange(listeners.inLine, true)) return;
    listeners.onLine.Raise(level, line);
    listeners.inLine = false;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    WriteLine(level, line, false);
}

void HideInLog(std::string secret) {
    std::vector<std::string>& secrets = Global<Listeners>().secrets;
    if (secret.size() > 4 && std::ranges::count(secrets, secret) == 0) secrets.push_back(std::move(secret));
}

std::string WithoutSecrets(std::string_view text) {
    std::string hidden(text);
    for (const std::string& secret : Global<Listeners>().secrets) {
        if (hidden.find(secret) != hidden.npos) hidden = ReplaceAll(hidden, secret, Hidden(secret));
    }
    return hidden;
}

std::string Hidden(std::string_view secret) {
    return fmt::format("{}…", secret.substr(0, 4));
}

void SetConsoleLogLevel(LogLevel lowest) {
    consoleLevel = lowest;
}

void SetConsoleLogEnabled(bool enabled) {
    consoleEnabled = enabled;
}

void SetConsoleFailuresOnly(bool only) {
    consoleFailuresOnly = only;
}

Event<LogLevel, std::string_view>& OnLogLine() {
    return Global<Listeners>().onLine;
}

void detail::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    WriteLog(level, fmt::vformat(format, args));
}

void ReportFailure(std::string_view place, std::string_view what) {
    WriteLine(LogLevel::Error, fmt::format("[Failure] {}: {}", place, what), true);
    Listeners& listeners = Global<Listeners>();
    if (std::exchange(listeners.inFailure, true)) return;
    listeners.onFailure.Raise(place, what);
    listeners.inFailure = false;
}

void ReportFailure(const std::source_location& place, std::string_view what) {
    std::string_view file = place.file_name();
    file.remove_prefix(file.rfind('/') + 1);
    ReportFailure(fmt::format("{}:{}", file, place.line()), what);
}

Event<std::string_view, std::string_view>& OnFailure() {
    return Global<Listeners>().onFailure;
}

}  // namespace base
