/*
 * Loads towers and brings their stats to a level and a set of unlocked skill rows. Loading and
 * copying record the present stats as base values; UpdateLevel and RecomputeDisplayStats start
 * again from those, so repeating either does not compound the growth. Damage percentages and the
 * first-hit latch stand apart from that path.
 */
#include "core/units/tower.h"

#include "core/units/logic/attack_passives.h"
#include "core/units/logic/tower_stat_rules.h"
#include "engine/assets/content.h"

namespace game {

namespace {

using Attack = TowerSkillTreeAbilityAttack;
using Defense = TowerSkillTreeAbilityDefense;
using Support = TowerSkillTreeAbilitySupport;

// What a tower's damage type does to each kind of armour, in percent.
struct ArmorPercents {
    // PercentsOf fills these by position, so reordering them would change the whole table.
    int light, medium, heavy, pure;
};

ArmorPercents PercentsOf(TowerAttributes::DamageTypes type) {
    using enum TowerAttributes::DamageTypes;
    switch (type) {
        case Heavy: return {50, 200, 100, 100};
        case Magic: return {100, 50, 200, 100};
        case Pure: return {100, 100, 100, 100};
        default: return {200, 100, 50, 100};
    }
}

// A template because enemies and bosses have separate armour enums. An armour without a case here
// is read as light.
template <class Armor>
int DamagePercent(TowerAttributes::DamageTypes type, Armor armor) {
    const ArmorPercents percents = PercentsOf(type);
    switch (armor) {
        case Armor::Medium: return percents.medium;
        case Armor::Heavy: return percents.heavy;
        case Armor::Pure: return percents.pure;
        default: return percents.light;
    }
}

template <class Ability>
void NumberRows(TowerSkillBranch<Ability>& branch) {
    int level = 0;
    // The level is not among the row's FIELDS; its position in the branch decides it, the first
    // row being Level1.
    for (auto& row : branch.abilities) row.skillTreeLevel = static_cast<TowerSkillTreeLevel>(level++);
}

template <class Ability>
std::vector<float> UnlockedPercents(const TowerSkillBranch<Ability>& branch, Ability ability) {
    std::vector<float> percents;
    for (const auto& row : branch.abilities) {
        // Ignores isApplied, and keeps row order, which matters once increments are rounded.
        if (row.isUnlocked && row.ability == ability) percents.push_back(row.percent);
    }
    return percents;
}

// Rows act in turn on the value left by the one before: a recharge of 20 with two rows of 10
// percent goes to 18, then 16.2.
void ShowAttackRow(BrekTower& tower, const TowerSkillTreeAttackConfig& row) {
    switch (row.ability) {
        case Attack::DecreaseRechargeTime: tower.rechargeTime -= tower.rechargeTime * row.percent / 100; break;
        case Attack::Increase1SquareOfAttackRange: tower.attackRange += row.value; break;
        case Attack::InstantRechargeAfterConsumingAnObstacle:
            if (IsNestEater(tower.type)) tower.rechargeTime = 0;
            break;
        case Attack::IncreaseAttackSpeed: tower.attackInterval -= tower.attackInterval * row.percent / 100; break;
        // This replaces the range, so additions from earlier attack rows are lost while later ones
        // still count.
        case Attack::IncreaseTheNerfAoeToEnemyOn9Lane: tower.attackRange = row.value; break;
        // Takes off whole seconds only: a value of 1.8 removes 1.
        case Attack::ReduceTheTimeInterval: tower.attackInterval -= std::trunc(row.value); break;
        // IncreaseAttack lands here too, as RecomputeDisplayStats folds it into the damage itself.
        default: break;
    }
}

}  // namespace

std::shared_ptr<BrekTower> BrekTower::Load(std::string_view towerCode) {
    auto tower = std::make_shared<BrekTower>(engine::LoadContent<BrekTower>("units", towerCode));
    NumberRows(tower->skillTreeAttack);
    NumberRows(tower->skillTreeDefense);
    NumberRows(tower->skillTreeSupport);
    // The base values are not loaded from content and start at 0, so without this a recompute
    // would wipe the stats.
    tower->CacheBaseValues();
    return tower;
}

std::vector<std::shared_ptr<BrekTower>> BrekTower::LoadAll() {
    std::vector<std::shared_ptr<BrekTower>> towers;
    for (const std::string& stem : engine::ListContent("units")) {
        if (stem.starts_with("TOWER_") || stem == BrekConstant::TOWER_CODE_PREDATOR) towers.push_back(Load(stem));
    }
    return towers;
}

std::shared_ptr<BrekTower> BrekTower::Copy() const {
    auto copy = std::make_shared<BrekTower>(*this);
    // The member-wise copy shares the latch; dropping it keeps the two towers from sharing
    // remembered hits.
    copy->_firstHitSlowLatch.reset();
    // The copy's base is the already raised stats, while its level is kept. Recomputing it would
    // apply level and skills again: 100 hp raised to 104 at level 2 would become 108.16.
    copy->CacheBaseValues();
    return copy;
}

void BrekTower::CacheBaseValues() {
    cachedHP = hp;
    cachedDamagePoint = damagePoint;
    cachedDefense = defensePoint;
    cachedCost = cost;
    cachedRechargeTime = rechargeTime;
    cachedAttackInterval = attackInterval;
    cachedAttackRange = attackRange;
}

void BrekTower::UpdateLevel(int newLevel) {
    // Returning early preserves wounds and bonuses; a real change overwrites hp, defence and
    // damage with level growth alone.
    if (newLevel == level) return;
    level = newLevel;
    skillTreeLevel = GetSkillTreeLevel();
    hp = BrekTowerStatMath::LevelScale(cachedHP, level);
    defensePoint = BrekTowerStatMath::LevelScale(cachedDefense, level);
    damagePoint = BrekTowerStatMath::LevelScale(cachedDamagePoint, level);
}

int BrekTower::GetSkillTreeLevel() const {
    // Integer division: levels 0 to 2 give 0, and level 7 gives 2.
    return level / kTowerLevelsPerSkillLevel;
}

void BrekTower::RecomputeDisplayStats() {
    // These four are changed in place by the rows below, so they must go back to base first.
    cost = cachedCost;
    rechargeTime = cachedRechargeTime;
    attackInterval = cachedAttackInterval;
    attackRange = cachedAttackRange;

    for (const auto& row : skillTreeAttack.abilities) {
        if (row.isUnlocked) ShowAttackRow(*this, row);
    }
    // Runs after the attack rows so that these squares survive an attack row that sets the range
    // outright.
    for (const auto& row : skillTreeDefense.abilities) {
        if (row.isUnlocked && row.ability == Defense::Increase2SquaresOfAttackRange) attackRange += row.value;
    }
    for (const float percent : UnlockedPercents(skillTreeSupport, Support::ReduceCost)) {
        // Each reduction is rounded and works on the reduced cost: 80 with two rows of 10 percent
        // goes to 72, then 65.
        cost -= base::RoundHalfEven(percent / 100 * static_cast<float>(cost));
    }

    // Hp and defence round each skill increment, while damage keeps its fraction: at level 1, 55
    // with 10 percent gives 61 hp but 60.5 damage.
    hp = BrekTowerStatMath::Compute(cachedHP, level, UnlockedPercents(skillTreeDefense, Defense::IncreaseHp), true);
    defensePoint = BrekTowerStatMath::Compute(cachedDefense, level,
                                              UnlockedPercents(skillTreeDefense, Defense::IncreaseDefense), true);
    damagePoint = BrekTowerStatMath::Compute(cachedDamagePoint, level,
                                             UnlockedPercents(skillTreeAttack, Attack::IncreaseAttack), false);
}

int BrekTower::GetDamagePercentOfEnemyArmorType(EnemyAttributes::ArmorTypes armor) const {
    return DamagePercent(attributes.damageType, armor);
}

int BrekTower::GetDamagePercentOfBossArmorType(BossAttributes::ArmorTypes armor) const {
    return DamagePercent(attributes.damageType, armor);
}

BrekFirstHitLatch& BrekTower::FirstHitSlowLatch() {
    // Made on first use, so ResetOnHitLatches has to allow for there being none.
    if (!_firstHitSlowLatch) _firstHitSlowLatch = std::make_shared<BrekFirstHitLatch>();
    return *_firstHitSlowLatch;
}

void BrekTower::ResetOnHitLatches() {
    if (_firstHitSlowLatch) _firstHitSlowLatch->Reset();
}

}  // namespace game
