// Keeps sign-in tokens unreadable at rest. The desktop has no secure key store to count on, so the key is a random
// one in a file that only its owner may read: a copied or shared database gives no session away.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class TokenCipher {
public:
    explicit TokenCipher(std::filesystem::path keyFile) : _keyFile(std::move(keyFile)) {}

    // An opaque text, different at every call. Makes the key when there is none, and throws when it cannot.
    std::string Protect(std::string_view token) const;
    // None when the text was altered or the key that protected it is lost.
    std::optional<std::string> Unprotect(std::string_view stored) const;

private:
    std::filesystem::path _keyFile;
};

}  // namespace platform
