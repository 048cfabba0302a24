/*
 * Builds a tower list with the recommended ones in front. The candidates are sorted by role, then
 * each role gives its picks, then the nests in the level call for their counters, and the rest
 * follow in sorted order. A picked tower is erased from the working copy, so it is not listed
 * twice, and erasing keeps the order that the later picks rely on.
 */
#include "core/units/logic/tower_order.h"

#include <algorithm>
#include <tuple>

namespace game {
namespace {

using enum TowerAttackType;

struct Role {
    TowerAttackType type;
    bool picksNewest;  // the one unlocked last
    int strongestPicks;
};

// In the order of the list. Every other role follows, as one group.
constexpr Role kRoles[] = {
    {Range, true, 1}, {Resource, false, 1}, {Tank, true, 1},
    {Melee, true, 2}, {Trap, false, 1},     {ObstacleConsumer, false, 0},
};

float Strength(const TowerCandidate& tower) {
    switch (tower.attackType) {
        case Range:
        case Melee: return tower.damagePoint;
        case Resource: return static_cast<float>(tower.cost);
        // Negated, so the lowest unlock level counts as strongest.
        case ObstacleConsumer: return static_cast<float>(-tower.unlockLevel);
        default: return tower.hp;
    }
}

auto SortKey(const TowerCandidate& tower) {
    // A type that is not in the table gets the index past its end, 6, which puts all such towers
    // in one last group.
    const auto group = std::ranges::find(kRoles, tower.attackType, &Role::type) - kRoles;
    // Negated to sort from high to low; strength matters just between equal skill tree totals.
    return std::tuple(group, -tower.skillTreeTotal, -Strength(tower));
}

// Needs the list sorted by role, so that a type stands in one run. Gives an empty range if there
// is none.
auto Group(std::vector<TowerCandidate>& towers, TowerAttackType type) {
    const auto isOfType = [type](const TowerCandidate& tower) { return tower.attackType == type; };
    const auto first = std::ranges::find_if(towers, isOfType);
    return std::ranges::subrange(first, std::find_if_not(first, towers.end(), isOfType));
}

}  // namespace

void SortByRole(std::vector<TowerCandidate>& towers) {
    std::ranges::stable_sort(towers, {}, SortKey);
}

TowerOrder SortTowerUp(std::vector<TowerCandidate> towers, std::span<const std::string> obstacleCodes) {
    SortByRole(towers);

    TowerOrder order;
    const auto recommend = [&](std::vector<TowerCandidate>::iterator tower) {
        order.codes.push_back(tower->code);
        towers.erase(tower);
    };
    for (const Role& role : kRoles) {
        // Three melee towers with equal skill trees, damage 20, 10 and 5 and unlock levels 2, 1
        // and 3, come out as 5, 20, 10: the newest first, then the two strongest left.
        if (const auto group = Group(towers, role.type); role.picksNewest && !group.empty()) {
            recommend(std::ranges::max_element(group, {}, &TowerCandidate::unlockLevel));
        }
        for (int pick = 0; pick < role.strongestPicks; ++pick) {
            // The group is looked up anew for each pick, because erasing invalidates the
            // iterators.
            if (const auto group = Group(towers, role.type); !group.empty()) recommend(group.begin());
        }
    }
    for (const std::string& obstacle : obstacleCodes) {
        const NestCounter* counter = std::ranges::find(kNestCounters, obstacle, &NestCounter::nestCode);
        if (counter == std::end(kNestCounters)) continue;
        const auto tower = std::ranges::find(towers, counter->towerCode, &TowerCandidate::code);
        // A counter that the player lacks, or that was already picked above, is not found and adds
        // nothing.
        if (tower != towers.end()) recommend(tower);
    }

    order.countRecommendTower = static_cast<int>(order.codes.size());
    for (const TowerCandidate& tower : towers) order.codes.push_back(tower.code);
    return order;
}

}  // namespace game
