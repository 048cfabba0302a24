/*
 * Brings a Facebook login from library start to a record with name, token and user id. InitFb
 * settles the library and keeps its own pair of callbacks, apart from the pair LoginFacebook keeps
 * for the login itself. The library's current token, not the reported result, decides whether a
 * login worked.
 */
#include "backend/login/providers/facebook_login.h"

#include "base/log.h"
#include "platform/ports.h"
#include "telemetry/meta/meta_sdk.h"

namespace game {
namespace {

using Port = platform::FacebookPort;

constexpr char kProfilePath[] = "/me?fields=id,name";

struct Profile {
    std::optional<std::string> id;
    std::string name = "__";
    FIELDS(id, name);
};

Port& Facebook() {
    return platform::Use<Port>();
}

// Unreadable text gives a profile without an id, which OnProfile treats as a failure. A missing
// name alone does not fail: it stays "__".
Profile ReadProfile(const std::string& json) {
    try {
        return base::FromJsonText<Profile>(json);
    } catch (const base::JsonError&) {
        return {};
    }
}

}  // namespace

void FacebookLogin::InitFb(Action onReady, Action onFailure) {
    _onSdkReady = std::move(onReady);
    _onSdkFailed = std::move(onFailure);
    if (BrekMetaSdk::IsReady()) {
        base::Log("Already init");
        if (Facebook().CurrentToken()) {
            // The refresh is not waited for; its outcome is only logged, and the caller is told at
            // once that the library is ready.
            Facebook().RefreshToken(
                [](bool refreshed) { base::Log("Facebook access token refreshed: {}", refreshed); });
        }
        return OnSdkSettled(true);
    }
    // A second call during the wait has already replaced the callbacks above, so it needs no
    // second wait. Only the newest pair is called.
    if (std::exchange(_waitingForSdk, true)) return;
    BrekMetaSdk::WhenReady(base::Owned(this, [this] { OnSdkSettled(true); }),
                           base::Owned(this, [this] { OnSdkSettled(false); }));
}

void FacebookLogin::OnSdkSettled(bool ready) {
    _waitingForSdk = false;
    if (!ready) base::LogError("Failed to Initialize the Facebook SDK");
    // Calls a copy, since the callback may enter InitFb again and replace the stored one.
    if (const Action call = ready ? _onSdkReady : _onSdkFailed) call();
}

void FacebookLogin::LoginFacebook(Success onSuccess, Action onFailure) {
    Keep(std::move(onSuccess), std::move(onFailure));
    // An empty result is enough here, because OnLoginResult looks at the token before it reads the
    // result.
    if (Facebook().CurrentToken()) return OnLoginResult({});
    Facebook().LogIn({"gaming_profile", "gaming_user_picture", "public_profile"},
                     base::Owned(this, [this](Port::LoginResult result) { OnLoginResult(result); }));
}

void FacebookLogin::OnLoginResult(const Port::LoginResult& result) {
    if (Facebook().CurrentToken()) {
        return Facebook().GraphGet(kProfilePath, base::Owned(this, [this](std::string json) { OnProfile(json); }));
    }
    // A cancellation wins over an error text. Neither cancelled nor an error gives "no result".
    const std::string reason = result.cancelled ? "cancelled" : result.error.empty() ? "no result" : result.error;
    base::LogError("Facebook login failed/cancelled: {}", reason);
    Fail();
}

void FacebookLogin::OnProfile(const std::string& json) {
    const Profile profile = ReadProfile(json);
    // The token is read again, since it may have gone while the profile was being fetched.
    const std::optional<Port::AccessToken> token = Facebook().CurrentToken();
    if (profile.id && token) return Succeed({profile.name, token->text, *profile.id});
    base::LogError("Facebook login failed/cancelled: no profile");
    Fail();
}

void FacebookLogin::TryCallBackAutoLogin() {
    const std::optional<Port::AccessToken> token = Facebook().CurrentToken();
    token ? Succeed({.FbToken = token->text, .UserId = token->userId}) : Fail();
}

}  // namespace game
