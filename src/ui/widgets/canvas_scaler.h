// Gives the outermost canvas on its node another scale than the usual, at which the whole 1920x1080 always fits.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace game {

class CanvasScaler : public engine::Component {
public:
    FIELDS(match);

    // At 0 the canvas is 1920 wide in any window, at 1 it is 1080 high; in between, a blend. Unset for the usual.
    std::optional<float> match;

    void LateUpdate() override;
};

}  // namespace game
