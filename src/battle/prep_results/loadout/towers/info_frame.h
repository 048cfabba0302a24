// The frame around a tower's description. On a phone it shows the first lines, and a tap opens it for scrolling; on a
// tablet there is room for all of it.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class ScrollView;
}  // namespace engine

namespace game {

class InfoFrame : public engine::Component {
public:
    FIELDS(_scroll, _borderButton, _borderPointerImg);

    Event<> onExpanded;

    void ScrollToTop();
    void SetExpanded(bool expanded);
    // For a tower without stats or buttons, whose text has the room to itself.
    void SetAlwaysOpen(bool open);
    // How tall it is closed and open, as the pane has room for.
    void SetHeights(float closed, float open);

    void OnCreate() override;

private:
    void OnScrolled(Vec2 position);
    void OnEndScroll();
    void Settle();
    bool IsFixed() const;
    float Height() const;

    Ref<engine::ScrollView> _scroll;
    Ref<engine::Button> _borderButton;
    Ref<engine::Image> _borderPointerImg;

    bool _isPhone = true;
    bool _isExpanded = false;
    bool _isAlwaysOpen = false;
    bool _hasLeftTop = false;
    float _closedHeight = 220;
    float _openHeight = 370;
    engine::Tween _resize;
};

}  // namespace game
