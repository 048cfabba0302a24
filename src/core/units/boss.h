// What all bosses' data has in common: stats, sounds, and the weighted choices of what to do next.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "core/units/armor_table.h"

namespace game {

NAMED_ENUM(BossState, None, Appear, Idle, Move, Summon, Attack, Disable, Defend, Special, Die, CC, CCWithBreak,
           BreakFromCC, ReturnToAppearPos, Action);
NAMED_ENUM(BossAbilities, Attack, Defense, Support);

struct BossAttributes {
    NESTED_ENUM(AttackTypes, Melee, Range);
    NESTED_ENUM(TargetableUnits, Ground, Air, Both);
    // The pests' list begins with None and this one does not, so a number taken from one enum must
    // not be cast to the other.
    NESTED_ENUM(DamageTypes, Normal, Heavy, Magic, Pure);
    NESTED_ENUM(ArmorTypes, Light, Medium, Heavy, Pure);
    NESTED_ENUM(DamageAffects, Single, AOE);
    NESTED_ENUM(MovingBase, Ground, Air);

    // The empty braces set these to the value zero; without them a boss made in code would hold
    // indeterminate values.
    AttackTypes attackType{};
    TargetableUnits targetableUnit{};
    DamageTypes damageType{};
    ArmorTypes armorType{};
    DamageAffects damageAffect{};
    MovingBase movingBase{};
    FIELDS(attackType, targetableUnit, damageType, armorType, damageAffect, movingBase);
};

struct BossSkillTree {
    int level = 0;
    int cost = 0;
    FIELDS(level, cost);
};

struct WeightedChoice {
    BossState State = BossState::None;
    float Weight = 0;
    FIELDS(State, Weight);
};

// As both ends count, the pools 0 to 50 and 50 to 100 both apply at exactly 50 percent.
struct Decision {
    base::Vec2 AvailableHealthPool{};  // the lowest and highest health at which it applies, percent, both included
    base::Vec2 IntervalRange{};        // the shortest and longest wait between two choices, seconds
    std::vector<WeightedChoice> Choices;
    FIELDS(AvailableHealthPool, IntervalRange, Choices);
};

// Meant as a base: the virtual destructor lets a derived boss be deleted through a BrekBoss
// pointer. Copying through this type keeps only the part declared here. Since the copy operations
// are declared, no move operations are generated, and std::move on a boss still copies its strings
// and vectors.
struct BrekBoss : ArmorTable {
    BrekBoss() = default;
    BrekBoss(const BrekBoss&) = default;
    BrekBoss& operator=(const BrekBoss&) = default;
    virtual ~BrekBoss() = default;

    float hp = 0;
    float rangeToMove = 0;  // of one step
    float timeToMove = 0;
    float timeSpawnEachEnemy = 5;  // seconds
    int attackPoint = 0;
    int defensePoint = 0;
    BossAttributes attributes;
    BossSkillTree skillTree;
    BossAbilities abilities = BossAbilities::Defense;
    std::vector<Decision> Decisions;

    std::string hitEffect;  // templates
    std::string projectile;

    std::string sfxAttack;
    std::string sfxSummonMinions;
    std::string sfxSpitSilkDisableTower;
    std::string sfxSpitSilkCreateShield;
    std::string sfxMultiAttack;
    std::string sfxDead;
    std::string sfxGetHitRangeAttack;
    std::string sfxGetHitMeleeAttack;

    FIELDS(hp, rangeToMove, timeToMove, timeSpawnEachEnemy, attackPoint, defensePoint, attributes, skillTree, abilities,
           Decisions, hitEffect, projectile, sfxAttack, sfxSummonMinions, sfxSpitSilkDisableTower,
           sfxSpitSilkCreateShield, sfxMultiAttack, sfxDead, sfxGetHitRangeAttack, sfxGetHitMeleeAttack);

    // The armour is the tower's, not the boss's own armorType, and defensePoint plays no part. A
    // Heavy boss takes the row 50, 50, 200, 100, 100, so light armour gives 50, half the damage,
    // and medium gives 200, double.
    int GetDamagePercentOfArmorType(Armor armor) const { return PercentOf(attributes.damageType, armor); }
};

}  // namespace game
