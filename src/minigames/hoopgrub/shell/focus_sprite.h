// The mark a control of Hoopgrub's screens wears while the TV remote's focus is on it: a glowing frame around a tile
// or a button. Off a TV there is no focus to show, and the mark stays hidden.
#pragma once

#include "engine/scene/component.h"

namespace game::hoopgrub {

class FocusSprite final : public engine::Component {
public:
    Ref<Node> mark;
    FIELDS(mark);

    void OnCreate() override;
};

}  // namespace game::hoopgrub
