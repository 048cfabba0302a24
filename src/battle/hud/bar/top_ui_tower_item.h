// A tower's card in the top bar. It is ready, picked or recharging, and dim while the pollen does not reach its cost.
// A card that was dealt is used up instead of recharging.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/units/enemy_wave_list.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class BrekTower;

class TopUITowerItem : public engine::Component {
public:
    FIELDS(levelText, _txtHP, _txtAt, costText, _uiButton, frameLevel, frameBoxLevel, frameAttackType, avatar,
           towerSelectImg, coolDownImg, _levelSprites, _boxLevelSprites, _colorDisable);

    void OnCreate() override;

    // ---- What it shows ----
    void SetData(std::shared_ptr<BrekTower> tower, BrekCoreGamePlay mode);
    const BrekTower* Data() const { return data.get(); }  // null for an empty slot
    void SetBoosterTower(const BrekTower& tower);
    void ActiveItem() { GetNode()->SetActive(true); }
    void DisableItem();
    void ActiveColor() { ShowAffordable(true); }
    void NonActiveColor() { ShowAffordable(false); }
    void DoMoveAnimation(float time);  // a dealt card slides in

    // ---- Picking ----
    engine::Button& UiButton() const;
    bool IsOn() const { return _isOn; }
    void OnDeSelectTower();     // not while a finger carries something
    void ForceDeselectTower();  // this ends a recharge too

    // ---- Using ----
    void StartCoolDownAnimation(const Action& pollenAction);
    bool IsRecharging() const { return _lockBtn; }

private:
    void OnDragTower();  // the press
    void OnPointerUp(Vec2 position);
    bool IsRefusedByTutorial() const;
    void OnSelectTower();
    void TellTutorial() const;
    void DeselectSelectionVisualsForCooldown();
    void EndRecharge();
    void ShowFrames(int tier);
    void ShowAffordable(bool affordable);

    Ref<engine::Label> levelText;
    Ref<engine::Label> _txtHP;
    Ref<engine::Label> _txtAt;
    Ref<engine::Label> costText;
    Ref<engine::Button> _uiButton;
    Ref<engine::Image> frameLevel;
    Ref<engine::Image> frameBoxLevel;
    Ref<engine::Image> frameAttackType;
    Ref<engine::Image> avatar;
    Ref<Node> towerSelectImg;
    Ref<engine::Image> coolDownImg;
    std::vector<std::string> _levelSprites;  // by tier; the first is an empty slot's
    std::vector<std::string> _boxLevelSprites;
    Color _colorDisable{0.45f, 0.45f, 0.45f, 1};

    std::shared_ptr<BrekTower> data;
    BrekCoreGamePlay coreGamePlay = BrekCoreGamePlay::CORE_GAMEPLAY_1;
    bool _lockBtn = false;
    bool _isOn = false;
    bool _isAffordable = true;
    bool _isSecondPress = false;  // on a picked card: lifting the finger there puts it back
};

}  // namespace game
