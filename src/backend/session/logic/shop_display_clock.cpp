/*
 * Turns a server time, fresh or saved, into a running "now" in Unix milliseconds. An anchor adds
 * the monotonic time passed since it was set; a saved pair of stamps gives only an estimate, and
 * an anchor replaces it for good until Reset. With neither, TryNow has no answer.
 */
#include "backend/session/logic/shop_display_clock.h"

#include <algorithm>
#include <cmath>

#include "base/calendar.h"

namespace game {

std::optional<std::int64_t> ShopWireTime::TryParseUtcMs(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::optional<base::DateTime> time = base::ParseTime(text);
    if (!time) return std::nullopt;
    return base::ToUnixMs(*time);
}

void ShopDisplayClock::AnchorOn(std::int64_t serverMs, double realtimeSec) {
    _mode = ShopDisplayClockMode::Anchored;
    _anchorServerMs = serverMs;
    _anchorRealtimeSec = realtimeSec;
}

bool ShopDisplayClock::TryAnchorOn(std::string_view serverTime, double realtimeSec) {
    const std::optional<std::int64_t> serverMs = ShopWireTime::TryParseUtcMs(serverTime);
    if (!serverMs) return false;
    AnchorOn(*serverMs, realtimeSec);
    return true;
}

void ShopDisplayClock::UseSaved(std::int64_t savedServerMs, std::int64_t deviceUtcAtSaveMs) {
    if (_mode == ShopDisplayClockMode::Anchored) return;
    _mode = ShopDisplayClockMode::Estimated;
    _savedServerMs = savedServerMs;
    _deviceUtcAtSaveMs = deviceUtcAtSaveMs;
    // The floor came from an earlier saved copy and would hold the new estimate up.
    _shownFromMs.reset();
}

void ShopDisplayClock::Reset() {
    *this = ShopDisplayClock();
}

std::optional<std::int64_t> ShopDisplayClock::TryNow(double realtimeSec, std::int64_t deviceUtcNowMs) const {
    switch (_mode) {
        case ShopDisplayClockMode::Estimated: {
            // Saved at server 10000 and device 5000, a device time of 8000 shows 13000. If the
            // device is then set back to 4000, this gives 10000, but two seconds later byRun is
            // 15000 and is shown instead.
            const std::int64_t byDevice =
                _savedServerMs + std::max<std::int64_t>(0, deviceUtcNowMs - _deviceUtcAtSaveMs);
            if (_shownFromMs) {
                const std::int64_t byRun = *_shownFromMs + ElapsedMs(realtimeSec - _shownFromRealtimeSec);
                if (byRun > byDevice) return byRun;
            }
            // The floor moves only when the device's estimate has caught up with it, so the time
            // shown does not go back while the monotonic clock runs on.
            _shownFromMs = byDevice;
            _shownFromRealtimeSec = realtimeSec;
            return byDevice;
        }
        case ShopDisplayClockMode::Anchored: return _anchorServerMs + ElapsedMs(realtimeSec - _anchorRealtimeSec);
        case ShopDisplayClockMode::None: break;
    }
    return std::nullopt;
}

std::int64_t ShopDisplayClock::ElapsedMs(double elapsedSec) {
    // Written as a negation so that NaN also gives 0; converting NaN to an integer is undefined.
    if (!(elapsedSec > 0)) return 0;
    return static_cast<std::int64_t>(std::nearbyint(elapsedSec * 1000));  // the default rounding is to even
}

}  // namespace game
