// Signs in with Google Play Games: silently where that works, else through the service's own screen.
#pragma once

#include "backend/login/providers/provider_login.h"

namespace game {

class GooglePlayLogin : public ProviderLogin<PlayServiceRequestData> {
public:
    static constexpr double AuthenticationWaitTimeSeconds = 10;  // real time

    void InitGooglePlay();
    void LoginGooglePlay(Success onSuccess, Action onFailure);
    // For a sign-in that the service began by itself. It answers only when that succeeds in time.
    engine::Routine WaitForAuthenticationCoroutine();

private:
    void AskPlayer(platform::PlayGamesStatus silentStatus);
    void DeliverPlayer();
};

}  // namespace game
