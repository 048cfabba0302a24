// Whether the ad that was loaded ahead may still be shown: it goes stale with age, and when the game has been away.
// Times are seconds of a monotonic clock.
#pragma once

#include <optional>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(PreloadedAdState, Empty, Loading, Ready, Stale);

class PreloadedAdSlot {
public:
    static constexpr double DefaultMaxAgeSeconds = 3000;
    static constexpr double DefaultMinBackgroundSeconds = 0;
    static constexpr double DefaultLoadTimeoutSeconds = 60;
    static constexpr double DefaultAdPauseCountSeconds = 120;

    // A value that makes no sense gives its default.
    explicit PreloadedAdSlot(double maxAgeSeconds = DefaultMaxAgeSeconds,
                             double minBackgroundSeconds = DefaultMinBackgroundSeconds,
                             double loadTimeoutSeconds = DefaultLoadTimeoutSeconds,
                             double adPauseCountSeconds = DefaultAdPauseCountSeconds);

    const double MaxAgeSeconds;
    const double MinBackgroundSeconds;
    const double LoadTimeoutSeconds;
    const double AdPauseCountSeconds;  // in place of MinBackgroundSeconds, for a pause that an open ad caused

    PreloadedAdState State() const { return _state; }
    int LoadToken() const { return _loadToken; }
    bool IsCurrentLoad(int token) const { return _state == PreloadedAdState::Loading && token == _loadToken; }
    bool IsFresh(double nowSeconds);

    bool BeginLoad(double nowSeconds);  // false while a load is running
    bool OnLoaded(double nowSeconds);   // false when the ad arrives stale
    void OnLoadFailed();
    void OnShown();
    void Invalidate() { _state = PreloadedAdState::Empty; }

    void OnPause(double nowSeconds, bool fullScreenAdOpen);
    bool OnResume(double nowSeconds);  // true when the ad is stale

private:
    void Advance(double now);

    PreloadedAdState _state = PreloadedAdState::Empty;
    int _loadToken = 0;
    double _loadStartedAt = 0;
    double _loadedAt = 0;
    bool _paused = false;
    std::optional<double> _pausedAt;
    bool _pausedOnAd = false;
    bool _backgroundSinceLoadBegan = false;
};

}  // namespace game
