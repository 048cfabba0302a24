// Gives its node a shape, and the least size at which that shape covers the parent.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AspectRatioFitter : public Component {
public:
    FIELDS(aspectRatio);

    float aspectRatio = 0;  // width over height; 0 leaves the node as it is

    void OnEnable() override { Update(); }
    void Update() override;
};

}  // namespace engine
