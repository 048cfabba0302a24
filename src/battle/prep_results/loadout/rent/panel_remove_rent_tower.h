// Asks whether a hired tower should really leave the loadout. Taking one out costs nothing, so no screen asks today.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Container;
class Label;
}  // namespace engine

namespace game {

class BrekTower;
class OwnedTowerComp;

class PanelRemoveRentTower : public engine::Component {
public:
    FIELDS(_tower, _txtTowerDesc, _btnYes, _btnNo, _uIContainer);

    void SetupData(std::shared_ptr<BrekTower> config, Action callBack);  // and shows it
    void OnClickedBtn(bool isYes);

    void OnCreate() override;

private:
    Ref<OwnedTowerComp> _tower;
    Ref<engine::Label> _txtTowerDesc;
    Ref<engine::Button> _btnYes;
    Ref<engine::Button> _btnNo;
    Ref<engine::Container> _uIContainer;
    Action _callBack;
};

}  // namespace game
