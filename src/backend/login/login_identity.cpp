/*
 * Turns each provider's credentials into one LoginIdentity: the JSON that the back end gets and
 * the external id that keys the account on this device. Facebook and Google may come without a
 * readable id, and then a SHA-256 digest of the token becomes the key and hasProviderId is false.
 * For Google the id is read out of the token itself.
 */
#include "backend/login/login_identity.h"

#include <array>

#include "backend/client/api_utils.h"
#include "base/log.h"
#include "base/strings.h"
#include "platform/base64.h"
#include "platform/digest.h"

namespace game {
namespace {

// Indexed by the number of the LoginType, so the order here must follow the enum. A kind beyond
// the end gets the name from UserTypeOf.
constexpr std::array kDisplayNames = {"GUEST", "Facebook", "Apple", "Google", "Game Center", "Google Play"};

struct IdTokenPayload {
    std::optional<std::string> sub;
    FIELDS(sub);
};

// Hashing keeps the token itself out of the external id, which must not hold a credential.
std::string KeyOrDigest(std::string key, std::string_view token) {
    return key.empty() ? platform::Sha256Hex(token) : key;
}

// Base64 for URLs uses other signs for two characters and may drop the padding, so both are
// restored before decoding. A text of 6 characters gets two '=' and one of 7 gets one. A remainder
// of 1 fits no valid Base64 and is left unpadded.
std::string DecodeUrlSafe(std::string_view part) {
    std::string text = base::ReplaceAll(base::ReplaceAll(part, "-", "+"), "_", "/");
    if (const size_t rest = text.size() % 4; rest >= 2) text.append(4 - rest, '=');
    const std::optional<std::string> bytes = platform::FromBase64(text);
    if (!bytes) throw std::invalid_argument("the payload is not Base64");
    return *bytes;
}

}  // namespace

LoginIdentity LoginIdentity::Guest() {
    return {LoginType::GUEST, base::ToJson(GuestRequestData{APIUtils::GetDeviceId()}), APIUtils::GetDeviceId()};
}

LoginIdentity LoginIdentity::Of(const FbData& facebook) {
    return {LoginType::FACEBOOK, base::ToJson(FacebookRequestData{facebook.FbToken, facebook.NickName}),
            KeyOrDigest(facebook.UserId, facebook.FbToken), !facebook.UserId.empty()};
}

LoginIdentity LoginIdentity::Of(const GoogleRequestData& google) {
    const std::string subject = ExtractGoogleSubFromIdToken(google.idToken).value_or("");
    return {LoginType::GOOGLE, base::ToJson(google), KeyOrDigest(subject, google.idToken), !subject.empty()};
}

LoginIdentity LoginIdentity::Of(const AppleRequestData& apple) {
    return {LoginType::APPLE, base::ToJson(apple), apple.userId};
}

LoginIdentity LoginIdentity::Of(const GameCenterRequestData& gameCenter) {
    return {LoginType::GAME_CENTER, base::ToJson(gameCenter), gameCenter.userId};
}

LoginIdentity LoginIdentity::Of(const PlayServiceRequestData& playGames) {
    return {LoginType::GOOGLE_PLAY_SERVICE, base::ToJson(playGames), playGames.userId};
}

std::string UserTypeOf(LoginType kind) {
    const std::string_view name = base::EnumName(kind);
    // A value without a name in the enum is written as its number, so the result is not empty.
    return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}

std::string ProviderDisplayName(LoginType kind) {
    const auto index = static_cast<size_t>(kind);
    return index < kDisplayNames.size() ? kDisplayNames[index] : UserTypeOf(kind);
}

std::optional<std::string> ExtractGoogleSubFromIdToken(std::string_view idToken) {
    const std::vector<std::string> parts = base::Split(idToken, '.');
    // The parts of a JWT are header, payload and signature, and the subject is in the second.
    if (parts.size() < 2) return std::nullopt;
    // Bad Base64 and bad JSON both throw; caught here, they only cost the subject, and the sign-in
    // goes on with the digest as its key.
    try {
        return base::FromJsonText<IdTokenPayload>(DecodeUrlSafe(parts[1])).sub;
    } catch (const std::exception& error) {
        base::LogWarning("[LoginView] failed to extract Google sub from idToken: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace game
