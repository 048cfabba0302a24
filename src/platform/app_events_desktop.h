// The desktop's app events: the service is ready at once and never covers the game, and what it would send becomes
// lines of app_events.jsonl in the data folder (kept to about a megabyte, with the one before as .old). The clock is
// the device's boot clock, which runs on while the window is minimised and while the device sleeps, so a return from
// a night asleep counts as the long absence it was.
#pragma once

#include "platform/app_events_port.h"
#include "platform/boot_clock.h"

namespace platform {

class DesktopAppEvents final : public AppEventsPort {
public:
    // `later` runs a call on a later frame.
    explicit DesktopAppEvents(std::function<void(std::function<void()>)> later) : _later(std::move(later)) {}

    void Init(std::function<void()> onInitComplete, std::function<void(bool hidden)> onHideGame) override;
    bool IsInitialized() const override { return _initialized; }
    void SetAutoLogAppEventsEnabled(bool enabled) override { _autoLog = enabled; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { _tracking = enabled; }
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::map<std::string, std::string>& parameters) override;
    void LogPurchase(float amount, const std::string& currency,
                     const std::map<std::string, std::string>& parameters) override;

private:
    void Write(const std::string& kind, const std::string& name, std::optional<float> value,
               const std::string& currency, const std::map<std::string, std::string>& parameters) const;

    std::function<void(std::function<void()>)> _later;
    bool _initialized = false;
    bool _autoLog = true;
    bool _tracking = false;
};

class BootClock final : public MonotonicClockPort {
public:
    double NowSeconds() override { return static_cast<double>(BootClockMs()) / 1000.0; }
};

}  // namespace platform
