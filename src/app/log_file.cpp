/*
 * Appends each line of the game's log to one file with its UTC time and its level, and starts a
 * fresh file once the current one has passed the size limit.
 */
#include "app/log_file.h"

#include "base/calendar.h"
#include "base/event.h"
#include "base/log.h"

namespace game {

LogFile::LogFile(std::filesystem::path file) : _file(std::move(file)) {
    Open();
    base::OnLogLine().Subscribe(this, &LogFile::Write);
}

void LogFile::Open() {
    std::error_code missing;
    _bytes = std::filesystem::file_size(_file, missing);
    if (missing) _bytes = 0;
    _out = platform::AppendFile(_file);
}

// The line is kept whatever happens next, so a crash leaves the log up to it.
void LogFile::Write(base::LogLevel level, std::string_view line) {
    // The size is tested before the write, so a file can pass the limit by its last line. Should
    // the rename fail, Open takes up the same file again at its true size.
    if (_bytes > kMaxBytes) {
        _out = {};
        std::error_code ignored;
        std::filesystem::rename(_file, _file.string() + ".old", ignored);
        Open();
    }
    constexpr const char* kLevels[] = {"info", "warning", "error"};
    const std::string text =
        fmt::format("{} {} {}\n", base::IsoText(base::UtcNow()), kLevels[static_cast<int>(level)], line);
    _out.Write(text);
    _bytes += text.size();
}

}  // namespace game
