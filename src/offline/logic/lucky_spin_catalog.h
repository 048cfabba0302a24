// The ten slots of the lucky wheel in the offline game, and the draw of a spin.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::LuckySpinCatalog {

struct Entry {
    int Slot = 0;  // its place on the wheel, from 1
    std::string_view CurrencyType;
    int RewardAmount = 0;
    int Chance = 0;  // per cent

    std::string ToString() const;
};

std::span<const Entry> BySlotAsc();
std::span<const Entry> ChanceDesc();  // the likeliest first; equals in slot order
std::vector<Entry> BuildChanceDesc();
int Count();

const Entry& Roll();
// The slot on which a draw from 0 to 1 falls.
const Entry& Pick(float draw);

}  // namespace game::LuckySpinCatalog
