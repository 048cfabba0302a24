// Tells its owner when a drag on its node begins and ends.
#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace game {

class ScrollbarEndDragDetector : public engine::Component, public engine::DragListener {
public:
    Action onBeginDragAction;
    Action onEndDragAction;

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
};

}  // namespace game
