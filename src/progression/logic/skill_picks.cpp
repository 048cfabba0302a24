/*
 * Picks the branch and step to offer from the counts bought so far. The First functions choose as
 * a tree opens, the Next ones after a purchase in boughtIn, and NextIn turns a branch's count into
 * an index.
 */
#include "progression/logic/skill_picks.h"

#include <algorithm>

namespace game {
namespace {

using enum SkillBranch;

constexpr int kPowerUpSteps = 3;

SkillPick NextIn(SkillBranch branch, StepsBought bought, int steps = kPowerUpSteps) {
    // With 3 steps, 1 bought gives index 1, the next step; 3 bought stays at index 2, the last.
    return {branch, std::max(std::min(bought.In(branch), steps - 1), 0)};
}

}  // namespace

SkillPick FirstTowerPick(StepsBought bought, int reach, int steps) {
    if (reach == 0) return {SUPPORT, 0};
    for (const SkillBranch branch : {SUPPORT, DEFENSE, ATTACK}) {
        if (bought.In(branch) < reach) return NextIn(branch, bought, steps);
    }
    // The open steps are all bought: with reach 2 of 5 steps this points at index 2, the first
    // closed one.
    return {SUPPORT, std::min(steps - 1, reach)};
}

SkillPick NextTowerPick(SkillBranch boughtIn, StepsBought bought, int reach, int steps) {
    const int count = bought.In(boughtIn);
    if (count == reach) {
        for (const SkillBranch other : {SUPPORT, DEFENSE, ATTACK}) {
            if (bought.In(other) != count) return NextIn(other, bought, count);
        }
    }
    return NextIn(boughtIn, bought, steps);
}

SkillPick FirstPowerUpPick(StepsBought bought) {
    if (bought.defense <= std::min(bought.attack, bought.support)) return NextIn(DEFENSE, bought);
    return NextIn(bought.support < bought.attack ? SUPPORT : ATTACK, bought);
}

SkillPick NextPowerUpPick(SkillBranch boughtIn, StepsBought bought) {
    // Defence 1 with attack 0 gives attack; once attack is 1 too, defence follows at index 1.
    if (boughtIn == DEFENSE) return NextIn(bought.attack >= bought.defense - 1 ? ATTACK : SUPPORT, bought);

    const SkillBranch twin = boughtIn == ATTACK ? SUPPORT : ATTACK;
    if (bought.In(boughtIn) != kPowerUpSteps) {
        return NextIn(bought.In(boughtIn) == bought.defense ? DEFENSE : boughtIn, bought);
    }
    return NextIn(bought.In(twin) == kPowerUpSteps ? boughtIn : twin, bought);
}

}  // namespace game
