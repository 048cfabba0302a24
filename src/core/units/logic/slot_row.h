// The row of tower slots: first those that the player owns, then the one that can be hired, then those for sale.
#pragma once

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(SlotType, Available, Locked, Rent, Equipped);

// What the slot at that place is while it holds no tower.
constexpr SlotType EmptySlotType(int index, int ownedSlots, int hiredSlots) {
    if (index > ownedSlots) return SlotType::Locked;
    return index < ownedSlots || hiredSlots > 0 ? SlotType::Available : SlotType::Rent;
}

}  // namespace game
