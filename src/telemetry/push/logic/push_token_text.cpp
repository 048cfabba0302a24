/*
 * Shortens tokens, account keys and exceptions for log lines, and hashes tokens so that they can
 * be compared without being kept. The functions hold no state, and blank input gives a fixed word
 * or an empty hash.
 */
#include "telemetry/push/logic/push_token_text.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>
#include <typeinfo>

#include "base/strings.h"
#include "platform/digest.h"

namespace game {

// The empty result is what the upload policy reads as no token. Nothing is trimmed before hashing.
std::string PushTokenHash::Of(std::string_view token) {
    return base::IsBlank(token) ? std::string() : platform::Sha256Hex(token);
}

std::string PushTokenRedaction::Tail(std::string_view token) {
    if (base::IsBlank(token)) return None;
    // Eleven characters give "masked"; twelve show the last six and the length.
    if (token.size() < MinRevealLength) return Masked;
    return fmt::format("...{} len={}", token.substr(token.size() - TailLength), token.size());
}

std::string PushTokenLogText::Show(std::string_view value) {
    return base::IsBlank(value) ? std::string(PushTokenRedaction::None) : std::string(value);
}

std::string PushTokenLogText::Account(std::string_view key) {
    if (base::IsBlank(key)) return PushTokenRedaction::None;
    // Case is ignored, so "player12345678.DB" becomes "...12345678". A key that is only the suffix
    // is kept.
    if (key.size() > 3 && base::EqualsIgnoreCase(key.substr(key.size() - 3), DbSuffix)) key.remove_suffix(3);
    if (key.size() <= AccountTailLength) return std::string(key);
    return "..." + std::string(key.substr(key.size() - AccountTailLength));
}

std::string PushTokenLogText::Call(std::string_view what, std::string_view path, std::string_view accountKey) {
    return fmt::format("{} path={} account={}", what, Show(path), Account(accountKey));
}

// Gives the thrown object's own type, so "std::runtime_error" becomes "runtime_error"; the
// exception's message stays out of the log.
std::string PushTokenLogText::Fault(const std::exception& error) {
    const std::string name = boost::core::demangle(typeid(error).name());
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace game
