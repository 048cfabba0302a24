// The services at which a player has an account that can sign in to the game. Every answer comes on a later frame, and
// exactly once. The tokens in them are credentials: never log one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/named_enum.h"

namespace platform {

template <class Result>
using SignInAnswer = std::function<void(Result)>;

struct SignInError {
    std::string code;
    std::string message;
};

class GoogleSignInPort {
public:
    struct Configuration {
        std::string webClientId;
        bool requestIdToken = false;
        bool useGameSignIn = true;
    };
    struct Result {
        bool cancelled = false;
        std::optional<SignInError> error;  // without a code when it did not come from the service itself
        std::string idToken;
        std::string displayName;
    };

    virtual ~GoogleSignInPort() = default;
    // False where this machine has no such service, so that no sign-in through it can ever succeed.
    virtual bool IsOnThisDevice() const { return true; }
    // These throw when the service's library is missing from the build.
    virtual void Configure(const Configuration& configuration) = 0;
    virtual void SignIn(SignInAnswer<Result> answer) = 0;
    virtual void SignOut() = 0;
    virtual void Disconnect() = 0;
};

struct LocalPlayer {
    bool authenticated = false;
    std::string id;
    std::string name;
};

NAMED_ENUM(PlayGamesStatus, Success, InternalError, Canceled);

class PlayGamesPort {
public:
    virtual ~PlayGamesPort() = default;
    virtual bool IsOnThisDevice() const { return true; }
    virtual void Activate(bool debugLog) = 0;
    virtual void Authenticate(SignInAnswer<PlayGamesStatus> answer) = 0;  // asks the player nothing
    virtual void ManuallyAuthenticate(SignInAnswer<PlayGamesStatus> answer) = 0;
    virtual LocalPlayer Player() const = 0;
};

class GameCenterPort {
public:
    virtual ~GameCenterPort() = default;
    virtual bool IsSupported() const = 0;
    virtual void Authenticate(SignInAnswer<bool> answer) = 0;
    virtual LocalPlayer Player() const = 0;
};

class AppleSignInPort {
public:
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };
    struct StateResult {
        std::optional<SignInError> error;
        CredentialState state = CredentialState::NotFound;
    };
    struct Result {
        std::optional<SignInError> error;
        std::string user;
        bool isAppleId = true;          // not a stored password
        std::string authorizationCode;  // bytes
        std::string givenName;
    };

    virtual ~AppleSignInPort() = default;
    virtual bool IsSupported() const = 0;
    virtual void GetCredentialState(const std::string& userId, SignInAnswer<StateResult> answer) = 0;
    virtual void LoginWithAppleId(SignInAnswer<Result> answer) = 0;  // asks for the full name and the e-mail
    virtual void QuickLogin(SignInAnswer<Result> answer) = 0;
    virtual void Pump() {}  // once a frame, for a service that queues its answers

    base::Event<> onCredentialsRevoked;
};

class FacebookPort {
public:
    struct AccessToken {
        std::string text;
        std::string userId;
    };
    struct LoginResult {
        bool cancelled = false;
        std::string error;
    };

    virtual ~FacebookPort() = default;
    virtual bool IsOnThisDevice() const { return true; }
    virtual bool IsInitialized() const = 0;
    virtual std::optional<AccessToken> CurrentToken() const = 0;  // none unless a user is logged in
    virtual void RefreshToken(SignInAnswer<bool> answer) = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, SignInAnswer<LoginResult> answer) = 0;
    virtual void GraphGet(const std::string& path, SignInAnswer<std::string> answerJson) = 0;
    virtual void LogOut() = 0;
};

}  // namespace platform
