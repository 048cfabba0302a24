/*
 * Builds the whole text in memory and replaces the file with it, even when adding. Each entry is a
 * line with the local time and environment, then the logs, then a rule of 42 equals signs.
 */
#include "ui/log_text_manager.h"

#include "base/calendar.h"
#include "base/files.h"
#include "base/global.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "engine/files/own_file.h"
#include "platform/settings.h"

namespace game::LogTextManager {
namespace {

constexpr int kRuleLength = 42;

struct State {
    bool isRewrite = true;
};

}  // namespace

// Returns a reference into shared state, so a caller switches the mode for all later writes by
// assigning to it.
bool& IsRewrite() {
    return base::Global<State>().isRewrite;
}

void WriteLogToFile(std::string_view logs) {
    const std::filesystem::path& folder = platform::Device().dataFolder;
    base::LogProgressAtErrorLevel("LOG FILE: {}", folder.parent_path().string());

    const std::filesystem::path file = folder / "LogFile.txt";
    // When adding, a file that yields no text counts as empty, so the first write needs no special
    // case.
    const std::string earlier = IsRewrite() ? "" : engine::ReadOwnFile(file, base::kContentFileLimit).value_or("");
    base::ReplaceFile(
        file, fmt::format("{}\n{} {}\n{}\n{}", earlier, base::FormatTime(base::LocalNow(), "yyyy-MM-dd HH:mm:ss"),
                          base::EnumName(platform::Settings().environment), logs, std::string(kRuleLength, '=')));
    base::LogProgressAtErrorLevel("{}", file.string());
}

}  // namespace game::LogTextManager
