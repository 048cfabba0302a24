// The service that hears of the game's app events (activations, first level clears, ads, purchases), for the
// advertising that brings players. Init answers once; hideGame may come whenever the service covers the game.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

class AppEventsPort {
public:
    virtual ~AppEventsPort() = default;

    // onHideGame(true) when the service covers the game, and (false) when the game shows again.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool hidden)> onHideGame) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    // These throw when the service refuses.
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::map<std::string, std::string>& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency,
                             const std::map<std::string, std::string>& parameters) = 0;
};

// Seconds that never decrease and that run on while the game is in the background.
class MonotonicClockPort {
public:
    virtual ~MonotonicClockPort() = default;
    virtual double NowSeconds() = 0;  // throws when the device cannot tell
};

}  // namespace platform
