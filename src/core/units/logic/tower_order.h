// The order of the loadout's tower list: a recommended team for the level, then the rest by role, strongest first.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/units/tower_kind.h"

namespace game {

struct NestCounter {
    std::string_view nestCode;
    std::string_view towerCode;  // the one that eats it
};

inline constexpr NestCounter kNestCounters[] = {
    {"ENEMY_FIRE_ANT_HIVE", "TOWER_PHORID_FLY"},
    {"ENEMY_WEAVER_ANT_NEST", "TOWER_LEAF_CUTTING_ANT"},
    {"ENEMY_WASP_NEST", "TOWER_ARMY_ANT"},
    {"ENEMY_TERMITE_MOUNT", "TOWER_MATABELE_ANT"},
};

struct TowerCandidate {
    std::string code;
    TowerAttackType attackType = TowerAttackType::Melee;
    int unlockLevel = 0;
    int skillTreeTotal = 0;
    float damagePoint = 0;
    float hp = 0;
    int cost = 0;
};

struct TowerOrder {
    std::vector<std::string> codes;
    int countRecommendTower = 0;  // at the head of the list
};

void SortByRole(std::vector<TowerCandidate>& towers);
TowerOrder SortTowerUp(std::vector<TowerCandidate> towers, std::span<const std::string> obstacleCodes);

}  // namespace game
