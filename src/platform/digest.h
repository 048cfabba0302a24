// Digests, and bytes as hexadecimal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::string ToHex(std::string_view bytes);  // lower case
std::optional<std::string> FromHex(std::string_view text);

// For the identifiers that the stores and the back end derive the same way; it protects nothing.
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

}  // namespace platform
