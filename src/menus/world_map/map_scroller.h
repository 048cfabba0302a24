// The window onto the world map. It fits the map to the screen, brings a level into it, and offers a way back while
// that level is out of sight.
#pragma once

#include "base/fields.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "menus/logic/map_focus.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class ZoomAndShrink;

class MapScroller : public engine::Component {
public:
    static constexpr float SelectLevelZoomScaleMultiplier = 1.3f;
    static constexpr float GoToCurrentLevelScrollDuration = 0.4f;
    static constexpr float ZoomEpsilon = 0.001f;
    static constexpr float GoToBtnSlideDuration = 0.3f;
    static constexpr float GoToBtnHiddenMargin = 100;
    static constexpr float GoToBtnVisibilityMargin = 120;

    FIELDS(_scroll, zoomAndShrink, _btnGoToCurrentLevel);

    static MapScrollDeviceType ToMapScrollDeviceType(int deviceType);

    void FitToScreen();
    void JumpTo(Node& level);
    void GlideTo(Node& level);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Node& Content() const;
    void Jump();
    float HorizontalTarget() const;
    std::optional<float> VerticalTarget() const;  // only while zoomed in
    void OnScrolled();
    Vec2 GoToButtonPosition(bool shown) const;

    Ref<engine::ScrollView> _scroll;
    Ref<ZoomAndShrink> zoomAndShrink;
    Ref<engine::Button> _btnGoToCurrentLevel;

    Ref<Node> _focus;
    Vec2 _goToBtnRestingPos{};
    bool _isGoToBtnShown = false;
    engine::Tween _goToCurrentLevelTween;
    engine::Tween _goToBtnSlideTween;
};

}  // namespace game
