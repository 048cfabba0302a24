/*
 * Masks a parsed reply at every depth before cutting it, so the cut cannot hide a member's name
 * from the masking; a reply that does not parse is cut first, then ended at the first mention of a
 * token.
 */
#include "backend/logic/reply_log_text.h"

#include "base/json.h"
#include "base/strings.h"

namespace game {
namespace {

constexpr std::string_view kSecretName = "token";
constexpr char kMask[] = "***";

void MaskTokens(base::Json& json) {
    if (json.is_array()) {
        for (base::Json& element : json.get_array()) MaskTokens(element);
    } else if (json.is_object()) {
        for (auto& member : json.get_object()) {
            // The whole value goes, even an object or a list, and the call below then finds only a
            // text.
            if (base::ContainsIgnoreCase(member.key(), kSecretName)) member.value() = kMask;
            MaskTokens(member.value());
        }
    }
}

}  // namespace

std::string ReplyLogText(std::string_view reply, std::size_t limit) {
    try {
        base::Json json = base::ParseJson(reply);
        MaskTokens(json);
        return base::JsonText(json).substr(0, limit);
    } catch (const base::JsonError&) {
        // In a broken reply there is no telling where a token ends.
        const std::string_view shown = reply.substr(0, limit);
        // For example, {"Token":"ab becomes {"***.
        const std::size_t secret = base::ToLower(shown).find(kSecretName);
        return secret == std::string::npos ? std::string(shown) : std::string(shown.substr(0, secret)) + kMask;
    }
}

}  // namespace game
