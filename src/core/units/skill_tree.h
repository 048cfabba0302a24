// A tower's skill tree: three branches of rows, each teaching one ability, which the player unlocks in order.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/fields.h"
#include "core/units/tower_abilities.h"

namespace game {

// A tower opens one level of each skill branch every this many of its own levels.
inline constexpr int kTowerLevelsPerSkillLevel = 3;

NAMED_ENUM(SkillTreeType, Attack, Defense, Support);
NAMED_ENUM(TowerSkillTreeLevel, Level1, Level2, Level3, Level4, Level5, Level6);

template <class Ability>
struct TowerSkillRow {
    TowerSkillTreeLevel skillTreeLevel = TowerSkillTreeLevel::Level1;  // its place in the branch, set on loading
    Ability ability = Ability::None;
    bool isUnlocked = false;
    bool isApplied = false;
    float percent = 0;
    float value = 0;
    FIELDS(ability, percent, value);

    // An open row has yet to act, or acts again and again.
    bool IsOpen() const { return isUnlocked && !isApplied; }
    float Fraction() const { return percent / 100; }
};

template <class Ability>
struct TowerSkillBranch {
    using Row = TowerSkillRow<Ability>;

    std::vector<Row> abilities;

    // The first row that teaches it, unlocked or not.
    const Row* Find(Ability ability) const {
        const auto row = std::ranges::find(abilities, ability, &Row::ability);
        return row == abilities.end() ? nullptr : &*row;
    }

    bool IsActive(Ability ability) const {
        return std::ranges::any_of(
            abilities, [ability](const Row& row) { return row.ability == ability && row.isUnlocked && row.isApplied; });
    }

    void UnlockFirst(int count) {
        for (Row& row : abilities) {
            row.isUnlocked = count-- > 0;
            if (!row.isUnlocked) row.isApplied = false;
        }
    }

    // `apply(row)` answers whether the row is done with.
    template <class Apply>
    void ApplyOpenRows(Apply apply) {
        for (Row& row : abilities) {
            if (row.IsOpen()) row.isApplied = apply(row);
        }
    }
};

using TowerSkillTreeAttack = TowerSkillBranch<TowerSkillTreeAbilityAttack>;
using TowerSkillTreeDefense = TowerSkillBranch<TowerSkillTreeAbilityDefense>;
using TowerSkillTreeSupport = TowerSkillBranch<TowerSkillTreeAbilitySupport>;
using TowerSkillTreeAttackConfig = TowerSkillTreeAttack::Row;
using TowerSkillTreeDefenseConfig = TowerSkillTreeDefense::Row;
using TowerSkillTreeSupportConfig = TowerSkillTreeSupport::Row;

// An effect that a tower wears once a branch has reached a level.
struct TowerSkillTreeVFXConfig {
    SkillTreeType type = SkillTreeType::Attack;
    int skillTreeLevel = 1;
    std::string vfxPrefab;  // a PrefabName
    FIELDS(type, skillTreeLevel, vfxPrefab);
};

struct TowerSkillTreeVFX {
    std::vector<TowerSkillTreeVFXConfig> VFXConfigs;
};

}  // namespace game
