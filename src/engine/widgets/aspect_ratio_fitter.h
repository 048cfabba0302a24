// Gives its node a shape, at the least size that covers the parent or the most that fits inside it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AspectRatioFitter : public Component {
public:
    FIELDS(aspectRatio, inside);

    float aspectRatio = 0;  // width over height; 0 leaves the node as it is
    bool inside = false;    // fits within the parent instead of covering it

    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace engine
