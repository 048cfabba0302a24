// AES-256-GCM. The stored text is the nonce, the cipher text and the tag, in hexadecimal.
#include "platform/token_cipher.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "base/files.h"
#include "engine/files/own_file.h"
#include "platform/digest.h"
#include "platform/disk_flush.h"

namespace platform {
namespace {

constexpr int kKeyBytes = 32;
constexpr int kNonceBytes = 12;
constexpr int kTagBytes = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), count) != 1) throw std::runtime_error("the system gave no random bytes");
    return bytes;
}

std::optional<std::string> ReadKey(const std::filesystem::path& keyFile) {
    std::optional<std::string> key = engine::ReadOwnFile(keyFile);
    if (key && key->size() != kKeyBytes) key.reset();
    return key;
}

// The file is private from its first moment, rather than made so after the key is in it.
std::string MakeKey(const std::filesystem::path& keyFile) {
    std::string key = RandomBytes(kKeyBytes);
    std::filesystem::create_directories(keyFile.parent_path());
    std::filesystem::remove(keyFile);
    const int file = open(keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    int why = file < 0 ? errno : 0;
    if (why == 0) {
        const ssize_t wrote = write(file, key.data(), key.size());
        why = wrote == kKeyBytes ? FlushToDisk(file, keyFile) : wrote < 0 ? errno : ENOSPC;  // a short write: no room
    }
    if (file >= 0) close(file);
    // The system's reason goes with it: a disk that takes no more is the device's state, and no fault of the game's.
    if (why != 0)
        throw std::filesystem::filesystem_error("cannot write the token key", keyFile,
                                                std::error_code(why, std::generic_category()));
    return key;
}

// Works on `text` in place. Encrypting fills `tag`; decrypting checks it.
bool RunCipher(bool encrypt, std::string key, std::string nonce, std::string& text, std::string& tag) {
    const CipherContext owner(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    int length = 0;
    if (!context || EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypt) != 1) {
        return false;
    }
    if (EVP_CipherUpdate(context, Bytes(text), &length, Bytes(text), static_cast<int>(text.size())) != 1) return false;
    if (!encrypt && EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1) return false;
    if (EVP_CipherFinal_ex(context, Bytes(text) + length, &length) != 1) return false;
    return !encrypt || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagBytes, tag.data()) == 1;
}

}  // namespace

std::string TokenCipher::Protect(std::string_view token) const {
    const std::optional<std::string> storedKey = ReadKey(_keyFile);
    const std::string nonce = RandomBytes(kNonceBytes);
    std::string text(token);
    std::string tag(kTagBytes, '\0');
    if (!RunCipher(true, storedKey ? *storedKey : MakeKey(_keyFile), nonce, text, tag)) {
        throw std::runtime_error("cannot protect the token");
    }
    return ToHex(nonce + text + tag);
}

std::optional<std::string> TokenCipher::Unprotect(std::string_view stored) const {
    const std::optional<std::string> key = ReadKey(_keyFile);
    const std::optional<std::string> bytes = FromHex(stored);
    if (!key || !bytes || bytes->size() < kNonceBytes + kTagBytes) return std::nullopt;
    std::string text = bytes->substr(kNonceBytes, bytes->size() - kNonceBytes - kTagBytes);
    std::string tag = bytes->substr(bytes->size() - kTagBytes);
    if (!RunCipher(false, *key, bytes->substr(0, kNonceBytes), text, tag)) return std::nullopt;
    return text;
}

}  // namespace platform
