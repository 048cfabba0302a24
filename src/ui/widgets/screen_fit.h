// Scales the outermost canvas on its node down where the screen is too narrow or too low for what it shows: a popup
// laid out for the landscape screen comes whole over a portrait view, its art that stands out past its edges too, and
// keeps its layout, only smaller. Where all of it fits, as on any landscape screen, its scale stays 1.
#pragma once

#include "engine/scene/component.h"

namespace game {

class ScreenFit : public engine::Component {
public:
    FIELDS(content, margin);

    Ref<Node> content;  // what must show whole: all that is drawn under it, clipped where a mask clips it
    float margin = 16;  // kept clear at each edge of the screen, in the units of the screen

    void LateUpdate() override;
};

}  // namespace game
