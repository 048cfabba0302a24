// Where every bone of a figure is at one moment. Only drawing and questions about bones need one.
#pragma once

#include <array>
#include <vector>

#include "engine/rig/rig_data.h"

namespace engine {

class RigPose {
public:
    struct Placed {
        base::Transform transform;  // moves the drawing's own points
        float opacity = 1;          // 0 when hidden
    };

    // The figure as drawn, in that skin (or in none).
    void Reset(const RigData& rig, const RigSkin* skin);
    // Moves the share `weight` of the way to the clip's pose after `seconds` of playing.
    void Blend(const RigClip& clip, double seconds, bool loop, float weight);
    // By bone, each carried by its parents.
    const std::vector<Placed>& Place();

private:
    using Channels = std::array<float, static_cast<std::size_t>(Channel::Count)>;

    void Rest(std::vector<Channels>& bones) const;

    const RigData* _rig = nullptr;
    const RigSkin* _skin = nullptr;
    std::vector<Channels> _bones;
    std::vector<Channels> _target;
    std::vector<Placed> _placed;
};

}  // namespace engine
