// What a tower's levels (genes) and skill-tree steps (flower) cost on this device: the one table from which the
// prices are both shown and, in the offline game, charged. Nothing writes it while the game runs; a test may put
// other prices in place before the start.
#pragma once

#include <vector>

namespace game {

struct TowerCostTables {
    // By the level being left: entry i is the price of level i + 1.
    std::vector<int> levelPrices = {0, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
    // By the step of the branch being left.
    std::vector<int> skillTreePrices = {10, 15, 20, 25, 30, 35};
    int predatorSkillTreePrice = 35;  // every step of the predator plant's tree
};

TowerCostTables& TowerCosts();

}  // namespace game
