// The kinds of reward that missions, pots and gift codes pay, and the lines in which screens show them.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(RewardList, CURRENCY_NECTAR, CURRENCY_GENES, CURRENCY_AMBER, CURRENCY_POLLEN, CURRENCY_ENERGY,
           CURRENCY_FLOWER, POWERUP_POPPING_SEED, POWERUP_SOUND_WAVE, POWERUP_ELECTRICAL_SWARM, POWERUP_HEAL,
           POWERUP_FREEZE, POWERUP_WIND, POWERUP_LINKING_CHAIN, POWERUP_LEMON_GRASS, POWERUP_MEDICINE, TOWER_BOOSTER,
           TOWER);

struct RewardListMission {
    RewardList rewardEnum{};
    int amount = 0;
    std::string towerCode;
    FIELDS(rewardEnum, amount, towerCode);
};

struct CurrencyAmounts {
    int flower = 0;
    int nectar = 0;
    int genes = 0;
    int amber = 0;
    int energy = 0;
    FIELDS(flower, nectar, genes, amber, energy);

    // One line for each amount other than 0, in the order of the fields.
    void AppendRewardLines(std::vector<RewardListMission>& lines) const;
};

}  // namespace game
