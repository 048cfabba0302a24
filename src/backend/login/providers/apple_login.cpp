/*
 * Signs a player in with Apple and answers with a record built from the result and from saved
 * values. A normal login starts in InitApple: with no saved user id it asks the player, otherwise
 * it first checks the state of that id and asks only when the id is revoked or not found. The
 * saved id is the state these paths share, so each path that finds it stale deletes it before
 * asking again.
 */
#include "backend/login/providers/apple_login.h"

#include "backend/login/providers/refresh_token_store.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/preferences/preferences.h"
#include "platform/base64.h"
#include "platform/ports.h"

namespace game {
namespace {

using Port = platform::AppleSignInPort;

Port& Apple() {
    return platform::Use<Port>();
}

// Fills only what is saved on the device. A missing or unreadable validation time becomes 0, and
// the name and token stay unset for OnSignedIn to add.
AppleRequestData RecordFor(const std::string& userId) {
    return {.userId = userId,
            .refreshToken = RefreshTokenStore::Load(),
            .lastValidation = base::ParseInt64(BrekUtils::GetStringSave(BrekConstant::LastValidation)).value_or(0)};
}

}  // namespace

void AppleLogin::OnAppleLogin(bool isReLogin, Success onSuccess, Action onFailure) {
    // onSuccess is copied here rather than moved, because InitApple stores it a second time.
    Keep(onSuccess, std::move(onFailure));
    isReLogin ? SignInAfresh() : InitApple(onSuccess);
}

void AppleLogin::InitApple(Success onSuccess) {
    _onSuccess = std::move(onSuccess);
    if (!Apple().IsSupported()) return Fail();

    // The exchange yields false on the first call only, so repeated logins do not subscribe twice.
    // It also turns on the pumping in Update.
    if (!std::exchange(_isConnected, true)) {
        Apple().onCredentialsRevoked.Subscribe(this, [] {
            base::Log("Received revoked callback");
            engine::Preferences::DeleteKey(AppleUserIdKey);
        });
    }
    const std::string userId = BrekUtils::GetStringSave(AppleUserIdKey);
    userId.empty() ? SignInWithApple() : CheckCredentialStatusForUserId(userId);
}

void AppleLogin::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    Apple().GetCredentialState(appleUserId, base::Owned(this, [this, appleUserId](Port::StateResult result) {
                                   OnCredentialState(appleUserId, result);
                               }));
}

void AppleLogin::OnCredentialState(const std::string& appleUserId, const Port::StateResult& result) {
    if (result.error) {
        base::LogError("Error while trying to get credential state {} {}", result.error->code, result.error->message);
        return Fail();
    }
    switch (result.state) {
        // An authorised id succeeds without a screen, so its record carries no name and no
        // authorisation code.
        case Port::CredentialState::Authorized: return Succeed(RecordFor(appleUserId));
        case Port::CredentialState::Transferred: return Fail();
        // Both states mean the saved id is of no more use, so it is dropped and the player is
        // asked. Transferred, by contrast, fails and keeps the id.
        case Port::CredentialState::Revoked:
        case Port::CredentialState::NotFound: return SignInAfresh();
    }
}

void AppleLogin::SignInAfresh() {
    engine::Preferences::DeleteKey(AppleUserIdKey);
    SignInWithApple();
}

void AppleLogin::SignInWithApple() {
    Apple().LoginWithAppleId(base::Owned(this, [this](Port::Result result) { OnSignedIn(result); }));
}

void AppleLogin::OnSignedIn(const Port::Result& result) {
    if (result.error) {
        base::Log("Sign in with Apple failed {} {}", result.error->code, result.error->message);
        return Fail();
    }
    BrekUtils::SetStringSave(AppleUserIdKey, result.user);
    if (!result.isAppleId) return Fail();

    AppleRequestData data = RecordFor(result.user);
    data.userName = result.givenName;
    // The authorisation code travels as Base64 text in the token field.
    data.userToken = platform::ToBase64(result.authorizationCode);
    Succeed(data);
}

void AppleLogin::AttemptQuickLogin() {
    // A success here only saves the user id and calls neither callback. An error goes on to the
    // full sign-in, which answers through the callbacks kept last.
    Apple().QuickLogin(base::Owned(this, [this](Port::Result result) {
        if (result.error) {
            base::Log("Quick Login Failed{} {}", result.error->code, result.error->message);
            SignInWithApple();
        } else if (result.isAppleId) {
            BrekUtils::SetStringSave(AppleUserIdKey, result.user);
        }
    }));
}

void AppleLogin::Update() {
    if (_isConnected) Apple().Pump();
}

}  // namespace game
