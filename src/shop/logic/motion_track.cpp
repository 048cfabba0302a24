/*
 * Computes an animated value at a given moment from a start value and a chain of timed segments,
 * and merges several such values into one pose. Builder calls append to a track and return it for
 * chaining. Playback keeps no position: Evaluate works from the start value afresh, so times may
 * be asked in any order. MotionPose feeds each track's value into its channel, while CuesBetween
 * separately reports the named moments in a time window.
 */
#include "shop/logic/motion_track.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

MotionSegment MotionSegment::Wait(double seconds) {
    return {.kind = MotionSegmentKind::Wait, .seconds = seconds};
}

MotionSegment MotionSegment::Tween(double target, double seconds, MotionEase ease, double overshoot) {
    return {
        .kind = MotionSegmentKind::Tween, .seconds = seconds, .value = target, .ease = ease, .overshoot = overshoot};
}

MotionSegment MotionSegment::Punch(double amount, double seconds, int vibrato, double elasticity) {
    return {.kind = MotionSegmentKind::Punch,
            .seconds = seconds,
            .value = amount,
            .vibrato = vibrato,
            .elasticity = elasticity};
}

MotionSegment MotionSegment::Shake(double strength, double seconds, int vibrato, double randomness, std::int32_t seed,
                                   bool fadeOut) {
    return {.kind = MotionSegmentKind::Shake,
            .seconds = seconds,
            .value = strength,
            .vibrato = vibrato,
            .randomness = randomness,
            .seed = seed,
            .fadeOut = fadeOut};
}

MotionSegment MotionSegment::WithMirroredEase() const {
    MotionSegment copy = *this;
    copy.mirrorEase = true;
    return copy;
}

// Negative lengths count as zero. Evaluate passes over a zero-length tween and takes its end value
// at once, so it works as a jump.
double MotionSegment::Duration() const {
    return std::max(Finite(seconds), 0.0);
}

// A wait, punch or shake hands on the value it began with, so the next segment starts from there.
double MotionSegment::EndValue(double from) const {
    return kind == MotionSegmentKind::Tween ? Finite(value) : from;
}

double MotionSegment::Sample(double from, double elapsed, std::int32_t seedOffset) const {
    const double d = Duration();
    switch (kind) {
        case MotionSegmentKind::Shake: {
            // The sum is taken unsigned because signed overflow is undefined; near the limit the
            // seed wraps instead.
            const auto shakeSeed =
                static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) + static_cast<std::uint32_t>(seedOffset));
            return from + MotionCurves::Shake(value, d, vibrato, randomness, fadeOut, shakeSeed, elapsed);
        }
        case MotionSegmentKind::Punch:
            return from + MotionCurves::Punch(d, vibrato, elasticity, elapsed) * Finite(value);
        case MotionSegmentKind::Tween: {
            const double f = d > 0.0 ? Finite(elapsed) / d : 1.0;
            // Mirroring runs the ease backwards in time: if the ease gives 0.04 at a fraction of
            // 0.2, the mirrored one gives 0.96 at 0.8.
            const double q = mirrorEase ? 1.0 - MotionCurves::Ease(ease, 1.0 - f, overshoot)
                                        : MotionCurves::Ease(ease, f, overshoot);
            return (1.0 - q) * from + q * Finite(value);
        }
        default: return from;
    }
}

MotionTrack MotionTrack::Once(MotionChannel channel, double startValue) {
    MotionTrack track;
    track.channel = channel;
    track.startValue = startValue;
    return track;
}

MotionTrack MotionTrack::Loop(MotionChannel channel, double startValue) {
    MotionTrack track = Once(channel, startValue);
    track.loop = true;
    return track;
}

// Each cycle starts again from the channel's neutral value and waits before it acts. Actions that
// end on another value therefore jump back when the loop wraps.
MotionTrack MotionTrack::Interval(MotionChannel channel, double waitSeconds, std::span<const MotionSegment> actions) {
    MotionTrack track = Loop(channel, MotionChannels::Neutral(channel));
    track.Wait(waitSeconds).Then(actions);
    return track;
}

// The way back retraces the way out, so the loop closes without a jump. A cycle lasts two legs:
// 0.9 seconds per leg gives 1.8.
MotionTrack MotionTrack::Yoyo(MotionChannel channel, double from, double to, double legSeconds, MotionEase ease,
                              double overshoot) {
    MotionTrack track = Loop(channel, from);
    track.segments.push_back(MotionSegment::Tween(to, legSeconds, ease, overshoot));
    track.segments.push_back(MotionSegment::Tween(from, legSeconds, ease, overshoot).WithMirroredEase());
    return track;
}

MotionTrack& MotionTrack::To(double target, double seconds, MotionEase ease, double overshoot) {
    segments.push_back(MotionSegment::Tween(target, seconds, ease, overshoot));
    return *this;
}

MotionTrack& MotionTrack::Wait(double seconds) {
    segments.push_back(MotionSegment::Wait(seconds));
    return *this;
}

MotionTrack& MotionTrack::Punch(double amount, double seconds, int vibrato, double elasticity) {
    segments.push_back(MotionSegment::Punch(amount, seconds, vibrato, elasticity));
    return *this;
}

MotionTrack& MotionTrack::Shake(double strength, double seconds, int vibrato, double randomness, std::int32_t seed,
                                bool fadeOut) {
    segments.push_back(MotionSegment::Shake(strength, seconds, vibrato, randomness, seed, fadeOut));
    return *this;
}

MotionTrack& MotionTrack::Repeat(int times, std::span<const MotionSegment> steps) {
    if (times <= 0 || steps.empty()) return *this;
    // The cap limits the repeats, not the segments added, which can reach the cap times the number
    // of steps.
    times = std::min(times, MotionCurves::MaxSegments);
    // The steps may be this track's own segments, so they are copied before the list grows.
    const std::vector<MotionSegment> copy(steps.begin(), steps.end());
    segments.reserve(segments.size() + copy.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) segments.insert(segments.end(), copy.begin(), copy.end());
    return *this;
}

MotionTrack& MotionTrack::CueAt(const std::string& cueName, double seconds) {
    cues.push_back({cueName, seconds});
    return *this;
}

MotionTrack& MotionTrack::Named(std::string trackName) {
    name = std::move(trackName);
    return *this;
}

MotionTrack& MotionTrack::ForLooks(LoginPromotionLookMask mask) {
    looks = mask;
    return *this;
}

MotionTrack& MotionTrack::StartingAt(double seconds) {
    startSeconds = seconds;
    return *this;
}

// Adds to the start time, where StartingAt replaces it: StartingAt(0.6).Delayed(0.1) starts at
// 0.7, but the reverse order gives 0.6 and loses the delay.
MotionTrack& MotionTrack::Delayed(double seconds) {
    startSeconds += seconds;
    return *this;
}

// Negates about zero, so a swing from 5 to -10 becomes -5 to 10, while a scale of 1 would become
// -1. Segments added afterwards are not mirrored.
MotionTrack& MotionTrack::Mirrored() {
    startValue = -startValue;
    for (MotionSegment& segment : segments) segment.value = -segment.value;
    return *this;
}

double MotionTrack::Duration() const {
    double total = 0.0;
    for (const MotionSegment& segment : segments) total += segment.Duration();
    return total;
}

double MotionTrack::Evaluate(double seconds) const {
    double v = Finite(startValue);
    if (segments.empty()) return v;
    double elapsed = Finite(Finite(seconds) - Finite(startSeconds));
    if (elapsed < 0.0) return v;
    const double d = Duration();
    std::int32_t seedOffset = 0;
    // Without a finite, positive length there is no cycle to wrap into, so the track plays through
    // once.
    if (loop && std::isfinite(d) && d > 0.0) {
        // The cycle number shifts the shake seeds, so cycles can shake differently. With a 2
        // second cycle, 5 seconds in is cycle 2 with 1 second elapsed.
        seedOffset = static_cast<std::int32_t>(std::fmod(std::floor(elapsed / d), static_cast<double>(SeedCycles)));
        elapsed = std::fmod(elapsed, d);
    }
    // Example: from 0, wait 1 second, then tween to 10 over 2. At 2 seconds the wait passes on 0
    // and the tween is sampled 1 second in. Past the last segment, its end value holds.
    for (const MotionSegment& segment : segments) {
        const double length = segment.Duration();
        if (elapsed < length) return segment.Sample(v, elapsed, seedOffset);
        v = segment.EndValue(v);
        elapsed -= length;
    }
    return v;
}

bool MotionTrack::Loops(double cycle) const {
    return loop && std::isfinite(cycle) && cycle > 0.0;
}

// The pointer leads into the cue list, so adding a cue can leave it dangling. An index out of
// range gives null.
const std::string* MotionTrack::CueName(int index) const {
    if (index < 0 || index >= static_cast<int>(cues.size())) return nullptr;
    return &cues[static_cast<std::size_t>(index)].name;
}

bool MotionTrack::LastFiring(const MotionCue& cue, double to, double& time) const {
    if (!std::isfinite(cue.seconds) || cue.seconds < 0.0) return false;
    const double first = Finite(startSeconds) + cue.seconds;
    if (!(first < to)) return false;
    const double d = Duration();
    if (!Loops(d)) {
        time = first;
        return true;
    }
    double k = std::floor((to - first) / d);
    // A firing exactly at `to` must not count: for a `to` of 4.5 the division gives 2, which steps
    // back to 1 and so to 2.5. Both branches also absorb rounding.
    if (!(first + k * d < to)) {
        k -= 1.0;
    } else if (first + (k + 1.0) * d < to) {
        k += 1.0;
    }
    time = first + k * d;
    return true;
}

// The window includes its start and excludes its end, so adjoining windows don't report the same
// firing twice. A cue appears at most once per call, even if the window spans several cycles.
int MotionTrack::CuesBetween(double fromSeconds, double toSeconds, std::span<int> indices) const {
    if (indices.empty() || cues.empty()) return 0;
    const double from = Finite(fromSeconds);
    const double to = Finite(toSeconds);
    if (to <= from) return 0;
    // Insertion by firing time (equal times keep the cue order); the buffer keeps the earliest cues.
    int count = 0;
    const int capacity = static_cast<int>(indices.size());
    auto timeOf = [&](int index) {
        double time = 0.0;
        LastFiring(cues[static_cast<std::size_t>(index)], to, time);
        return time;
    };
    for (int index = 0; index < static_cast<int>(cues.size()); ++index) {
        double time = 0.0;
        if (!LastFiring(cues[static_cast<std::size_t>(index)], to, time) || time < from) continue;
        int at = count;
        while (at > 0 && timeOf(indices[static_cast<std::size_t>(at - 1)]) > time) --at;
        if (at >= capacity) continue;
        // When the buffer is full, its last entry is overwritten: two slots holding cues at 1.0
        // and 2.0 take one at 1.5 in place of the 2.0.
        const int last = std::min(count, capacity - 1);
        for (int j = last; j > at; --j) indices[static_cast<std::size_t>(j)] = indices[static_cast<std::size_t>(j - 1)];
        indices[static_cast<std::size_t>(at)] = index;
        count = std::min(count + 1, capacity);
    }
    return count;
}

// Track order matters for alpha and brightness, where the last one applied wins; rotation and
// offsets add up and scales multiply.
MotionPose MotionPose::Sample(std::span<const MotionTrack> tracks, LoginPromotionLook look, double seconds) {
    MotionPose pose;
    for (const MotionTrack& track : tracks) pose.Apply(&track, look, seconds);
    return pose;
}

void MotionPose::Apply(const MotionTrack* track, LoginPromotionLook look, double seconds) {
    if (track == nullptr || !track->AppliesTo(look)) return;
    Apply(track->channel, track->Evaluate(seconds));
}

void MotionPose::Apply(MotionChannel channel, double value) {
    // One infinite or NaN value would otherwise spoil the whole sum or product.
    if (!std::isfinite(value)) return;
    switch (channel) {
        case MotionChannel::Rotation: Rotation += value; break;
        case MotionChannel::OffsetX: OffsetX += value; break;
        case MotionChannel::OffsetY: OffsetY += value; break;
        case MotionChannel::ScaleX: Scale(value, 1.0); break;
        case MotionChannel::ScaleY: Scale(1.0, value); break;
        case MotionChannel::ScaleUniform: Scale(value, value); break;
        case MotionChannel::Alpha:
            alpha_ = value;
            HasAlpha = true;
            break;
        case MotionChannel::Brightness:
            brightness_ = value;
            HasBrightness = true;
            break;
        default: break;
    }
}

void MotionPose::Scale(double x, double y) {
    // The product has to start from 1, so the first scale resets both axes. A uniform 2 followed
    // by a ScaleX of 0.5 leaves 1 by 2.
    if (!scaled_) {
        scaleX_ = 1.0;
        scaleY_ = 1.0;
        scaled_ = true;
    }
    scaleX_ *= x;
    scaleY_ *= y;
}

}  // namespace game
