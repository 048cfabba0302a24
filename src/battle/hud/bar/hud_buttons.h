// The buttons round the battle: pause, double speed, music, sound, and the tab that slides the cards away.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class HudButtons : public engine::Component {
public:
    FIELDS(_btnPause, _btnMusic, _btnSound, _btnX2Speed, _imaMusic, _imaSound, _imaX2Speed, _x2SpeedMark, _btnHidePanel,
           _imageButtonHidePanel, _leftPanel, _positionToHide, _ease);

    void EnableTopUIButton(bool enabled);
    void SetActiveButtonX2SpeedAfterTutorial();
    // The pause stands above the popups, for the lessons: once the battle is over it goes, so that it is not drawn over
    // the results or their shared picture.
    void HidePause();

    void Start() override;

private:
    void SetActiveButtonX2Speed();
    void ShowStates();
    void BtnPause();
    void BtnX2Speed();
    void OnHidePanelEvent();

    Ref<engine::Button> _btnPause;
    Ref<engine::Button> _btnMusic;
    Ref<engine::Button> _btnSound;
    Ref<engine::Button> _btnX2Speed;
    Ref<engine::Image> _imaMusic;
    Ref<engine::Image> _imaSound;
    Ref<engine::Image> _imaX2Speed;
    Ref<Node> _x2SpeedMark;
    Ref<engine::Button> _btnHidePanel;
    Ref<Node> _imageButtonHidePanel;
    Ref<Node> _leftPanel;
    Vec2 _positionToHide{-370, 0};
    engine::Ease _ease = engine::Ease::InSine;

    engine::Tween _slide;
    bool _isClickHidePanel = false;
};

}  // namespace game
