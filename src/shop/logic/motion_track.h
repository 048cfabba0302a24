// A motion track animates one channel of one part of the promotion popup (its turn, scales, offsets, opacity or
// brightness) as a list of waits, eased tweens, punches and shakes. A track's value is a pure function of the time
// since the popup was shown; nothing is carried from one frame to the next. A pose gathers the tracks of one part.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shop/logic/motion_curves.h"
#include "shop/logic/promotion_look.h"

namespace game {

enum class MotionChannel : std::int32_t {
    Rotation = 0,      // degrees, added
    ScaleX = 1,        // multiplied
    ScaleY = 2,        // multiplied
    ScaleUniform = 3,  // multiplied into both scales
    OffsetX = 4,       // layout units, added
    OffsetY = 5,       // layout units, up, added
    Alpha = 6,         // 0..1, the last track wins
    Brightness = 7,    // colour multiplier, the last track wins
};

namespace MotionChannels {
constexpr double Neutral(MotionChannel channel) {
    switch (channel) {
        case MotionChannel::ScaleX:
        case MotionChannel::ScaleY:
        case MotionChannel::ScaleUniform:
        case MotionChannel::Alpha:
        case MotionChannel::Brightness: return 1.0;
        default: return 0.0;
    }
}
}  // namespace MotionChannels

enum class MotionSegmentKind : std::int32_t { Wait = 0, Tween = 1, Punch = 2, Shake = 3 };

struct MotionSegment {
    MotionSegmentKind kind = MotionSegmentKind::Wait;
    double seconds = 0;
    double value = 0;  // a tween's target, a punch's amount, a shake's strength
    MotionEase ease = MotionEase::Linear;
    double overshoot = 0;
    bool mirrorEase = false;
    std::int32_t vibrato = 0;
    double elasticity = 0;
    double randomness = 0;
    std::int32_t seed = 0;
    bool fadeOut = false;

    static MotionSegment Wait(double seconds);
    static MotionSegment Tween(double target, double seconds, MotionEase ease,
                               double overshoot = MotionCurves::DefaultOvershoot);
    static MotionSegment Punch(double amount, double seconds, int vibrato, double elasticity);
    static MotionSegment Shake(double strength, double seconds, int vibrato, double randomness, std::int32_t seed,
                               bool fadeOut);
    MotionSegment WithMirroredEase() const;

    double Duration() const;
    double EndValue(double from) const;
    double Sample(double from, double elapsed, std::int32_t seedOffset) const;
};

struct MotionCue {
    std::string name;
    double seconds = 0;  // from the track's own start
};

class MotionTrack {
public:
    static constexpr std::int32_t SeedCycles = 65536;

    std::string name;
    MotionChannel channel = MotionChannel::Rotation;
    LoginPromotionLookMask looks = LoginPromotionLookMask::All;
    double startSeconds = 0;
    bool loop = false;
    double startValue = 0;
    std::vector<MotionSegment> segments;
    std::vector<MotionCue> cues;

    static MotionTrack Once(MotionChannel channel, double startValue);
    static MotionTrack Loop(MotionChannel channel, double startValue);
    static MotionTrack Interval(MotionChannel channel, double waitSeconds, std::span<const MotionSegment> actions);
    static MotionTrack Yoyo(MotionChannel channel, double from, double to, double legSeconds, MotionEase ease,
                            double overshoot = MotionCurves::DefaultOvershoot);

    MotionTrack& To(double target, double seconds, MotionEase ease, double overshoot = MotionCurves::DefaultOvershoot);
    MotionTrack& Wait(double seconds);
    MotionTrack& Punch(double amount, double seconds, int vibrato, double elasticity);
    MotionTrack& Shake(double strength, double seconds, int vibrato, double randomness, std::int32_t seed,
                       bool fadeOut);
    MotionTrack& Then(std::span<const MotionSegment> steps) { return Repeat(1, steps); }
    MotionTrack& Repeat(int times, std::span<const MotionSegment> steps);
    MotionTrack& Cue(const std::string& cueName) { return CueAt(cueName, Duration()); }
    MotionTrack& CueAt(const std::string& cueName, double seconds);
    MotionTrack& Named(std::string trackName);
    MotionTrack& ForLooks(LoginPromotionLookMask mask);
    MotionTrack& StartingAt(double seconds);
    MotionTrack& Delayed(double seconds);
    MotionTrack& Mirrored();
    MotionTrack Clone() const { return *this; }

    double Duration() const;
    double Evaluate(double seconds) const;
    bool AppliesTo(LoginPromotionLook look) const { return LookIn(looks, look); }
    bool Loops(double cycle) const;
    // The cues that fire in [from, to), ordered by firing time, as indices written into `indices`; returns the count.
    int CuesBetween(double fromSeconds, double toSeconds, std::span<int> indices) const;
    const std::string* CueName(int index) const;

private:
    bool LastFiring(const MotionCue& cue, double to, double& time) const;
};

using MotionTracks = std::vector<MotionTrack>;

class MotionPose {
public:
    double Rotation = 0;
    double OffsetX = 0;
    double OffsetY = 0;

    double ScaleX() const { return scaled_ ? scaleX_ : 1.0; }
    double ScaleY() const { return scaled_ ? scaleY_ : 1.0; }
    double Alpha() const { return HasAlpha ? alpha_ : 1.0; }
    double Brightness() const { return HasBrightness ? brightness_ : 1.0; }
    bool HasAlpha = false;
    bool HasBrightness = false;

    static MotionPose Sample(std::span<const MotionTrack> tracks, LoginPromotionLook look, double seconds);
    void Apply(const MotionTrack* track, LoginPromotionLook look, double seconds);
    void Apply(MotionChannel channel, double value);
    void Scale(double x, double y);

private:
    double scaleX_ = 0;
    double scaleY_ = 0;
    bool scaled_ = false;
    double alpha_ = 0;
    double brightness_ = 0;
};

}  // namespace game
