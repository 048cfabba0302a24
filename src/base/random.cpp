/*
 * Draws repeatable numbers from a 64-bit state, keeps separate generators for rules and cosmetics,
 * and makes ids from system entropy. Each generator advances only by its own draws, so one more or
 * one fewer draw shifts all that follows from the same seed.
 */
#include "base/random.h"

#include <fmt/format.h>

#include <random>

#include "base/global.h"

namespace base {
namespace {

std::uint64_t Entropy() {
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

struct Generators {
    RandomGenerator rules{Entropy()};
    RandomGenerator cosmetic{Entropy()};
};

}  // namespace

// SplitMix64. The standard distributions differ between libraries, so the ranges are ours too.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
    // 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomGenerator::Int(int min, int maxExclusive) {
    // Taken in 64 bits, since the distance between two ints can overflow an int. Int(5, 2) has
    // span -3 and offsets 0 to 2, so it gives 5, 4 or 3.
    const std::int64_t span = static_cast<std::int64_t>(maxExclusive) - min;
    if (span == 0) return min;
    const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Float(float min, float max) {
    return min + (max - min) * Value();
}

RandomGenerator& Random() {
    return Global<Generators>().rules;
}

RandomGenerator& CosmeticRandom() {
    return Global<Generators>().cosmetic;
}

void SeedRandom(std::uint64_t seed) {
    // The inverted seed starts the cosmetic generator from another state, though both follow from
    // one number.
    Global<Generators>() = {RandomGenerator(seed), RandomGenerator(~seed)};
}

std::string NewGuid() {
    const std::uint64_t high = Entropy();
    const std::uint64_t low = Entropy();
    // The literal 4 and the top bits 10 of the fourth group mark a random (version 4) UUID; that
    // group therefore starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffffffffffff);
}

}  // namespace base
