// Watches over the session for the whole run. It restarts the game after a long pause and, in online mode, when the
// network is lost; and when the back end rejects a provider account's token, it quietly gets another.
#pragma once

#include <cstdint>
#include <optional>

#include "core/singleton.h"

namespace game {

class BrekReloginManager : public RunLongManager<BrekReloginManager> {
public:
    static int ReloadThresholdSeconds();

    bool IsInternetReachable() const { return _isConnected; }  // has been, at some time in this run
    bool WillReloadOnResume() const;
    void HandleSessionExpired();

    void OnCreate() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void IntervalCheckConnection();
    void CheckConnection();
    void ReloadAfterLongPause();

    bool _isStarted = false;
    bool _isConnected = false;
    int _disconnectCheckCount = 0;
    // When the game was paused, in Unix milliseconds by the wait clock: a pause is as long as the time that really
    // passed, whatever the calendar clock, its zone or summer time did meanwhile. None once the return from it is over.
    std::optional<std::int64_t> _pauseWaitMs;
};

}  // namespace game
