// Signs in with Facebook: waits for its library, logs in unless a user already is, and fetches the profile.
#pragma once

#include "backend/login/providers/provider_login.h"

namespace game {

class FacebookLogin : public ProviderLogin<FbData> {
public:
    void InitFb(Action onReady, Action onFailure = {});
    void LoginFacebook(Success onSuccess, Action onFailure);
    // Answers with the user who is logged in, without a profile.
    void TryCallBackAutoLogin();

private:
    void OnSdkSettled(bool ready);
    void OnLoginResult(const platform::FacebookPort::LoginResult& result);
    void OnProfile(const std::string& json);

    Action _onSdkReady;
    Action _onSdkFailed;
    bool _waitingForSdk = false;
};

}  // namespace game
