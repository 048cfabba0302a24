/*
 * Computes which particles of a preset are on screen and how each one looks, from the preset, an
 * index and a time. StreamWindow gives the range of stream indices, and Pose turns an index and
 * its age into position, scale, rotation, alpha, sprite and tint. Random quantities are hashed
 * from seed, index and channel, so frames can be skipped or evaluated in any order without
 * changing the result. The pool size and the window both rest on the longest lifetime, and Pose
 * then applies the particle's own.
 */
#include "shop/logic/particle_schedule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::ParticleSchedule {

namespace {

double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

double Sign(double v) {
    return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0);
}

double F(float v) {
    return Finite(static_cast<double>(v));
}

void SpawnPoint(const ParticlePreset& p, int index, double& x, double& y) {
    x = 0.0;
    y = 0.0;
    // Without areas, particles spawn at the origin.
    if (p.areas.empty()) return;
    const int count = static_cast<int>(p.areas.size());
    const ParticleArea& area = p.areas[static_cast<std::size_t>(Pick(p.areaPick, count, p.seed, index, ChannelArea))];
    x = Range(F(area.xMin), F(area.xMax), p.seed, index, ChannelX);
    y = Range(F(area.yMin), F(area.yMax), p.seed, index, ChannelY);
}

// Splits the life into equal legs that swing out and back. With a life of 6 and 3 legs, age 3 is
// halfway through leg 1, which runs the ease backwards. Adjacent legs therefore meet at the same
// offset. The caller must pass a life above 0.
double Sway(const ParticlePreset& p, int index, double age, double life) {
    if (F(p.swayX) == 0.0) return 0.0;
    const int legs = std::clamp(p.swayLegs, 1, MaxSwayLegs);
    const double leg = life / legs;
    // At age == life the division gives legs itself, so the clamp keeps that moment in the last
    // leg.
    const int k = std::clamp(static_cast<int>(std::floor(age / leg)), 0, legs - 1);
    const double local = Clamp01((age - k * leg) / leg);
    const double q = MotionCurves::Ease(p.sideEase, k % 2 == 0 ? local : 1.0 - local);
    // One draw per particle sets the side and width of its swing, between -swayX and +swayX.
    return q * F(p.swayX) * (2.0 * Random01(p.seed, index, ChannelSway) - 1.0);
}

double Distance(const ParticlePreset& p, int index) {
    return Range(F(p.distanceMin), F(p.distanceMax), p.seed, index, ChannelDistance);
}

double Angle(const ParticlePreset& p, int index) {
    const double lo = F(p.angleMin);
    const double hi = F(p.angleMax);
    double base = 0.0;
    if (p.angleEven) {
        const int c = p.burstCount < 2 ? 1 : p.burstCount;
        // The step divides by the count, not the count less one, so a full circle doesn't place
        // two particles on the same ray. With a burst of 8 over 0..360, index 3 gets 135 degrees
        // and index 8 wraps to 0.
        base = lo + Mod(index, c) * (hi - lo) / c;
    } else {
        base = MotionCurves::Lerp(lo, hi, Random01(p.seed, index, ChannelAngle));
    }
    return base + F(p.angleJitter) * (2.0 * Random01(p.seed, index, ChannelJitter) - 1.0);
}

double ScaleAt(const ParticlePreset& p, int index, double age, double life) {
    double s = Range(F(p.scaleMin), F(p.scaleMax), p.seed, index, ChannelScale);
    const double pop = F(p.popSeconds);
    if (pop > 0.0 && age < pop) {
        const double q = MotionCurves::Ease(p.popEase, age / pop);
        // At q = 0 an absolute pop starts at popFrom itself, a relative one at popFrom times the
        // drawn scale. For popFrom 0.5 and scale 2 that is 0.5 against 1.
        s = p.popFromAbsolute ? s * q + (1.0 - q) * F(p.popFrom) : s * (q + (1.0 - q) * F(p.popFrom));
    }
    // A shrink longer than the life is cut to the life. With life 4 and shrink 1, age 3.5 is
    // halfway through the shrink.
    const double m = std::min(F(p.shrinkSeconds), life);
    if (m > 0.0 && life - age < m) s *= 1.0 - MotionCurves::Ease(p.shrinkEase, 1.0 - (life - age) / m);
    // Back eases overshoot, so the product can dip below 0, which would draw the particle
    // mirrored.
    return std::max(s, 0.0);
}

double AlphaAt(const ParticlePreset& p, double age, double life) {
    double a = Clamp01(F(p.peakAlpha));
    const double fadeIn = F(p.fadeInSeconds);
    if (fadeIn > 0.0 && age < fadeIn) a *= Clamp01(MotionCurves::Ease(p.fadeEase, age / fadeIn));
    const double m = std::min(F(p.fadeOutSeconds), life);
    // Both fades multiply into the alpha, so they may overlap in a short life. Each factor is
    // clamped because an ease can leave 0..1.
    if (m > 0.0 && life - age < m) a *= Clamp01(1.0 - MotionCurves::Ease(p.fadeEase, 1.0 - (life - age) / m));
    return a;
}

}  // namespace

std::uint64_t Mix(std::uint64_t z) {
    return MotionCurves::SplitMix(z);
}

double Random01(std::int32_t seed, std::int32_t index, int channel) {
    // Seed and index fill separate halves, so each pair gives a different input. The index is cast
    // to 32 bits first; otherwise a negative one would sign-extend over the seed.
    const std::uint64_t x =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)) << 32) | static_cast<std::uint32_t>(index);
    const std::uint64_t z1 = Mix(x + 0x9E3779B97F4A7C15ull);
    const std::uint64_t z2 =
        Mix(z1 + (static_cast<std::uint64_t>(static_cast<std::int64_t>(channel)) + 1u) * 0xD1B54A32D192ED03ull);
    // The top 53 bits fit a double exactly, giving a value from 0 up to but not including 1.
    return static_cast<double>(z2 >> 11) * 0x1.0p-53;
}

double Range(double min, double max, std::int32_t seed, std::int32_t index, int channel) {
    // Equal bounds return the exact value with no draw. Reversed bounds also work, as the blend is
    // symmetric.
    if (min == max) return min;
    const double u = Random01(seed, index, channel);
    return max * u + min * (1.0 - u);
}

double SpawnTime(const ParticlePreset* preset, int index) {
    if (preset == nullptr || !(F(preset->interval) > 0.0)) return 0.0;
    // Index 0 appears after one full interval, not at time 0: with an interval of 0.25, index 3
    // spawns at 1.0.
    return (std::max(index, 0) + 1.0) * F(preset->interval);
}

double StreamSpawn(double interval, int index) {
    return (index + 1.0) * interval;
}

double Lifetime(const ParticlePreset* preset, int index) {
    if (preset == nullptr || index < 0) return 0.0;
    return std::max(Range(F(preset->lifetimeMin), F(preset->lifetimeMax), preset->seed, index, ChannelLifetime), 0.0);
}

double MaxLifetime(const ParticlePreset& preset) {
    return std::max(F(preset.lifetimeMin), F(preset.lifetimeMax));
}

int StreamPoolSize(const ParticlePreset* preset) {
    if (preset == nullptr) return 0;
    const double interval = F(preset->interval);
    const double life = MaxLifetime(*preset);
    if (interval <= 0.0 || life <= 0.0) return 0;
    // Both ends of a life count as alive, hence the added 1: life 2 and interval 0.5 need 5 slots,
    // for ages 0, 0.5, 1, 1.5 and 2. The slack covers a quotient that rounds to just under a whole
    // number.
    const double alive = std::floor(life / interval + PoolSlack) + 1.0;
    return static_cast<int>(std::min(alive, static_cast<double>(MaxPoolSize)));
}

int PoolSize(const ParticlePreset* preset) {
    if (preset == nullptr) return 0;
    return std::min(StreamPoolSize(preset) + std::max(preset->burstCount, 0), MaxPoolSize);
}

void StreamWindow(const ParticlePreset* preset, double elapsed, int& first, int& end) {
    first = 0;
    end = 0;
    if (preset == nullptr || !std::isfinite(elapsed)) return;
    const double interval = F(preset->interval);
    const double life = MaxLifetime(*preset);
    const int pool = StreamPoolSize(preset);
    if (interval <= 0.0 || life <= 0.0 || pool < 1) return;
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined.
    auto clampIndex = [](double v) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(MaxIndex))); };

    // The number spawned so far is also the exclusive end. Division can round across a spawn
    // moment, so the result is checked against the multiplied time and moved by one if needed.
    int n = clampIndex(std::floor(elapsed / interval));
    if (n > 0 && interval * n > elapsed) {
        --n;
    } else if (n < MaxIndex && interval * (n + 1.0) <= elapsed) {
        ++n;
    }
    end = n;

    auto young = [&](int k) { return elapsed - (k + 1.0) * interval <= life; };
    // With interval 0.5, life 2 and elapsed 3.2, the end is 6 and this gives 2: index 2 is 1.7
    // old, while index 1 is 2.2 and gone.
    int f = clampIndex(std::ceil((elapsed - life) / interval) - 1.0);
    if (f > 0 && young(f - 1)) {
        --f;
    } else if (f < end && !young(f)) {
        ++f;
    }
    f = std::min(f, end);
    // If the window still exceeds the pool, the oldest particles are dropped.
    if (end - f > pool) f = end - pool;
    first = f;
}

ParticlePose Pose(const ParticlePreset* preset, int index, double age) {
    if (preset == nullptr || index < 0 || !std::isfinite(age) || age < 0.0) return ParticlePose::Dead();
    const ParticlePreset& p = *preset;
    const double life = Lifetime(preset, index);
    // A particle at exactly its lifetime is still alive, matching the window and the pool size.
    if (life <= 0.0 || age > life) return ParticlePose::Dead();
    double x = 0.0;
    double y = 0.0;
    SpawnPoint(p, index, x, y);
    const double f = age / life;
    switch (p.path) {
        case ParticlePath::Fall:
            x += Sway(p, index, age, life);
            y = MotionCurves::Lerp(y, F(p.fallToY), MotionCurves::Ease(p.moveEase, f));
            break;
        case ParticlePath::Rise: y += Distance(p, index) * MotionCurves::Ease(p.moveEase, f); break;
        case ParticlePath::Radial: {
            const double a = Angle(p, index) * RadiansPerDegree;
            const double d = Distance(p, index) * MotionCurves::Ease(p.moveEase, f);
            x += d * std::cos(a);
            y += d * std::sin(a);
            break;
        }
        case ParticlePath::DropToward:
            // The side is taken from the spawn x, and a particle spawned exactly at towardX gets
            // no drift. The drift is not stopped at towardX.
            x += Sign(F(p.towardX) - x) * Range(F(p.driftMin), F(p.driftMax), p.seed, index, ChannelDrift) *
                 MotionCurves::Ease(p.sideEase, f);
            y -= Distance(p, index) * MotionCurves::Ease(p.moveEase, f);
            break;
        default: break;
    }
    const double spinSeconds = F(p.spinSeconds);
    // A positive spinSeconds times the spin separately from the life; otherwise it spans the whole
    // life.
    const double spinT = spinSeconds > 0.0 ? age / spinSeconds : f;
    const double rotation =
        Range(F(p.spinMin), F(p.spinMax), p.seed, index, ChannelSpin) * MotionCurves::Ease(p.spinEase, spinT);
    const int sprite = Pick(p.spritePick, std::max(p.spriteCount, 1), p.seed, index, ChannelSprite);
    const int tint =
        p.tints.empty() ? -1 : Pick(p.tintPick, static_cast<int>(p.tints.size()), p.seed, index, ChannelTint);
    return ParticlePose::Of(ToFloat(x), ToFloat(y), ToFloat(ScaleAt(p, index, age, life)), ToFloat(rotation),
                            static_cast<float>(AlphaAt(p, age, life)), sprite, tint);
}

int Pick(const ParticlePick& pick, int count, std::int32_t seed, std::int32_t index, int channel) {
    if (count <= 1) return 0;
    switch (pick.mode) {
        case ParticlePickMode::First: return 0;
        case ParticlePickMode::Cycle: return Mod(index, count);
        case ParticlePickMode::Random:
            // The cap keeps the result a valid index however the product rounds.
            return std::min(static_cast<int>(Random01(seed, index, channel) * count), count - 1);
        case ParticlePickMode::Weighted: return Weighted(pick.weights, count, Random01(seed, index, channel));
        case ParticlePickMode::Pattern: return Pattern(pick.rules, pick.fallback, count, index);
        default: return 0;
    }
}

int Weighted(const std::vector<float>& weights, int count, double u) {
    const int n = std::min(count, static_cast<int>(weights.size()));
    if (n <= 0) return 0;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) sum += Weight(weights[static_cast<std::size_t>(i)]);
    if (!(sum > 0.0)) return 0;
    double target = sum * u;
    int chosen = 0;
    for (int i = 0; i < n; ++i) {
        const double w = weights[static_cast<std::size_t>(i)];
        if (!std::isfinite(w) || w <= 0.0) continue;
        // Remembering the last usable entry gives a valid choice even if rounding leaves target
        // above every weight. For weights {1, 0, 3} and u 0.5, target starts at 2, drops to 1
        // after the first entry, and index 2 is chosen.
        chosen = i;
        if (target < w) break;
        target -= w;
    }
    return chosen;
}

int Pattern(const std::vector<ParticlePickRule>& rules, int fallback, int count, int index) {
    int choice = fallback;
    for (const ParticlePickRule& rule : rules) {
        // The first matching rule wins. Remainders are wrapped too, so modulus 4 with remainder -1
        // matches indices 3, 7 and 11.
        if (rule.modulus > 0 && Mod(index, rule.modulus) == Mod(rule.remainder, rule.modulus)) {
            choice = rule.choice;
            break;
        }
    }
    return ClampChoice(choice, count);
}

double Weight(double weight) {
    return std::isfinite(weight) && weight > 0.0 ? weight : 0.0;
}

int ClampChoice(int choice, int count) {
    return std::clamp(choice, 0, std::max(count - 1, 0));
}

int Mod(int value, int modulus) {
    // Zero can't divide, and the lowest int % -1 overflows. Otherwise the result is never
    // negative: Mod(-3, 5) is 2.
    if (modulus == 0 || modulus == -1) return 0;
    const int r = value % modulus;
    return r < 0 ? r + std::abs(modulus) : r;
}

float ToFloat(double value) {
    // NaN would pass through clamp, so it is handled first. Infinities become the largest finite
    // float.
    if (std::isnan(value)) return 0.0f;
    constexpr double most = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -most, most));
}

}  // namespace game::ParticleSchedule
