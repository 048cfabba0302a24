// Encrypts a short text so that only the holder of the private key can read it.
#pragma once

#include <string>
#include <string_view>

namespace platform::MyRSA {

// The key is a SubjectPublicKeyInfo in Base64, with any blanks and line breaks. The result is one block with
// PKCS#1 v1.5 padding, in Base64. Throws for a malformed key and for a text that is longer than a block.
std::string EncryptByPublicKey(std::string_view data, std::string_view publicKey);

// True when the text is such a key, of at least kLeastKeyBits as the back end's is, so that requests can be signed with
// it: a shorter key is weak, and the shortest cannot even hold a request's id and the device's.
inline constexpr int kLeastKeyBits = 2048;
bool IsPublicKey(std::string_view publicKey);

}  // namespace platform::MyRSA
