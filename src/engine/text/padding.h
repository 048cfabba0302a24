// The room kept clear inside a box.
#pragma once

#include "base/json.h"
#include "engine/types.h"

namespace engine {

// In a template: one number, [sides, top and bottom] or [left, top, right, bottom].
struct Padding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

}  // namespace engine

DECLARE_JSON_CODEC(engine::Padding);
