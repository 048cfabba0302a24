/*
 * Holds the wheel's fixed slots and picks one by adding up chances, from the likeliest down, until
 * they reach the draw. Roll feeds a random value to Pick, which walks the sorted copy rather than
 * the wheel order.
 */
#include "offline/logic/lucky_spin_catalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/math.h"
#include "base/random.h"

namespace game::LuckySpinCatalog {
namespace {

// Slot, currency, amount, chance.
constexpr Entry kSlots[] = {
    {1, "FLOWER", 30, 2}, {2, "NECTAR", 200, 25}, {3, "GENES", 10, 15}, {4, "AMBER", 1, 15}, {5, "ENERGY", 3, 15},
    {6, "FLOWER", 15, 5}, {7, "NECTAR", 600, 8},  {8, "GENES", 40, 5},  {9, "AMBER", 3, 5},  {10, "ENERGY", 10, 5},
};

}  // namespace

std::string Entry::ToString() const {
    return fmt::format("LuckySpinCatalog.Entry(Slot={}, Chance={}, {} x{})", Slot, Chance, CurrencyType, RewardAmount);
}

std::span<const Entry> BySlotAsc() {
    return kSlots;
}

std::span<const Entry> ChanceDesc() {
    // Sorted once, on the first call; being static, it keeps the returned span and the entries
    // from Pick valid.
    static const std::vector<Entry> slots = BuildChanceDesc();
    return slots;
}

std::vector<Entry> BuildChanceDesc() {
    std::vector<Entry> slots(std::begin(kSlots), std::end(kSlots));
    std::ranges::stable_sort(slots, std::greater(), &Entry::Chance);
    return slots;
}

int Count() {
    return std::size(kSlots);
}

const Entry& Roll() {
    return Pick(base::Random().Value());
}

// The back end draws in tenths of a per cent, and so do we.
const Entry& Pick(float draw) {
    // A draw of 0.4 gives 40.0; slot 2 brings the sum to 25 and slot 3 to 40, so slot 3 wins.
    const float percent = static_cast<float>(base::RoundHalfEven(draw * 100.0f * 10.0f)) / 10.0f;
    double chanceSoFar = 0;
    for (const Entry& slot : ChanceDesc()) {
        chanceSoFar += slot.Chance;
        if (chanceSoFar >= percent) return slot;
    }
    // The chances sum to 100, so a draw from 0 to 1 is settled in the loop.
    return ChanceDesc().front();
}

}  // namespace game::LuckySpinCatalog
