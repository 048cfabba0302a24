// A text bubble that fades in when asked and goes again by itself.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace game {

class ToolTipComp : public engine::Component {
public:
    FIELDS(_canvasGroup, _txtToolTip);

    void ShowToolTip(std::string_view textValue);  // an empty text shows the last one again
    void OnAnimation();

    void OnDisable() override { Reset(); }

private:
    void Reset();

    Ref<engine::CanvasGroup> _canvasGroup;
    Ref<engine::Label> _txtToolTip;
};

}  // namespace game
