// In online mode, asks the back end once a minute whether the session still holds, and signs the player out when
// another device has taken it over.
#pragma once

#include "core/singleton.h"

namespace game {

class BrekKeepAliveManager : public RunLongManager<BrekKeepAliveManager> {
public:
    static BrekKeepAliveManager* Instance() { return InstanceOrNew(); }

    void CheckingAlive();
    void StopCheckingAlive() { _pings.Stop(); }
    void OnLogOut();

private:
    void OnKeepAlive();
    void OnKicked();

    engine::Job _pings;
};

}  // namespace game
