// Bytes as Base64 text, in the standard alphabet and with padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace platform
