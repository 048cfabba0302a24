// The logo's first seconds: when it counts as seen, how long it then stays, and its chime. While the system's launch
// cover is up it hides what we draw, so being seen is judged by frames after the cover has gone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "boot/logic/boot_numbers.h"

namespace game {

namespace BootLogoHold {
inline constexpr double HoldSeconds = 1.5;
inline constexpr double NodeTimerSeconds = 1.7;  // how long the logo scene stays when no gate holds it

inline bool IsShown(std::optional<double> shownAtSeconds) {
    return shownAtSeconds && !std::isnan(*shownAtSeconds);
}
inline double RemainingSeconds(std::optional<double> shownAtSeconds, double nowSeconds, double holdSeconds) {
    const double hold = BootNumbers::OrDefault(holdSeconds, 0);
    const double elapsed = nowSeconds - shownAtSeconds.value_or(BootNumbers::kNotYet);
    return elapsed > 0 ? std::max(hold - elapsed, 0.0) : hold;
}
inline bool IsDone(std::optional<double> shownAtSeconds, double nowSeconds, double holdSeconds) {
    return IsShown(shownAtSeconds) && RemainingSeconds(shownAtSeconds, nowSeconds, holdSeconds) <= 0;
}
}  // namespace BootLogoHold

class BootLogoOnScreen {
public:
    using Frame = std::int64_t;

    static constexpr int Frames = 2;
    static constexpr int CoverGoneFrames = 1;
    static constexpr int CapFrames = 30;  // for a cover that never reports

    static bool Reached(Frame turnedOnFrame, Frame frame, std::optional<Frame> coverGoneFrame) {
        const bool uncovered = coverGoneFrame && frame - *coverGoneFrame >= CoverGoneFrames;
        return frame - turnedOnFrame >= (uncovered ? Frames : CapFrames);
    }

    explicit BootLogoOnScreen(Frame turnedOnFrame) : _turnedOnFrame(turnedOnFrame) {}

    bool Check(Frame frame, bool coverGone) { return CheckLate(frame, coverGone, 0); }
    bool CheckLate(Frame frame, bool coverGone, int lateFrames) {
        if (coverGone && !_coverGoneFrame) _coverGoneFrame = frame;
        return Reached(_turnedOnFrame, frame - lateFrames, _coverGoneFrame);
    }

private:
    Frame _turnedOnFrame;
    std::optional<Frame> _coverGoneFrame;
};

class BootLogoRelease {
public:
    static bool AppliesTo(int logoSceneLoad) { return logoSceneLoad == 1; }

    explicit BootLogoRelease(double holdSeconds = BootLogoHold::HoldSeconds) : _holdSeconds(holdSeconds) {}

    void FlowStart() { _flowStarted = true; }
    void Shown(double nowSeconds) { _isShown = _isShown || std::isfinite(nowSeconds); }
    void OnScreen(double nowSeconds) {
        if (_isShown && !_onScreenAt && std::isfinite(nowSeconds)) _onScreenAt = nowSeconds;
    }
    // True once: when the logo has been on screen for the whole hold.
    bool TryRelease(double nowSeconds) {
        return _flowStarted && BootLogoHold::IsDone(_onScreenAt, nowSeconds, _holdSeconds) &&
               !std::exchange(_released, true);
    }

private:
    double _holdSeconds;
    std::optional<double> _onScreenAt;
    bool _isShown = false;
    bool _flowStarted = false;
    bool _released = false;
};

// Each of the three gives true at most once between them.
class BootLogoTing {
public:
    static constexpr int FallbackFrames = 2;

    void TurnedOn(BootLogoOnScreen::Frame frame) { _onScreen.emplace(frame); }
    bool Pending() const { return _onScreen.has_value(); }

    bool TryShown(BootLogoOnScreen::Frame frame, bool coverGone) {
        return Pending() && _onScreen->Check(frame, coverGone) && Take();
    }
    bool TryFallback(BootLogoOnScreen::Frame frame, bool coverGone) {
        return Pending() && _onScreen->CheckLate(frame, coverGone, FallbackFrames) && Take();
    }
    bool Take() { return std::exchange(_onScreen, std::nullopt).has_value(); }

private:
    std::optional<BootLogoOnScreen> _onScreen;
};

namespace BootLogoTingFade {
inline constexpr double FadeSeconds = 0.6;

// From 1 down to 0, which it reaches as the hold ends.
inline double Volume(double elapsedSeconds, double holdSeconds) {
    const double hold = BootNumbers::OrDefault(holdSeconds, 0);
    if (!(elapsedSeconds >= 0)) return 1;
    if (elapsedSeconds >= hold) return 0;
    return BootNumbers::SmoothStep(std::min((hold - elapsedSeconds) / std::min(hold, FadeSeconds), 1.0));
}
}  // namespace BootLogoTingFade

// Lets the launch cover go after a few frames when no logo has.
class BootCoverFallback {
public:
    static constexpr int FallbackFrames = 4;

    void MarkReleased() { _released = true; }
    // True once.
    bool FrameEnded(int endedFrames) { return endedFrames >= FallbackFrames && !std::exchange(_released, true); }

private:
    bool _released = false;
};

}  // namespace game
