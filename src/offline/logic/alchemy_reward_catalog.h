// What an alchemist's pot may brew.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game::AlchemyRewardCatalog {

inline constexpr std::string_view Genes = "CURRENCY_GENES";
inline constexpr std::string_view AnyPowerup = "POWERUP";  // stands for one of the player's own
inline constexpr std::string_view TowerBooster = "TOWER_BOOSTER";

struct Entry {
    std::string_view PropertyName;
    int Chance = 0;  // a weight
    int MinAmount = 0;
    int MaxAmount = 0;

    std::string ToString() const;
};

std::span<const Entry> GetActiveEntries();
int Count();
const Entry* Get(std::string_view propertyName);  // null when there is none
int GetAmount(std::string_view propertyName);     // -1 then

// The entry on which a draw from 0 to 1 falls.
const Entry& Pick(float draw, bool withPowerups);

}  // namespace game::AlchemyRewardCatalog
