// The secrets that the log cuts short, for whatever else the game writes down, such as its analytics file: a text with
// each secret given to HideInLog cut to its first four characters.
#pragma once

#include <string>
#include <string_view>

namespace base {

std::string WithoutSecrets(std::string_view text);

}  // namespace base
