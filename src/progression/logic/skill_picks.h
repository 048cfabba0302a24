// Which step of a skill tree is put under the player's finger: as the tree opens, and after each purchase.
#pragma once

#include <array>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(SkillBranch, ATTACK, DEFENSE, SUPPORT);
inline constexpr std::array kSkillBranches = {SkillBranch::ATTACK, SkillBranch::DEFENSE, SkillBranch::SUPPORT};

// The tables, the services and the records each number the branches in their own way: never cast between them.
template <class Other>
constexpr Other BranchAs(SkillBranch branch) {
    if (branch == SkillBranch::ATTACK) return Other::ATTACK;
    return branch == SkillBranch::DEFENSE ? Other::DEFENSE : Other::SUPPORT;
}

// One of three things that are given in the order attack, defence, support.
template <class T>
constexpr T OfBranch(SkillBranch branch, T attack, T defense, T support) {
    return branch == SkillBranch::ATTACK ? attack : branch == SkillBranch::DEFENSE ? defense : support;
}

constexpr const char* TextKeyPrefix(SkillBranch branch) {
    return OfBranch(branch, "ATK", "DEF", "SUP");
}

struct StepsBought {
    int attack = 0;
    int defense = 0;
    int support = 0;

    int In(SkillBranch branch) const { return OfBranch(branch, attack, defense, support); }
};

struct SkillPick {
    SkillBranch branch = SkillBranch::ATTACK;
    int index = 0;  // along the branch, from 0

    bool operator==(const SkillPick&) const = default;
};

// A tower's branches have `steps` steps each, of which its level opens the first `reach`.
SkillPick FirstTowerPick(StepsBought bought, int reach, int steps);
SkillPick NextTowerPick(SkillBranch boughtIn, StepsBought bought, int reach, int steps);

SkillPick FirstPowerUpPick(StepsBought bought);
SkillPick NextPowerUpPick(SkillBranch boughtIn, StepsBought bought);

}  // namespace game
