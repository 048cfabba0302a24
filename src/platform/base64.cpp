/*
 * Converts between bytes and Base64 text with OpenSSL's block functions.
 */
#include "platform/base64.h"

#include <openssl/evp.h>

#include <vector>

namespace platform {

using Bytes = std::vector<unsigned char>;

std::string ToBase64(std::string_view bytes) {
    const Bytes plain(bytes.begin(), bytes.end());
    // Four letters for every three bytes begun, and one for the zero that the encoder adds: 4
    // bytes need 6 / 3 * 4 + 1 = 9.
    Bytes text((plain.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), plain.data(), static_cast<int>(plain.size()));
    return {text.begin(), text.begin() + length};
}

std::optional<std::string> FromBase64(std::string_view text) {
    if (text.empty()) return std::string();
    const Bytes letters(text.begin(), text.end());
    Bytes bytes(letters.size());
    const int length = EVP_DecodeBlock(bytes.data(), letters.data(), static_cast<int>(letters.size()));
    // The decoder counts the padding as bytes.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // Refused text gives -1. "TQ==" gives 3, less 2 for padding: one byte.
    if (length < padding) return std::nullopt;
    return std::string(bytes.begin(), bytes.begin() + length - padding);
}

}  // namespace platform
