// Where something sits inside a larger box: a text in its label, children in their layout.
#pragma once

#include "base/math.h"
#include "base/named_enum.h"

namespace engine {

NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// The share of the spare room that goes to the left of it and below it.
inline base::Vec2 AlignmentFactors(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace engine
