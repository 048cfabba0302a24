// The shop's "now", by which offers end and countdowns run. It follows the back end's clock: anchored on a time the
// back end sent during this login it runs on the monotonic clock that it is given (the game gives it the wait clock,
// which goes on while the device sleeps), so changing the device's clock moves nothing; from a saved configuration
// alone it estimates by the device's clock, never shows a time before the save nor one before the time it last showed,
// and goes on from that time on the monotonic clock while the device's clock is behind.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/named_enum.h"

namespace game {

namespace ShopWireTime {
// A culture-independent date and time; without an offset or "Z" it is UTC. Unix milliseconds, or none.
std::optional<std::int64_t> TryParseUtcMs(std::string_view text);
}  // namespace ShopWireTime

NAMED_ENUM(ShopDisplayClockMode, None, Estimated, Anchored);

class ShopDisplayClock {
public:
    ShopDisplayClockMode Mode() const { return _mode; }
    void AnchorOn(std::int64_t serverMs, double realtimeSec);
    bool TryAnchorOn(std::string_view serverTime, double realtimeSec);
    void UseSaved(std::int64_t savedServerMs, std::int64_t deviceUtcAtSaveMs);  // ignored while anchored
    void Reset();
    std::optional<std::int64_t> TryNow(double realtimeSec, std::int64_t deviceUtcNowMs) const;

    // Whole milliseconds, halves to even; 0 for an interval that is not above 0.
    static std::int64_t ElapsedMs(double elapsedSec);

private:
    ShopDisplayClockMode _mode = ShopDisplayClockMode::None;
    std::int64_t _anchorServerMs = 0;
    double _anchorRealtimeSec = 0;
    std::int64_t _savedServerMs = 0;
    std::int64_t _deviceUtcAtSaveMs = 0;
    // The last time an estimate took from the device's clock, and when that was on the monotonic clock. While the
    // device's clock is behind it (set back, or put right after it was ahead) the estimate runs on from there, so it
    // shows no earlier time than it showed and its count-downs never stand still.
    mutable std::optional<std::int64_t> _shownFromMs;
    mutable double _shownFromRealtimeSec = 0;
};

}  // namespace game
