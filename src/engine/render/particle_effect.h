// What a file in content/particles/ holds. docs/rigs.md explains the fields.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/rig/curve.h"

namespace engine {

struct ParticleEmitter {
    // The least and the most, from which each particle draws.
    using Range = Vec2;

    std::vector<Picture> pictures;
    int burst = 0;
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool loop = false;
    Range life{1, 1};
    Range speed{};
    Range size{20, 20};
    Range angle{0, 360};
    Vec2 area{};
    float radius = 0;
    float gravity = 0;
    float drag = 0;
    Range rotation{};
    Range spin{};
    bool align = false;
    Curve grow{1};
    Curve fade = Curve::Parse("1, .6:1, 0");
    std::vector<Color> colors;
    std::optional<Color> endColor;
    bool additive = false;
    bool local = false;

    FIELDS(base::As("picture", pictures), burst, rate, duration, delay, loop, life, speed, size, angle, area, radius,
           gravity, drag, rotation, spin, align, grow, fade, colors, endColor, additive, local);

    // How many it has let go in the first `seconds` of playing.
    int EmittedBy(float seconds) const;
};

// Read once a run. Empty, with a reported failure, when the file is missing or faulty.
const std::vector<ParticleEmitter>& ParticleEffectNamed(std::string_view name);

}  // namespace engine
