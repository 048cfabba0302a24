// A choice between entries with weights: each is drawn with the chance of its weight over the sum of all, from one
// draw of the given source. The bosses, the mini-games' beetles and their spawn patterns choose this way.
#pragma once

#include <cstddef>
#include <optional>
#include <ranges>

#include "base/random.h"

namespace base {

// The index drawn; none for an empty list. With every weight 0 the last entry is drawn.
template <std::ranges::sized_range List, class WeightOf>
std::optional<size_t> PickWeightedIndex(const List& list, WeightOf weightOf, RandomGenerator& random = Random()) {
    if (std::ranges::empty(list)) return std::nullopt;
    float total = 0;
    for (const auto& entry : list) total += weightOf(entry);
    float draw = random.Value() * total;
    size_t index = 0;
    for (const auto& entry : list) {
        draw -= weightOf(entry);
        if (draw < 0) return index;
        ++index;
    }
    return std::ranges::size(list) - 1;
}

}  // namespace base
