#include "core/tutorials/logic/text_box_tail.h"

#include <algorithm>

namespace game::TextBoxTail {

// How far the target lies beyond the box across and up or down decides whether the tail stands at a side or at the
// top or bottom: a target well to the left and a little above is pointed at from the left.
Side Facing(const base::Rect& box, std::optional<base::Vec2> target) {
    if (!target) return Side::BottomLeft;
    const bool right = target->x > box.Center().x;
    const float across = std::max({box.min.x - target->x, target->x - box.max.x, 0.f});
    const float upOrDown = std::max({box.min.y - target->y, target->y - box.max.y, 0.f});
    if (upOrDown > across || (upOrDown == across && upOrDown > 0)) {
        if (target->y < box.min.y) return right ? Side::BottomRight : Side::BottomLeft;
        return right ? Side::TopRight : Side::TopLeft;
    }
    return right ? Side::Right : Side::Left;
}

}  // namespace game::TextBoxTail
