/*
 * Passes the start and end of a drag on to the owner's actions; one left unset is skipped.
 */
#include "ui/widgets/scrollbar_end_drag_detector.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(ScrollbarEndDragDetector);

void ScrollbarEndDragDetector::OnBeginDrag(const engine::PointerEvent&) {
    if (onBeginDragAction) onBeginDragAction();
}

void ScrollbarEndDragDetector::OnEndDrag(const engine::PointerEvent&) {
    if (onEndDragAction) onEndDragAction();
}

}  // namespace game
