// Moving the focus between controls with the arrow keys, a pad or a TV remote: a control with a Navigation names the
// control that each direction leads to (none stays put), and Submit presses the focused button or taps the focused
// toggle. Only a focused control that has a Navigation moves the focus, so a text field keeps its arrow keys.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Selectable;

class Navigation final : public Component {
public:
    Ref<Selectable> up, down, left, right;
    FIELDS(up, down, left, right);

    void Set(Selectable* newUp, Selectable* newDown, Selectable* newRight, Selectable* newLeft) {
        up = newUp;
        down = newDown;
        right = newRight;
        left = newLeft;
    }
};

}  // namespace engine
