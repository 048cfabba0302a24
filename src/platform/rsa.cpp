/*
 * Turns a Base64 public key into an OpenSSL key and encrypts a short text with it, giving Base64
 * again. Both public functions parse the key through the same helper, which throws for anything
 * but an RSA key; IsPublicKey turns that exception into false. No key is kept between calls.
 */
#include "platform/rsa.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace platform::MyRSA {
namespace {

using Bytes = std::vector<unsigned char>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Key GetPublicKeyParameter(std::string_view keyBase64) {
    Bytes text(keyBase64.begin(), keyBase64.end());
    std::erase_if(text, [](unsigned char letter) { return letter == '\r' || letter == '\n' || letter == ' '; });
    Bytes der(text.size() + 1);
    const int length = text.empty() ? 0 : EVP_DecodeBlock(der.data(), text.data(), static_cast<int>(text.size()));
    // d2i_PUBKEY advances the pointer it is given, so it gets a copy. The zero bytes that
    // EVP_DecodeBlock leaves for Base64 padding lie after the structure and are not read.
    const unsigned char* cursor = der.data();
    Key key(length > 0 ? d2i_PUBKEY(nullptr, &cursor, length) : nullptr, &EVP_PKEY_free);
    if (!key || !EVP_PKEY_is_a(key.get(), "RSA")) throw std::runtime_error("the public key is missing or malformed");
    return key;
}

}  // namespace

std::string EncryptByPublicKey(std::string_view data, std::string_view publicKey) {
    const Key key = GetPublicKeyParameter(publicKey);
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                              &EVP_PKEY_CTX_free);
    const Bytes plain(data.begin(), data.end());
    std::size_t length = EVP_PKEY_get_size(key.get());
    Bytes block(length);
    // The padding takes at least 11 bytes of the block, so a 2048-bit key, with its 256-byte
    // block, accepts at most 245 bytes of text; a longer one fails here.
    if (!context || EVP_PKEY_encrypt_init(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
        EVP_PKEY_encrypt(context.get(), block.data(), &length, plain.data(), plain.size()) <= 0) {
        throw std::runtime_error("the text cannot be encrypted with the public key");
    }
    // Base64 needs four letters for every three bytes, plus a closing NUL: a 256-byte block gives
    // 344 letters, well within the 512 bytes reserved.
    Bytes text(length * 2);
    const int letters = EVP_EncodeBlock(text.data(), block.data(), static_cast<int>(length));
    return {text.begin(), text.begin() + letters};
}

bool IsPublicKey(std::string_view publicKey) {
    try {
        return EVP_PKEY_get_bits(GetPublicKeyParameter(publicKey).get()) >= kLeastKeyBits;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace platform::MyRSA
