#include "base/log.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

#include "base/disk_full.h"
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

bool IsContinuation(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at `at` and its code point; 0 when the bytes there are not UTF-8.
std::size_t ReadUtf8(std::string_view text, std::size_t at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(text, at + i)) return 0;
        point = point << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    // No longer form of a shorter sequence, no surrogate, nothing past the last code point.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    return overlong || (point >= 0xD800 && point < 0xE000) || point > 0x10FFFF ? 0 : length;
}

// A line stays one line of text: a control character, or a byte that is not UTF-8, is written as an escape ("\n",
// "\x1b", "\u0085"), so that nothing a line quotes can forge another line or steer a terminal.
std::string Printable(std::string text) {
    if (std::ranges::all_of(text, [](char c) { return c >= 0x20 && c < 0x7F; })) return text;
    std::string line;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        char32_t point = byte;
        const std::size_t length = byte < 0x80 ? 1 : ReadUtf8(text, at, point);
        if (length == 0) {
            line += fmt::format("\\x{:02x}", byte);
        } else if (point == '\n' || point == '\r' || point == '\t') {
            line += point == '\n' ? "\\n" : point == '\r' ? "\\r" : "\\t";
        } else if (point < 0x20 || point == 0x7F) {
            line += fmt::format("\\x{:02x}", byte);
        } else if (point >= 0x80 && point < 0xA0) {
            line += fmt::format("\\u{:04x}", static_cast<unsigned>(point));
        } else {
            line.append(text, at, length);
        }
        at += std::max<std::size_t>(length, 1);
    }
    return line;
}

// A failure's line reaches even a terminal that shows nothing else.
void WriteLine(LogLevel level, std::string_view text, bool isFailure) {
    const std::string hidden = Printable(WithoutSecrets(text));
    const std::string_view line = hidden;
    if (consoleEnabled && level >= consoleLevel && (!consoleFailuresOnly || isFailure)) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    Listeners& listeners = Global<Listeners>();
    if (std::exchange(listeners.inLine, true)) return;
    listeners.onLine.Raise(level, line);
    listeners.inLine = false;
}

// Whether the error being handled just now, if any, was given by a full disk, or else a full disk's refusal is being
// answered: the device's state, which the player is told of, so that whatever reports it while handling it writes a
// warning, and never an error or a failure.
bool IsHandlingAFullDisk() {
    const std::exception_ptr handled = std::current_exception();
    if (!handled) return AnsweringAFullDisk::IsAnswering();
    try {
        std::rethrow_exception(handled);
    } catch (const std::exception& error) {
        return IsRefusedByAFullDisk(error);
    } catch (...) {
        return false;
    }
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && IsHandlingAFullDisk()) {
        return WriteLine(LogLevel::Warning, fmt::format("{} (the disk is full)", line), false);
    }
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
    if (IsHandlingAFullDisk()) {
        return WriteLine(LogLevel::Warning, fmt::format("[{}] not saved, the disk being full: {}", place, what), false);
    }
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
