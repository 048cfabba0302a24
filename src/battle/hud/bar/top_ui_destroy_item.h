// The removal tool's button. It is ready, picked or recharging, and locked while a tutorial runs.
#pragma once

#include "core/units/power_up.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class TopUIDestroyItem : public engine::Component {
public:
    FIELDS(button, selectImg, coolDownImg, data);

    BrekDestroyTower data;

    static bool TutorialRunning();
    bool IsOn() const { return selectImg->IsActiveSelf(); }
    void OnSelectDestroyTower();
    void OnDeSelectDestroyTower();
    void StartCoolDownAnimation(const Action& action);

    void OnCreate() override;
    void Update() override;

private:
    void OnPress();

    Ref<engine::Button> button;
    Ref<Node> selectImg;
    Ref<engine::Image> coolDownImg;
    bool _coolingDown = false;
    bool _isSecondPress = false;
};

}  // namespace game
