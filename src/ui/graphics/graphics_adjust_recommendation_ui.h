// The toast that suggests lower graphics in a slow battle. It pops in with a quality switch, and folds away by itself.
// Its node is inactive in between; the template is "GraphicsToast".
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Toggle;
}

namespace game {

class GraphicsAdjustRecommendationUI : public engine::Component {
public:
    static constexpr float ToggleInteractionHideDelay = 3;  // all its times are real seconds

    FIELDS(_btnOK, _lifeTime, _animationInDuration, _animationOutDuration);

    Event<> Hidden;

    bool Show();  // false when it is up already, or cannot be seen
    void Hide();
    void StartAutoHide() { StartAutoHide(_lifeTime); }
    void StartAutoHide(float delay);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopIn();
    void OnSwitched(bool high);

    Ref<engine::Toggle> _btnOK;  // on is High
    float _lifeTime = 7;
    float _animationInDuration = 0.75f;
    float _animationOutDuration = 0.18f;

    Vec2 _defaultScale{1, 1};
    engine::Tween _animation;
    engine::Job _autoHide;
    double _autoHideEndTime = 0;
    bool _isHiding = false;
    bool _loggedFpsHigh = false;
    bool _loggedFpsLow = false;
};

}  // namespace game
