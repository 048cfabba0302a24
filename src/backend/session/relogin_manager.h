// Watches over the session for the whole run. It restarts the game after a long pause and, in online mode, when the
// network is lost; and when the back end rejects a provider account's token, it quietly gets another.
#pragma once

#include <optional>

#include "base/calendar.h"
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
    std::optional<base::DateTime> _pauseDateTime;  // local time
};

}  // namespace game
