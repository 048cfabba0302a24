// The curtain between a mini-game's scenes and at the start of a run: "Show" closes it and then loads the scene it
// was given; "Hide" opens it and then runs the callback and hides the panel. It takes `duration` of game time.
#pragma once

#include "engine/widgets/image.h"
#include "minigames/hub/framework/panel_host.h"

namespace game::minigame {

class PanelTransition final : public MiniGamePanel {
public:
    struct Properties {
        std::string animName;  // "Show" or "Hide"
        std::string sceneName;
        Action callBack;
        float duration = 0.5f;
    };

    Ref<engine::Image> curtain;
    FIELDS(curtain);

    void OnProperties(const std::any& properties) override;
    void OnEnable() override;

private:
    engine::Routine Play();
    Properties _properties;
};

}  // namespace game::minigame
