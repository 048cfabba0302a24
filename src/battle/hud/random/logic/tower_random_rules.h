// The two small rules of drawing a random tower.
#pragma once

#include <algorithm>

namespace game {

struct TowerRandomUniformPicker {
    static constexpr int NoSelection = -1;

    // `unitRoll` runs from 0 to 1, both included.
    static constexpr int SelectIndex(int count, float unitRoll) {
        if (count < 1) return NoSelection;
        if (!(unitRoll > 0)) return 0;
        return std::min(static_cast<int>(static_cast<float>(count) * std::min(unitRoll, 1.0f)), count - 1);
    }
};

struct TowerRandomRerollPolicy {
    static constexpr int MaxRerollAttempts = 32;

    static constexpr bool CanReroll(int attempt) { return attempt >= 0 && attempt < MaxRerollAttempts; }
};

}  // namespace game
