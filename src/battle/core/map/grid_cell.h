// A cell of the garden: its column, from the predator plants outwards, and its lane. It is centred on world (x, y).
#pragma once

#include <compare>

#include "base/math.h"

namespace game {

struct GridCell {
    int x = 0;
    int y = 0;

    // Halves go to the even neighbour.
    static GridCell Of(base::Vec2 point) { return {base::RoundHalfEven(point.x), base::RoundHalfEven(point.y)}; }

    base::Vec2 Center() const { return {x, y}; }
    GridCell operator+(GridCell step) const { return {x + step.x, y + step.y}; }
    auto operator<=>(const GridCell&) const = default;
};

inline constexpr GridCell kNeighbourSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace game
