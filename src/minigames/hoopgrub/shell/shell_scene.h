// The scenes of Hoopgrub's shell: what starts when one opens (the TV's back key for its windows, the first window,
// the logo's wait), and the court behind the windows, dressed in what the player has chosen.
#pragma once

#include <string>

#include "engine/rig/rig.h"
#include "engine/widgets/image.h"
#include "minigames/hoopgrub/shell/active_item.h"

namespace game::hoopgrub {

class ShellScene final : public engine::Component {
public:
    std::string startWindow;      // shown once the scene has started; none when empty
    float changeSceneAfter = -1;  // the logo's: seconds before it moves on; never when below 0
    FIELDS(startWindow, changeSceneAfter);

    void Start() override;
};

// The thrower's outfit ("default" is the basic one, festive in the TET season), the ball and the court's backdrop.
class ShellCourt final : public engine::Component {
public:
    Ref<engine::Rig> thrower, ball;
    Ref<engine::Image> backdrop, foreground;
    FIELDS(thrower, ball, backdrop, foreground);

    void OnCreate() override;
    void Start() override;
    void Apply(const ActiveItem& item);
};

std::string OutfitSkin(std::string name);

}  // namespace game::hoopgrub
