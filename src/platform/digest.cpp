/*
 * Turns bytes into hexadecimal text and back, and gives digests in that form: both public digests
 * go through DigestHex, which ends in ToHex.
 */
#include "platform/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <stdexcept>

namespace platform {

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, or a byte from 0x80 up could be formatted as a negative number; 0x0a gives "0a".
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const char* pair = text.data() + i;
        unsigned char byte = 0;
        // Parsing stops at the first character that is no digit: "4g" ends one short and is
        // refused. Either case is read, and empty text gives empty bytes.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

static std::string DigestHex(std::string_view bytes, const EVP_MD* kind) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1) {
        throw std::runtime_error(fmt::format("the system offers no {} digest", EVP_MD_get0_name(kind)));
    }
    // The buffer fits the largest digest, so only the size reported is used: 16 bytes, or 32
    // characters, for MD5.
    return ToHex(std::string(digest.begin(), digest.begin() + size));
}

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_md5());
}

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_sha256());
}

}  // namespace platform
