// The numbers behind a battle's two optional ads: the flying goblin, and the bonus offered at the start.
#pragma once

#include <string>
#include <vector>

#include "core/units/power_up.h"

namespace game {

struct BrekAdsFlyingGoblinReward {
    BrekPowerUp::Type goblinSign = BrekPowerUp::Type::Pollen;
    int rewardAmount = 1;
    std::string icon;
    FIELDS(goblinSign, rewardAmount, icon);
};

struct BrekAdsFlyingGoblinData {
    float intervalTime = 30;  // seconds between flights
    float towerLessTriggerAmount = 5;
    float towerGreaterTriggerAmount = 8;
    int appearRatePollen = 10;   // percent
    int appearRatePowerUps = 5;  // percent
    int speedAnimation = 15;     // seconds to cross the screen
    std::vector<BrekAdsFlyingGoblinReward> rewards;
    FIELDS(intervalTime, towerLessTriggerAmount, towerGreaterTriggerAmount, appearRatePollen, appearRatePowerUps,
           speedAnimation, rewards);

    // The last entry of that sign, or a single pollen.
    BrekAdsFlyingGoblinReward GetFlyingGoblinData(BrekPowerUp::Type type) const {
        for (auto reward = rewards.rbegin(); reward != rewards.rend(); ++reward) {
            if (reward->goblinSign == type) return *reward;
        }
        return {};
    }
    BrekAdsFlyingGoblinReward GetFlyingGoblinPollenData() const {
        return GetFlyingGoblinData(BrekPowerUp::Type::Pollen);
    }
};

// One reward for each of the four modes.
struct BrekAdsRewardBeginGame {
    float FlowerPlusBegin1 = 300;
    float FlowerPlusBegin2 = 1000;
    int TowerPlusBegin = 5;
    int PowerPlusBegin = 5;
    int TimeCountDown = 5;  // seconds that the offer stands
    FIELDS(FlowerPlusBegin1, FlowerPlusBegin2, TowerPlusBegin, PowerPlusBegin, TimeCountDown);
};

}  // namespace game
