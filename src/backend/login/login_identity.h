// Who is signing in: what the back end is told, and the key under which this device keeps the account.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "core/player/login_type.h"

namespace game {

struct GuestRequestData {
    std::string deviceId;
    FIELDS(deviceId);
};

struct FacebookRequestData {
    std::string userToken;
    std::string nickName;
    FIELDS(userToken, nickName);
};

struct GoogleRequestData {
    std::string idToken;
    std::string nickName;
    FIELDS(idToken, nickName);
};

struct PlayServiceRequestData {
    std::string userId;
    std::string userName;
    std::optional<std::string> idToken;
    FIELDS(userId, userName, idToken);
};

struct AppleRequestData {
    std::string userId;
    std::string userName;
    std::optional<std::string> userToken;  // the authorization code in Base64; only after an interactive sign-in
    std::string refreshToken;
    std::int64_t lastValidation = 0;
    FIELDS(userId, userName, userToken, refreshToken, lastValidation);
};

struct GameCenterRequestData {
    std::string userId;
    std::string userName;
    FIELDS(userId, userName);
};

struct FbData {
    std::string NickName;
    std::string FbToken;
    std::string UserId;
};

struct LoginIdentity {
    static LoginIdentity Guest();
    static LoginIdentity Of(const FbData& facebook);
    static LoginIdentity Of(const GoogleRequestData& google);
    static LoginIdentity Of(const AppleRequestData& apple);
    static LoginIdentity Of(const GameCenterRequestData& gameCenter);
    static LoginIdentity Of(const PlayServiceRequestData& playGames);

    LoginType kind = LoginType::GUEST;
    base::Json data;            // the kind's request data; it may hold a credential
    std::string externalId;     // never a credential
    bool hasProviderId = true;  // else the external id is only a digest, which the next sign-in will not give again
};

std::string UserTypeOf(LoginType kind);  // its name in the device's registry of accounts
std::string ProviderDisplayName(LoginType kind);

// The token is not verified: its subject only keys the local account, and the back end checks the token itself.
std::optional<std::string> ExtractGoogleSubFromIdToken(std::string_view idToken);

}  // namespace game
