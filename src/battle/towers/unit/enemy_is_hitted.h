// How often a tower has hit one pest, which it knows by the name of its node: every spawn has a new one.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace game {

struct EnemyIsHitted {
    std::string EnemyName;
    int HitCount = 1;

    void IncreaseCountHitted() { ++HitCount; }

    // Counts one more hit on the list's first record of this name. False, adding nothing, when there is none.
    bool IsEnemyAvailableIn(std::vector<EnemyIsHitted>& list) const {
        const auto known = std::ranges::find(list, EnemyName, &EnemyIsHitted::EnemyName);
        if (known == list.end()) return false;
        known->IncreaseCountHitted();
        return true;
    }
};

// Counts a hit, and answers how many came before it.
inline int CountHit(std::vector<EnemyIsHitted>& list, const std::string& enemyName) {
    const EnemyIsHitted hit{enemyName};
    if (hit.IsEnemyAvailableIn(list))
        return std::ranges::find(list, enemyName, &EnemyIsHitted::EnemyName)->HitCount - 1;
    list.push_back(hit);
    return 0;
}

}  // namespace game
