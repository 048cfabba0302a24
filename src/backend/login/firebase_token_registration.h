// After an online sign-in, tells the back end where to send this device's push messages. It tries again for as long as
// the login screen is up: a few times after a failure, and without limit while there is no network.
#pragma once

#include "engine/scene/component.h"

namespace game {

class FirebaseTokenRegistration : public engine::Component {
public:
    static constexpr int TOKEN_MAX_RETRIES = 5;

    void UpdateFirebaseToken(bool isRetry = false);

    void OnDisable() override { _retry.Stop(); }

private:
    void Post();
    void ScheduleTokenRetry(float delaySeconds, bool countsTowardCap = true);

    bool _tokenChainActive = false;
    int _tokenRetryCount = 0;
    engine::Job _retry;
};

}  // namespace game
