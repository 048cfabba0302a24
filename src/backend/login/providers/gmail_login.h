// Signs in with a Google account.
#pragma once

#include "backend/login/providers/provider_login.h"

namespace game {

class GMailLogin : public ProviderLogin<GoogleRequestData> {
public:
    void SetupGoogle();
    void LogInGoogle(Success onSuccess, Action onFailure);
    static void LogOutGoogle();
    static void OnGoogleDisconnect();

    // Configures the library ahead of the first sign-in.
    void Start() override { SetupGoogle(); }

private:
    void OnFinished(const platform::GoogleSignInPort::Result& result);

    // Takes the outcome of the guarded configuration, so a failed one does not block a later
    // attempt.
    bool _isInit = false;
};

}  // namespace game
