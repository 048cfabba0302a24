// The game's whole log, kept in the data folder as the analytics are: the terminal shows only what goes wrong.
// A full file becomes game.log.old, so two files are the most that is ever kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/ref.h"
#include "platform/append_file.h"

namespace base {
enum class LogLevel;
}

namespace game {

class LogFile : public base::Tracked {
public:
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    explicit LogFile(std::filesystem::path file);

private:
    void Write(base::LogLevel level, std::string_view line);
    void Open();

    std::filesystem::path _file;
    platform::AppendFile _out;
    std::uintmax_t _bytes = 0;
};

}  // namespace game
