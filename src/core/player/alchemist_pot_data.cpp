/*
 * Counts and opens pots by statusEnum alone; the status text is neither read nor changed.
 */
#include "core/player/alchemist_pot_data.h"

#include <algorithm>

namespace game {

int BrekAlchemistPotData::GetNumberAlchemistSlotUnblocked() const {
    const auto isOpen = [](const Pot& pot) { return pot.statusEnum != AlchemistStatusPot::BLOCKED; };
    return static_cast<int>(std::count_if(pots.begin(), pots.end(), isOpen));
}

void BrekAlchemistPotData::UpdateAlchemistSlot(int value) {
    for (Pot& pot : pots) {
        // With value 2 and three blocked pots, the first two open; zero or less opens none.
        if (value < 1) return;
        if (pot.statusEnum != AlchemistStatusPot::BLOCKED) continue;
        pot.statusEnum = AlchemistStatusPot::UNBLOCKED;
        --value;
    }
}

}  // namespace game
