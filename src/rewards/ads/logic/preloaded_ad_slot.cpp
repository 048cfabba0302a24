/*
 * Follows an ad loaded ahead through Empty, Loading, Ready and Stale without touching the ad
 * itself. No timer runs here: Advance applies the age limit and the load timeout when a method
 * calls it with the current time. Pauses are judged on resume, by how long they lasted and whether
 * an open ad caused them.
 */
#include "rewards/ads/logic/preloaded_ad_slot.h"

#include <cmath>
#include <utility>

namespace game {
namespace {

using enum PreloadedAdState;

bool IsUsable(double seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

double PositiveOr(double seconds, double fallback) {
    return IsUsable(seconds) && seconds > 0 ? seconds : fallback;
}

// A clock that has stepped back starts the count again.
double AgeOf(double& since, double now) {
    if (!IsUsable(since) || since > now) since = now;
    return now - since;
}

}  // namespace

PreloadedAdSlot::PreloadedAdSlot(double maxAgeSeconds, double minBackgroundSeconds, double loadTimeoutSeconds,
                                 double adPauseCountSeconds)
    : MaxAgeSeconds(PositiveOr(maxAgeSeconds, DefaultMaxAgeSeconds)),
      MinBackgroundSeconds(PositiveOr(minBackgroundSeconds, DefaultMinBackgroundSeconds)),
      LoadTimeoutSeconds(PositiveOr(loadTimeoutSeconds, DefaultLoadTimeoutSeconds)),
      AdPauseCountSeconds(PositiveOr(adPauseCountSeconds, DefaultAdPauseCountSeconds)) {}

bool PreloadedAdSlot::IsFresh(double nowSeconds) {
    Advance(nowSeconds);
    return _state == Ready;
}

bool PreloadedAdSlot::BeginLoad(double nowSeconds) {
    Advance(nowSeconds);
    if (_state == Loading) return false;
    _loadStartedAt = nowSeconds;
    _backgroundSinceLoadBegan = false;
    _state = Loading;
    // A load that timed out can still answer later, and the number tells its answer from that of a
    // newer load.
    ++_loadToken;
    return true;
}

bool PreloadedAdSlot::OnLoaded(double nowSeconds) {
    _loadedAt = nowSeconds;
    // A long enough absence during the load spoils the ad before it arrives.
    _state = _backgroundSinceLoadBegan ? Stale : Ready;
    return IsFresh(nowSeconds);
}

void PreloadedAdSlot::OnLoadFailed() {
    if (_state == Loading) _state = Empty;
}

void PreloadedAdSlot::OnShown() {
    // A load already running is for the next ad, so a show must not cancel it.
    if (_state != Loading) _state = Empty;
}

void PreloadedAdSlot::OnPause(double nowSeconds, bool fullScreenAdOpen) {
    Advance(nowSeconds);
    // A repeated pause keeps the first start time, and the ad allowance survives only if an ad was
    // open at each pause.
    if (std::exchange(_paused, true)) {
        _pausedOnAd = _pausedOnAd && fullScreenAdOpen;
        return;
    }
    _pausedOnAd = fullScreenAdOpen;
    _pausedAt = IsUsable(nowSeconds) ? std::optional(nowSeconds) : std::nullopt;
}

bool PreloadedAdSlot::OnResume(double nowSeconds) {
    // With the defaults, 30 seconds away make a Ready ad stale (30 >= 0), but 30 seconds behind an
    // open ad do not (30 < 120).
    const double threshold = std::exchange(_pausedOnAd, false) ? AdPauseCountSeconds : MinBackgroundSeconds;
    const std::optional<double> pausedAt = std::exchange(_pausedAt, std::nullopt);
    _paused = false;
    if (pausedAt && IsUsable(nowSeconds) && nowSeconds - *pausedAt >= threshold) {
        _backgroundSinceLoadBegan = true;
        if (_state == Ready) _state = Stale;
    }
    Advance(nowSeconds);
    return _state == Stale;
}

void PreloadedAdSlot::Advance(double now) {
    if (!IsUsable(now)) return;
    if (_state == Ready && AgeOf(_loadedAt, now) >= MaxAgeSeconds) _state = Stale;
    if (_state == Loading && AgeOf(_loadStartedAt, now) >= LoadTimeoutSeconds) _state = Empty;
}

}  // namespace game
