// Signs in with Apple. A player whose earlier sign-in is still authorised is not asked again.
#pragma once

#include "backend/login/providers/provider_login.h"

namespace game {

class AppleLogin : public ProviderLogin<AppleRequestData> {
public:
    static constexpr char AppleUserIdKey[] = "AppleUserId";

    // A re-login forgets the earlier sign-in and asks the player afresh.
    void OnAppleLogin(bool isReLogin, Success onSuccess, Action onFailure);
    void InitApple(Success onSuccess);
    void SignInWithApple();
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    void AttemptQuickLogin();

    void Update() override;

private:
    void SignInAfresh();
    void OnCredentialState(const std::string& appleUserId, const platform::AppleSignInPort::StateResult& result);
    void OnSignedIn(const platform::AppleSignInPort::Result& result);

    bool _isConnected = false;
};

}  // namespace game
