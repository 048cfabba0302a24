// Whether a spotlight has a tower to show: its indices are places in the order the towers were placed.
#pragma once

#include <algorithm>
#include <vector>

namespace game::TutorialSpotlightCheck {

// True for no indices at all, which ask for no tower.
inline bool AnyIndexHasTower(const std::vector<int>& towerSlotIndices, int placed) {
    if (towerSlotIndices.empty()) return true;
    if (placed <= 0) return false;
    return std::ranges::any_of(towerSlotIndices, [placed](int index) { return index >= 0 && index < placed; });
}

}  // namespace game::TutorialSpotlightCheck
