// A kind of pest: its stats, looks and sounds. Pictures, rigs and sounds are given by name.
#pragma once

#include <string>
#include <vector>

#include "core/units/armor_table.h"
#include "core/units/asset.h"
#include "core/units/enemy_kind.h"

namespace game {

NAMED_ENUM(EnemySkillTreeAbilities, None, Attack, Defense, Support);
NAMED_ENUM(EnemySpecialAbilities, None, Attack, Defense, Support);

struct EnemyAttributes {
    // The order matches the numbers 0, 1 and 2 in BrekAttackPassiveTiming, which takes the attack
    // type as a plain int. Reordering these names without those constants would make passives
    // apply at the wrong moment.
    NESTED_ENUM(AttackTypes, None, Melee, Range);
    NESTED_ENUM(DamageTypes, None, Normal, Heavy, Magic, Pure);
    NESTED_ENUM(ArmorTypes, None, Light, Medium, Heavy, Pure);
    NESTED_ENUM(DamageAffects, None, Single, AOE);

    // The defaults are real types and not None, so a pest made in code without attributes is a
    // melee one with normal damage.
    AttackTypes attackType = AttackTypes::Melee;
    DamageTypes damageType = DamageTypes::Normal;
    ArmorTypes armorType = ArmorTypes::Light;
    DamageAffects damageAffect = DamageAffects::Single;
    FIELDS(attackType, damageType, armorType, damageAffect);
};

struct BrekEnemy : ArmorTable {
    std::string enemyName;
    std::string enemyNameUI;
    std::string enemyCode;
    std::string Desc;
    EnemyTypeAnimationEspecial type = EnemyTypeAnimationEspecial::None;

    int cost = 0;
    float hp = 0;
    float damagePoint = 0;
    int defensePoint = 0;
    float maxTimeKeepPollenWhenMagnet = 0;  // seconds
    float attackInterval = 0;               // seconds
    float attackRange = 0;
    float movingSpeed = 0;
    EnemyAttributes attributes;
    std::vector<EnemySkillTreeAbilities> skillTreeAbilities;
    std::vector<EnemySpecialAbilities> specialAbilities;
    bool isRemovingAllBuff = false;
    bool isRemovingAllDebuff = false;

    // A pest can refer to its own type here because Asset stores just a name and a shared pointer,
    // which an incomplete type allows. Reading the data keeps the name alone, and the summoned
    // pest is loaded at first use, so kinds that name each other do not load in a circle.
    Asset<BrekEnemy> enemyForSummon;  // what a nest brings out
    float timeStartSummonEnemy = 0;   // seconds before the first

    float scale = 1;
    float skeletonScale = 1;
    float skeletonOffsetY = 0;
    float healthBarPositionY = 0;
    std::string skeletonDataAsset;  // the front rig
    std::string backSkeletonDataAsset;
    base::Color mainMaterialHitEffect;  // what each rig flashes when hit
    base::Color backMaterialHitEffect;

    std::string sfxAttack;
    std::string sfxGetHitRangeAttack;
    std::string sfxGetHitMeleeAttack;
    std::string sfxDead;

    // "timeStartSummon" is the field's older name.
    FIELDS(enemyName, enemyNameUI, enemyCode, Desc, type, cost, hp, damagePoint, defensePoint,
           maxTimeKeepPollenWhenMagnet, attackInterval, attackRange, movingSpeed, attributes, skillTreeAbilities,
           specialAbilities, isRemovingAllBuff, isRemovingAllDebuff, enemyForSummon, timeStartSummonEnemy,
           base::As("timeStartSummon", timeStartSummonEnemy), scale, skeletonScale, skeletonOffsetY, healthBarPositionY,
           skeletonDataAsset, backSkeletonDataAsset, mainMaterialHitEffect, backMaterialHitEffect, sfxAttack,
           sfxGetHitRangeAttack, sfxGetHitMeleeAttack, sfxDead);

    // The armour is the tower's. A Magic pest takes the row 100, 100, 50, 200, 100, so medium
    // armour gives 50 and heavy gives 200. A damage type of None falls through to the Normal row,
    // where light armour gives 200.
    int GetDamagePercentOfArmorType(Armor armor) const { return PercentOf(attributes.damageType, armor); }
};

}  // namespace game
