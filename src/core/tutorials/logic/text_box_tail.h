// Where the guide's speech box puts its tail: on the side that faces what the lesson points at, leaning towards it,
// and below the box, leaning left, when the lesson points at nothing.
#pragma once

#include <optional>

#include "base/math.h"
#include "base/named_enum.h"

namespace game::TextBoxTail {

NAMED_ENUM(Side, BottomLeft, BottomRight, TopLeft, TopRight, Left, Right);

// Both in the same space, y up. A target level with the box gets a tail at the box's side.
Side Facing(const base::Rect& box, std::optional<base::Vec2> target);

}  // namespace game::TextBoxTail
