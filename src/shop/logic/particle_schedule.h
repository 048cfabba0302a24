// The promotion popup's particles (snow, petals, confetti, sparkles, sparks, glints) are computed, not simulated:
// particle number i of a preset at a given age has one pose, drawn from the preset's seed, the index and a channel per
// quantity. The emitter only decides which indices are alive in a frame and asks for their poses.
#pragma once

#include <cstdint>
#include <vector>

#include "shop/logic/motion_curves.h"

namespace game {

// Glint has no movement of its own: the particle stays at its spawn point and only scale, spin and
// alpha change.
enum class ParticlePath : std::int32_t { Fall = 0, Rise = 1, Radial = 2, DropToward = 3, Glint = 4 };
enum class ParticlePickMode : std::int32_t { First = 0, Cycle = 1, Random = 2, Weighted = 3, Pattern = 4 };

// Matches the indices that leave this remainder when divided by modulus; a modulus of 0 or less
// never matches.
struct ParticlePickRule {
    std::int32_t modulus = 0;
    std::int32_t remainder = 0;
    std::int32_t choice = 0;
};

// How a particle chooses among areas, tints or sprites. Only Weighted reads weights, and only
// Pattern reads rules and fallback. Whatever the mode, the choice stays inside the list it
// indexes.
struct ParticlePick {
    ParticlePickMode mode = ParticlePickMode::First;
    // Relative shares that needn't sum to 1; entries beyond the number of choices are ignored, and
    // choices without a weight are never picked.
    std::vector<float> weights;
    std::vector<ParticlePickRule> rules;
    // Used when no rule matches, and clamped to the last choice if too large.
    std::int32_t fallback = 0;

    static ParticlePick First() { return {}; }
    static ParticlePick Cycle() { return {.mode = ParticlePickMode::Cycle}; }
    static ParticlePick Random() { return {.mode = ParticlePickMode::Random}; }
    static ParticlePick Weighted(std::vector<float> weights) {
        return {.mode = ParticlePickMode::Weighted, .weights = std::move(weights)};
    }
    static ParticlePick Pattern(std::int32_t fallback, std::vector<ParticlePickRule> rules) {
        return {.mode = ParticlePickMode::Pattern, .rules = std::move(rules), .fallback = fallback};
    }
};

// A spawn rectangle. Point makes both bounds equal, so every particle starts at that exact spot.
struct ParticleArea {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    static ParticleArea Box(float xMin, float xMax, float yMin, float yMax) { return {xMin, xMax, yMin, yMax}; }
    static ParticleArea Point(float x, float y) { return {x, x, y, y}; }
};

struct ParticleTint {
    float r = 1, g = 1, b = 1, a = 1;
    static ParticleTint Of(float r, float g, float b, float a) { return {r, g, b, a}; }
};

struct ParticlePose {
    bool Alive = false;
    float X = 0, Y = 0, Scale = 0, Rotation = 0, Alpha = 0;
    std::int32_t Sprite = 0;
    std::int32_t Tint = 0;  // -1 when the preset has no tints

    static ParticlePose Of(float x, float y, float scale, float rotation, float alpha, std::int32_t sprite,
                           std::int32_t tint) {
        return {true, x, y, scale, rotation, alpha, sprite, tint};
    }
    // A default pose has Alive false, so a caller must test Alive before using Tint, which is 0
    // here and not -1.
    static constexpr ParticlePose Dead() { return {}; }
};

struct ParticlePreset {
    float interval = 0;  // seconds between stream spawns; 0 or less: no stream
    // Burst particles share the pool with the stream and also set the number of steps for
    // angleEven.
    std::int32_t burstCount = 0;
    // Each particle draws its own lifetime between these; the larger one sizes the pool.
    float lifetimeMin = 1, lifetimeMax = 1;
    float width = 32, height = 32;
    float scaleMin = 1, scaleMax = 1;
    std::vector<ParticleArea> areas;
    ParticlePick areaPick;
    ParticlePath path = ParticlePath::Fall;
    MotionEase moveEase = MotionEase::Linear;
    MotionEase sideEase = MotionEase::InOutSine;
    // The end height of a Fall, reached when moveEase reaches 1, whatever the spawn height.
    float fallToY = 0;
    float swayX = 0;
    // Clamped to 1..MaxSwayLegs. An odd number ends the life at full swing, an even number back at
    // the spawn column.
    std::int32_t swayLegs = 3;
    // Travel over the whole life for Rise, Radial and DropToward; Fall uses fallToY instead.
    float distanceMin = 0, distanceMax = 0;
    float driftMin = 0, driftMax = 0;
    float towardX = 0;
    float angleMin = 0, angleMax = 360;
    bool angleEven = false;
    // Degrees added or taken away at random, on top of even and random angles alike.
    float angleJitter = 0;
    float spinMin = 0, spinMax = 0;
    MotionEase spinEase = MotionEase::Linear;
    // Seconds for the spin to run its ease; at 0 or less it takes the whole life.
    float spinSeconds = 0;
    float peakAlpha = 1;
    // Fade-out is measured back from the particle's own end, so short-lived particles start it
    // sooner.
    float fadeInSeconds = 0, fadeOutSeconds = 0;
    MotionEase fadeEase = MotionEase::Linear;
    float popFrom = 1;
    float popSeconds = 0;
    MotionEase popEase = MotionEase::OutBack;
    // Chooses whether popFrom is a scale in itself or a fraction of the particle's drawn scale.
    bool popFromAbsolute = false;
    float shrinkSeconds = 0;
    MotionEase shrinkEase = MotionEase::InBack;
    std::vector<ParticleTint> tints;
    ParticlePick tintPick;
    std::int32_t spriteCount = 1;
    ParticlePick spritePick;
    // Two presets with the same seed and ranges draw the same values, so give each its own seed if
    // they should look unrelated.
    std::int32_t seed = 0;
};

namespace ParticleSchedule {
constexpr int MaxPoolSize = 1024;
// One below the largest int, so index + 1 still fits.
constexpr int MaxIndex = 2147483646;
constexpr int MaxSwayLegs = 1000;
constexpr double PoolSlack = 1e-9;
constexpr double RadiansPerDegree = MotionCurves::RadiansPerDegree;
// These numbers feed the hash: changing one redraws that quantity for every preset, and two
// quantities sharing a number would rise and fall together. New quantities need unused values.
enum Channel : int {
    ChannelArea = 0,
    ChannelX = 1,
    ChannelY = 2,
    ChannelLifetime = 3,
    ChannelScale = 4,
    ChannelSpin = 5,
    ChannelAngle = 6,
    ChannelJitter = 7,
    ChannelDistance = 8,
    ChannelDrift = 9,
    ChannelSway = 10,
    ChannelTint = 11,
    ChannelSprite = 12,
};

std::uint64_t Mix(std::uint64_t z);
double Random01(std::int32_t seed, std::int32_t index, int channel);
double Range(double min, double max, std::int32_t seed, std::int32_t index, int channel);
// Returns seconds since the stream began; subtract it from the elapsed time to get the age for
// Pose.
double SpawnTime(const ParticlePreset* preset, int index);
double StreamSpawn(double interval, int index);
double Lifetime(const ParticlePreset* preset, int index);
double MaxLifetime(const ParticlePreset& preset);
int StreamPoolSize(const ParticlePreset* preset);
int PoolSize(const ParticlePreset* preset);
// The stream indices [first, end) to show `elapsed` seconds after the stream started.
void StreamWindow(const ParticlePreset* preset, double elapsed, int& first, int& end);
// The age counts from this particle's spawn, not from the stream's start. A negative or non-finite
// age gives a dead pose.
ParticlePose Pose(const ParticlePreset* preset, int index, double age);

int Pick(const ParticlePick& pick, int count, std::int32_t seed, std::int32_t index, int channel);
// Expects u in 0..1; returns 0 when no weight is usable.
int Weighted(const std::vector<float>& weights, int count, double u);
int Pattern(const std::vector<ParticlePickRule>& rules, int fallback, int count, int index);
double Weight(double weight);
int ClampChoice(int choice, int count);
int Mod(int value, int modulus);
float ToFloat(double value);
}  // namespace ParticleSchedule

}  // namespace game
