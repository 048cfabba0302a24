// The player's balances, as most back-end replies and the local store carry them.
#pragma once

#include <string>

#include "base/fields.h"

namespace game {

struct UserProperty {
    int flower = 0;
    int nectar = 0;
    int genes = 0;
    int amber = 0;
    int energy = 0;
    int towerBooster = 0;
    int towerSlots = 0;
    int towerRentSlots = 0;
    std::string nextEnergyTime;  // UTC; empty while energy is full
    bool removeAds = false;
    FIELDS(flower, nectar, genes, amber, energy, towerBooster, towerSlots, towerRentSlots, nextEnergyTime, removeAds);
};

}  // namespace game
