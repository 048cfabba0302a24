// Between battles: which towers the bot takes along, and what it spends its rewards on.
#pragma once

#include <string>
#include <vector>

namespace game {
struct BrekEnemyWaveList;
}

namespace campaign {

using Team = std::vector<std::string>;  // tower codes, the most needed first

// Of the towers owned, as many as there are slots. Where there is no choice, those that the level will use most.
Team ChooseTeam(const game::BrekEnemyWaveList& level);

// Tower levels, skills and slots, at a pace that leaves something for the towers still to come.
void BuyUpgrades(const Team& team, int level);

void RestockPowerUps();

}  // namespace campaign
