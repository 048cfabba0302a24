// Facts fixed when the program was built.
#pragma once

#include <string_view>

namespace base {

std::string_view Version();    // "1.0.0"
std::string_view SourceDir();  // where content/ and tests/ are, for a program that runs from its build folder

}  // namespace base
