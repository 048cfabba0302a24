// Whether this is a Meta test device, whose app events are not sent. The back end's last answer is remembered for each
// environment, so the status is known even when this launch's check is slow or fails. A test device stays one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/logic/meta_device_test_status.h"

namespace game {

class MetaDeviceStatus {
public:
    static MetaDeviceStatus& Current();
    static void ResetCurrent() { Current() = {}; }
    static MetaDeviceTestStatus FromCode(int code);
    static std::optional<bool> AsAnswer(MetaDeviceTestStatus status);

    // Seconds are real time since the game started.
    void LoadCached(const std::string& env, double nowSeconds);
    void TakeIn(std::optional<bool> isTestDevice, std::int64_t atMs);
    void MarkCheckFailed() { _failed = true; }

    MetaDeviceResolution Evaluate(double nowSeconds) const;
    MetaDeviceResolution ResolveAfter(double elapsedSeconds) const;
    bool IsResolved(double nowSeconds) const { return Evaluate(nowSeconds).resolved; }
    MetaDeviceTestStatus Effective() const { return ResolveAfter(0).status; }

private:
    std::string _env;
    MetaDeviceTestStatus _known = MetaDeviceTestStatus::Unknown;
    bool _answered = false;
    std::optional<bool> _lastAnswer;
    bool _failed = false;
    std::optional<double> _loadedAtSeconds;
};

}  // namespace game
