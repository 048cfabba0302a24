// A diagnostic aid: writes a stamped text to LogFile.txt in the data folder.
#pragma once

#include <string_view>

namespace game::LogTextManager {

// While true, as it is at first, each write replaces the file; otherwise it adds to it.
bool& IsRewrite();
void WriteLogToFile(std::string_view logs);  // throws when the file cannot be written

}  // namespace game::LogTextManager
