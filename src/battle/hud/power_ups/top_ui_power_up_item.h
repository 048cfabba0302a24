// A power-up's button on the top bar: it is picked, shows the uses that are left, recharges, and takes each use from
// the player's stock. The templates are PowerUpButton and, for the mode that deals power-ups, PowerUpButtonGranted.
#pragma once

#include <memory>
#include <string_view>

#include "core/units/power_up.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace game {

enum class BrekCoreGamePlay;

class TopUIPowerUpItem : public engine::Component {
public:
    NESTED_ENUM(Type, Normal, CORE_GAMEPLAY_4);  // the second is dealt during a level, and counts no uses

    FIELDS(_type, _content, _button, _uiButton, _avatar, _selectImg, _coolDownImg, _txtNumberOfUse,
           _infinityImageTutorial);

    // ---- What it holds ----
    void SetPowerUpData(const BrekPowerUp& brekPowerUp, BrekCoreGamePlay coreGamePlay, bool isDestroyUI);
    const std::shared_ptr<BrekPowerUp>& Data() const { return _data; }  // its own copy; null before the set-up
    void SetAvatar(std::string_view picture);
    void UpdateNumberOfUse(int number);         // sets
    void UpdatePowerUpNumberOfUse(int number);  // adds

    // ---- Picking ----
    engine::Button& UiButton() const;  // takes the presses
    bool IsOn() const { return _isOn; }
    bool IsRecharging() const { return _isRecharging; }
    void OnDeSelectPowerUp();  // not while a finger carries something
    void ForceDeselectPowerUp();

    // ---- Using ----
    // The use taken from the player's stock, before it does anything in the garden: false when the stock refused it
    // (the disk full), and then the card keeps its count, is let go and does not recharge.
    [[nodiscard]] bool TakeUse();
    void StartCoolDownAnimation(const Action& pollenAction);  // once the use is taken
    void OnRemindUsePowerUp();
    void DoMoveAnimation(float time);  // a dealt button flies in

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnClickedButton();
    void OnPointerUp();
    void OnToggled(bool on);
    void OnSelectPowerUp();
    bool HasUses() const;
    bool IsFreeUse() const;
    void Recharge();
    void ShowRecharging(bool recharging);
    bool CountsTheUse() const;
    bool ReportUse() const;
    void ShowNumberOfUse();

    Type _type = Type::Normal;
    Ref<Node> _content;
    Ref<engine::Toggle> _button;  // takes no touches; its group lets go of the other buttons
    Ref<engine::Button> _uiButton;
    Ref<engine::Image> _avatar;
    Ref<Node> _selectImg;
    Ref<engine::Image> _coolDownImg;
    Ref<engine::Label> _txtNumberOfUse;
    Ref<Node> _infinityImageTutorial;

    std::shared_ptr<BrekPowerUp> _data;
    bool _isDestroyUI = false;  // it goes with its one use
    bool _isOn = false;
    bool _isRecharging = false;
    bool _isPressTaken = false;  // a refused press must leave whatever else is picked alone
    bool _pointerOver = false;
    bool _blockRemind = false;
};

}  // namespace game
