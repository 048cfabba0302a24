#include "base/log.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "base/disk_full.h"
#include "base/event.h"
#include "base/ref.h"

namespace base {
namespace {

// The lines of play, errors of the game's rules among them, stay in the log file.
TEST(Log, APlayersTerminalShowsOnlyWhatGoesWrong) {
    SetConsoleFailuresOnly(true);
    testing::internal::CaptureStderr();
    LogError("SPAWN NEXT WAVE");
    LogWarning("a warning of play");
    ReportFailure("Place/Step", "it broke");
    const std::string shown = testing::internal::GetCapturedStderr();
    SetConsoleFailuresOnly(false);
    EXPECT_EQ(shown, "[Failure] Place/Step: it broke\n");
}

// What a line quotes (a code from outside, a reply) cannot start a line of its own nor reach a terminal as a command.
TEST(Log, EveryLineStaysOneLineOfText) {
    std::vector<std::string> heard;
    const auto listening =
        OnLogLine().Subscribe(Owner::WholeRun(), [&](LogLevel, std::string_view line) { heard.emplace_back(line); });
    SetConsoleLogEnabled(false);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"code=ABC\r\n2026-06-10T12:00:00Z error [Shop] credited",
         R"(code=ABC\r\n2026-06-10T12:00:00Z error [Shop] credited)"},
        {"tab\there, bell\a, escape\x1b[2J, delete\x7f", R"(tab\there, bell\x07, escape\x1b[2J, delete\x7f)"},
        {std::string_view("nul\0end", 7), R"(nul\x00end)"},
        {"next line\u0085 and CSI \u009b", R"(next line\u0085 and CSI \u009b)"},
        {"not UTF-8: \xff\xc3( \xe0\x80\x80 \xed\xa0\x80", R"(not UTF-8: \xff\xc3( \xe0\x80\x80 \xed\xa0\x80)"},
        {"Pétale 🌸 ไทย", "Pétale 🌸 ไทย"},
    };
    for (const auto& [text, line] : cases) WriteLog(LogLevel::Warning, text);
    LogError("{}", "formatted\nas well");
    ReportFailure("Place", "a failure\ntoo");
    SetConsoleLogEnabled(true);
    OnLogLine().UnsubscribeId(listening);
    ASSERT_EQ(heard.size(), std::size(cases) + 2);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(heard[i], cases[i].second);
    EXPECT_EQ(heard[6], R"(formatted\nas well)");
    EXPECT_EQ(heard[7], R"([Failure] Place: a failure\ntoo)");
}

// An error of the store's kind, given by a disk that was full or by one that failed.
class RefusedWrite : public std::runtime_error, public MayBeRefusedByAFullDisk {
public:
    explicit RefusedWrite(bool full) : std::runtime_error("refused"), _full(full) {}
    bool IsByAFullDisk() const override { return _full; }

private:
    bool _full;
};

struct Reported {
    LogLevel level;
    std::string line;
    bool operator==(const Reported&) const = default;
};

// Each way of reporting what went wrong, as whoever handles the error calls it.
const std::pair<const char*, void (*)()> kReports[] = {
    {"ReportFailure", [] { ReportFailure("Store/Spend", "refused"); }},
    {"LogError", [] { LogError("[Store] the spend was refused"); }},
    {"Guarded", [] { Guarded("Store/Spend", [] { throw; }); }},
};

// What a disk gives: the store's errors, which know whether it was full, and the system's own, by its reason.
struct Refusal {
    const char* name;
    void (*refuse)();
    bool full;
};

const Refusal kRefusals[] = {
    {"the store's, of a full disk", [] { throw RefusedWrite(true); }, true},
    {"the store's, of a failing disk", [] { throw RefusedWrite(false); }, false},
    {"the system's, no space left",
     [] {
         throw std::filesystem::filesystem_error("cannot write", "orders.json",
                                                 std::make_error_code(std::errc::no_space_on_device));
     },
     true},
    {"the system's, over the quota",
     [] { throw std::system_error(EDQUOT, std::system_category(), "cannot flush the token key"); }, true},
    {"the system's, a file too large", [] { throw std::system_error(EFBIG, std::generic_category(), "cannot write"); },
     true},
    {"the system's, a failing disk",
     [] {
         throw std::filesystem::filesystem_error("cannot write", "orders.json",
                                                 std::make_error_code(std::errc::io_error));
     },
     false},
};

// A full disk is the device's state, which the player is told of: wherever it is handled and reported, it is a
// warning and no failure. A failing disk, or an error outside any handler, stays the error it was.
TEST(Log, AFullDiskIsAWarningWhereverItIsReported) {
    const Tracked listener;
    for (const auto& [name, report] : kReports) {
        for (const auto& [given, refuse, full] : kRefusals) {
            std::vector<Reported> lines;
            int failures = 0;
            OnLogLine().Subscribe(
                &listener, [&](LogLevel level, std::string_view line) { lines.push_back({level, std::string(line)}); });
            OnFailure().Subscribe(&listener, [&](std::string_view, std::string_view) { ++failures; });
            try {
                refuse();
            } catch (const std::exception&) {
                report();
            }
            OnLogLine().Unsubscribe(&listener);
            OnFailure().Unsubscribe(&listener);
            ASSERT_EQ(lines.size(), 1u) << name << ", " << given;
            EXPECT_EQ(lines[0].level, full ? LogLevel::Warning : LogLevel::Error)
                << name << ", " << given << ": " << lines[0].line;
            EXPECT_EQ(failures, full || std::string_view(name) == "LogError" ? 0 : 1) << name << ", " << given;
        }
    }
    std::vector<LogLevel> outside;
    OnLogLine().Subscribe(&listener, [&](LogLevel level, std::string_view) { outside.push_back(level); });
    LogError("[Store] no error is being handled");
    OnLogLine().Unsubscribe(&listener);
    EXPECT_EQ(outside, std::vector<LogLevel>{LogLevel::Error});
}

}  // namespace
}  // namespace base
