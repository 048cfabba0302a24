/*
 * Estimates how well a tower does against a set of foes. FoesOf flattens a level's boss and waves
 * into Foe records, and DamagePerSecond weighs a tower against them, using the attack type and
 * range tests to choose how long it keeps hitting.
 */
#include "campaign/appraisal.h"

#include "battle/core/damage_formulas.h"

namespace campaign {
namespace {

using namespace game;
using Armor = EnemyAttributes::ArmorTypes;

constexpr float kFarRange = 6;
// Of the time that a pest is on the lawn, how much a tower spends hitting it.
constexpr float kShortRangeShare = 0.65f;
constexpr float kMeleeShare = 0.45f;
constexpr float kPestsPerBurst = 1.5f;

// Health is 1 because only proportions count: DamagePerSecond divides health by hits that grow
// with it.
constexpr std::pair<std::string_view, Foe> kBosses[] = {
    {"BossWorm", {1, 4, Armor::Light}},
    {"BossBeetleKing", {1, 8, Armor::Heavy}},
    {"BossScorpionKing", {1, 10, Armor::Medium}},
    {"BossHornetQueen", {1, 10, Armor::Medium}},
};

bool HitsSeveral(const BrekTower& tower) {
    return tower.attributes.damageAffect == TowerAttributes::DamageAffects::AOE || tower.type == TowerKind::Mantis;
}

}  // namespace

Foe Foe::Of(const BrekEnemy& pest) {
    return {pest.hp, static_cast<float>(pest.defensePoint), pest.attributes.armorType};
}

std::vector<Foe> FoesOf(const BrekEnemyWaveList& level) {
    std::vector<Foe> foes;
    for (const auto& [boss, foe] : kBosses) {
        // Its minions wear every kind of armour.
        if (level.IsBossWave() && level.bossWave->boss == boss) foes = {foe, {0.3f, foe.defense, Armor::Pure}};
    }
    for (const EnemyWave& wave : level.enemyWaves) {
        for (const WaveConfig& group : wave.waveConfigs) {
            for (const auto& pest : group.enemies) foes.push_back(Foe::Of(*pest));
        }
    }
    return foes;
}

bool IsAttacker(const BrekTower& tower) {
    return tower.attackType == TowerAttackType::Range || tower.attackType == TowerAttackType::Melee;
}

bool IsWall(const BrekTower& tower) {
    return tower.attackType == TowerAttackType::Tank || tower.attackType == TowerAttackType::Melee;
}

bool ShootsFar(const BrekTower& tower) {
    return tower.attackType == TowerAttackType::Range && tower.attackRange >= kFarRange;
}

// An average weighted by health, so well-armoured foes pull it down. Two foes of 100 health, hurt
// by 20 and by 5 a hit, take 5 + 20 hits: 200 / 25 is 8 a hit, not 12.5. The floor of 1 keeps the
// division finite when armour absorbs everything.
float DamagePerSecond(const BrekTower& tower, std::span<const Foe> foes) {
    if (!IsAttacker(tower) || foes.empty()) return 0;
    float health = 0;
    float hits = 0;
    for (const Foe& foe : foes) {
        const int percent = tower.GetDamagePercentOfEnemyArmorType(foe.armor);
        health += foe.health;
        hits += foe.health / std::max(1.f, BrekUtils::DamageAfterArmor(tower.damagePoint, foe.defense, percent));
    }
    // Tanks have already returned 0, so the wall share goes to melee towers here.
    const float reach = ShootsFar(tower) ? 1 : IsWall(tower) ? kMeleeShare : kShortRangeShare;
    return health / (hits * tower.attackInterval) * reach * (HitsSeveral(tower) ? kPestsPerBurst : 1);
}

}  // namespace campaign
