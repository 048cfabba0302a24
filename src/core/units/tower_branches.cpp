// The skills that are settled before a battle, on the unit configuration's copy of a tower's data.
#include "core/units/tower_branches.h"

#include "base/math.h"
#include "core/player/tower_data.h"
#include "core/units/logic/tower_stat_rules.h"

namespace game {

namespace {

// Skills that more than one branch grants, and that do the same to the tower whichever branch it is.
void GrantPollenOnDeploy(BrekTower& tower) {
    // The switch says that the skill is there, and the count on the next line says how many rows
    // granted it. An attack row and a defence row together leave the count at 2.
    tower.instantSpawnAPollenAfterDeploying = true;
    tower.instantSpawnPollenAfterDeployingValue += 1;
}

// Defence and support rows both come through here, so the percentages are summed: 10 from one
// branch and 15 from the other leave 25, whichever is applied first.
void AddDetonationDamage(BrekTower& tower, float percent) {
    tower.addMoreOnDetonationDamageForDefaultAbility = true;
    tower.addMoreOnDetonationDamageForDefaultAbilityPercent += percent;
}

// Adds up in the same way as the damage helper, but takes the row's plain value and not its
// percentage.
void AddDetonationArea(BrekTower& tower, float value) {
    tower.addDetonationAreaKillAnEnemyForDefaultAbility = true;
    tower.addDetonationAreaKillAnEnemyForDefaultAbilityValue += value;
}

}  // namespace

// Rows are applied one at a time to the tower as the earlier rows left it. Cases that add give the
// same total in any order, while cases that assign keep the number of the last row. The result
// tells the caller whether the row is finished, so a new case has to end in break to reach the
// true at the bottom.
bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeAttackConfig& row) {
    using enum TowerSkillTreeAbilityAttack;
    switch (row.ability) {
        // The percentage is taken from the current damage, so rows compound: 200 with two rows of
        // 10 percent becomes 220 and then 242, not 240.
        case IncreaseAttack: tower.damagePoint += tower.damagePoint * row.percent / 100; break;
        // Shortens what is left after earlier rows: two rows of 20 percent take 10 seconds to 8
        // and then to 6.4.
        case DecreaseRechargeTime: tower.rechargeTime -= tower.rechargeTime * row.percent / 100; break;
        case ProjectileBounceOneMoreEnemy:
            tower.projectileBounceOneMoreEnemy = true;
            // The row's percentage goes through the ricochet rule first, and the result is
            // assigned, so a second such row replaces the first one's number and does not add to
            // it.
            tower.projectileBounceDamagePercent = BrekRicochetDamage::ResolveBouncePercent(row.percent);
            break;
        case Increase1SquareOfAttackRange: tower.attackRange += row.value; break;
        // The base skill and its upgrade feed one sum. The field is a fraction, hence Fraction()
        // here where many other cases add the raw percentage.
        case ReflectDamageToMeleeAttacker:
        case AddReflectDamageToMeleeAttacker: tower.reflectDamageToMeleeAttacker += row.Fraction(); break;
        case AddSquareAoeDamage: tower.attackRangeAoe += row.value; break;
        case InstantSpawnAPollenAfterDeploying: GrantPollenOnDeploy(tower); break;
        case InstantRechargeAfterConsumingAnObstacle:
            // Only the kinds listed in kNestDiets get the instant recharge. For another kind the
            // row is left open and the recharge time untouched, which is why the test comes before
            // the assignment.
            if (!IsNestEater(tower.type)) return false;
            tower.rechargeTime = 0;
            break;
        // Both rows turn the poison on and feed one total, so values of 5 and 3 make 8 per second.
        case EnemyHitWillBePoisonedAndGetXDamagePerSecondFor3SMelee:
        case IncreaseDamageOnPoison:
            tower.isActivePoisonMelee = true;
            tower.poisonPerSecondDamageValue += row.value;
            break;
        case SometimesItBindsANearestEnemyInItsLaneByVinesFor2SInterval10s20s:
            tower.sometimeBlindNearestEnemyInLane = true;
            break;
        case GetHitEnemyReduceArmorFor5S: tower.getHitEnemyReduceArmor = row.value; break;
        case IncreaseAttackSpeed:
            tower.increaseAttackSpeedSelf = true;
            // A shorter interval means faster attacks: 20 percent off 1.5 seconds leaves 1.2. The
            // interval itself is changed here, while the switch above only records that it
            // happened.
            tower.attackInterval -= tower.attackInterval * row.percent / 100;
            break;
        case Add1MoreProjectileOnAttack: tower.addMoreProjectileOnAttack = true; break;
        case IncreaseXRestoreHpForNearbyTowers:
            tower.increaseXRestoreHpForNearbyTowers = true;
            tower.increaseXRestoreHpForNearbyTowersValue = row.value;
            break;
        case IncreaseHealTargetTo8SquaresAroundIt: tower.increaseHealTargetTo8SquaresAroundIt = true; break;
        case IncreaseXArmorForNearbyTowers:
            tower.increaseXArmorForNearbyTowers = true;
            tower.increaseXArmorForNearbyTowersValue = row.value;
            break;
        case IncreaseBuffTargetTo8SquaresAroundIt: tower.increaseBuffTargetTo8SquaresAroundIt = true; break;
        case IncreaseXCriticalForNearbyTowers:
            tower.increaseXCriticalForNearbyTowers = true;
            tower.increaseXCriticalForNearbyTowersValue += row.percent;
            break;
        case IncreaseTheNerfAoeToEnemyOn9Lane:
            tower.increaseNerfAOETo9Squares = true;
            // Assigns the range where Increase1SquareOfAttackRange adds to it, so what an earlier
            // row added is replaced, and what a later row adds counts on top of this value.
            tower.attackRange = row.value;
            break;
        case IncreaseXAttackForNearbyTowers:
            tower.increaseXAttackForNearbyTowers = true;
            tower.increaseXAttackForNearbyTowersValue = row.value;
            break;
        case EnemyHitWillBePoisonedAndGetXDamagePerSecondFor3SRange: tower.isActivePoisonRange = true; break;
        case AddChanceToBlockDame:
            tower.addChanceToBlockDame = true;
            tower.addChanceToBlockDameValue = row.value;
            tower.addChanceToBlockDamePercent += row.percent;
            break;
        case IncreaseChanceToBlockDame:
            tower.addChanceToBlockDame = true;
            // The upgrade adds to the same percentage as the base skill: 10 and then 5 make 15.
            // The blocked amount is left as it is.
            tower.addChanceToBlockDamePercent += row.percent;
            break;
        case IncreaseFlatHeal:
            tower.increaseFlatHealPerAction = true;
            tower.increaseFlatHealPerActionValue += row.value;
            break;
        case IncreasePercentHeal:
            tower.increasePercentHealPerAction = true;
            tower.increasePercentHealPerActionValue += row.percent;
            break;
        case IncreaseFlatDefense:
            tower.increaseFlatDefense = true;
            tower.increaseFlatDefenseValue += row.value;
            break;
        case IncreaseReduceEnemyAttackSpeed:
            tower.increaseReduceEnemyAttackSpeedPercent = true;
            tower.increaseReduceEnemyAttackSpeedPercentValue += row.percent;
            break;
        case IncreasePercentAttackSpeedBuff:
            tower.increasePercentAttackSpeedBuff = true;
            tower.increasePercentAttackSpeedBuffValue += row.percent;
            break;
        case IncreaseDamageDealtReductionDebuff:
            tower.increaseDamageDealtReducionDebuff = true;
            tower.increaseDamageDealtReductionDebuffValue += row.percent;
            break;
        case IncreaseFlatDefenseReduction:
            tower.increaseFlatDefenseReductionDebuff = true;
            tower.increaseFlatDefenseReductionDebuffValue += row.value;
            break;
        case IncreaseMaxHPPercentBuff:
            tower.increaseMaxHPPercentBuff = true;
            tower.increaseMaxHPPercentBuffPercent += row.percent;
            break;
        case IncreaseAttackIncrementBuff:
            tower.increaseAttackIncrementBuff = true;
            tower.increaseAttackIncrementBuffPercent += row.percent;
            break;
        case IncreaseSlowReductionDebuff:
            tower.increaseSlowReductionDebuff = true;
            tower.increaseSlowReductionDebuffPercent += row.percent;
            break;
        // The dodge chance grows by whole points, and each row loses its fraction before the sum:
        // two rows of 7.5 add 14, not 15.
        case AddDodgeChanceForDefaultAbility: tower.percentDodgeAnAttack += base::TruncateToInt(row.percent); break;
        case AddHpRegenForDefaultAbilityBuff:
            tower.addHpRegenForDefaultAbilityBuff = true;
            tower.addHpRegenForDefaultAbilityBuffPercent += row.percent;
            break;
        case AddStackingArmor:
            tower.addStackingArmorDefaultAbility = true;
            tower.addStackingArmorDefaultAbilityValue += base::TruncateToInt(row.value);
            break;
        case AddDamageForDefaultAbility:
            tower.addDamageForDefaultAbility = true;
            tower.addDamageForDefaultAbilityValue += base::TruncateToInt(row.value);
            break;
        // Takes off whole units only: a value of 1.8 shortens the interval by 1, and 0.5 does not
        // change it. Order matters beside IncreaseAttackSpeed: from 5, taking 20 percent and then
        // 1 leaves 3, while 1 and then 20 percent leaves 3.2.
        case ReduceTheTimeInterval: tower.attackInterval -= std::trunc(row.value); break;
        case IncreasePercentToReduce100MSOfEnemy:
            tower.increasePercentToReduce100MSOfEnemy = true;
            tower.increasePercentToReduce100MSOfEnemyPercent += base::TruncateToInt(row.percent);
            break;
        // Reached by None and by the skills that cannot be settled on the configuration's copy.
        // False must be kept for them, since true would mark the row as done with no effect
        // applied.
        default: return false;
    }
    return true;
}

// Works as the attack overload does, on the defence rows. Hit points and defence are raised by
// rounded amounts, while the timing cases scale or replace the current number.
bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeDefenseConfig& row) {
    using enum TowerSkillTreeAbilityDefense;
    switch (row.ability) {
        // The gain is rounded to a whole number with ties going to the even side: 5 percent of 250
        // is 12.5, which adds 12 and gives 262. A later row takes its percentage from 262.
        case IncreaseHp: tower.hp += base::RoundedHalfEven(tower.hp * row.percent / 100); break;
        case IncreaseDefense:
            tower.defensePoint += base::RoundedHalfEven(tower.defensePoint * row.percent / 100);
            break;
        case InstantReadyWhenDeploying: tower.readyInterval = row.value; break;
        case InstantSpawnANectarAfterDying: tower.instantSpawnANectarAfterDying = true; break;
        case IncreaseObstacleConsumingTime: tower.consumingTime += tower.consumingTime * row.percent / 100; break;
        // Replaces the time, while the case above stretches it, so order counts. From 10 with a 50
        // percent row and a value of 1, the result is 1 if this row comes last and 1.5 if it comes
        // first.
        case InstantConsumingAnObstacle: tower.consumingTime = row.value; break;
        case SomeTimesItSpawnANectarInterval10To20S: tower.someTimesItSpawnAPollenInterval10To20S = true; break;
        case Increase2SquaresOfAttackRange:
            tower.increase2SquaresOfAttackRange = true;
            tower.attackRange += row.value;
            break;
        case AddChanceToBlockDame:
            tower.addChanceToBlockDame = true;
            tower.addChanceToBlockDamePercent = row.percent;
            tower.addChanceToBlockDameValue = row.value;
            break;
        case InstantSpawnAPollenAfterDeploying: GrantPollenOnDeploy(tower); break;
        case AddMoreOnDetonationDamageForDefaultAbility: AddDetonationDamage(tower, row.percent); break;
        case AddDetonationAreaKillAnEnemyForDefaultAbility: AddDetonationArea(tower, row.value); break;
        case IncreaseReduceEnemyAttackSpeed:
            tower.increaseReduceEnemyAttackSpeedPercent = true;
            tower.increaseReduceEnemyAttackSpeedPercentValue += row.percent;
            break;
        case AddStackingTimeForDefaultAbility:
            tower.addStackingTimeForDefaultAbility = true;
            tower.addStackingTimeForDefaultAbilityValue += base::TruncateToInt(row.value);
            break;
        default: return false;
    }
    return true;
}

// The support rows settled here change the price or set switches and amounts for later; the
// effects themselves are not played out in this function.
bool ApplyBeforeBattle(BrekTower& tower, const TowerSkillTreeSupportConfig& row) {
    using enum TowerSkillTreeAbilitySupport;
    switch (row.ability) {
        // The discount is rounded, not the final price: a fraction of 0.25 on a cost of 50 is
        // 12.5, rounded to the even 12, which leaves 38.
        case ReduceCost: tower.cost -= base::RoundHalfEven(row.Fraction() * static_cast<float>(tower.cost)); break;
        case IncreaseSpawnPollensWhenUsingPowerUpMedicine:
            tower.increaseSpawnPollensWhenUsingPowerUpMedicine = true;
            tower.increaseSpawnPollensWhenUsingPowerUpMedicinePercent += row.percent;
            break;
        case ConvertAllEnemyItConsumesIntoAPollen:
            tower.convertAllEnemyItConsumesIntoAPollen = true;
            tower.convertAllEnemyItConsumesIntoAPollenPercent = row.percent;
            break;
        case AddHpRegenDodgeAnAttackWhenUsingPowerUpMedicine:
            tower.addHpRegenDodgeAnAttackWhenUsingPowerUpMedicine = true;
            tower.addHpRegenDodgeAnAttackWhenUsingPowerUpMedicinePercent += row.percent;
            break;
        case AddMoreOnDetonationDamageForDefaultAbility: AddDetonationDamage(tower, row.percent); break;
        case AddDetonationAreaKillAnEnemyForDefaultAbility: AddDetonationArea(tower, row.value); break;
        case AddProjectilesMoreWhenUsingMedicineOnIt:
            tower.addProjectilesMoreWhenUsingMedicineOnIt = true;
            tower.addProjectilesMoreWhenUsingMedicineOnItValue += base::TruncateToInt(row.value);
            break;
        case AutoCollectPollen: tower.autoCollectPollen = true; break;
        default: return false;
    }
    return true;
}

bool BrekTower::SyncSkillTreeUnlockState(const std::optional<SkillTreeInfo>& info) {
    // Without saved progress the three branches stay as they were, and false tells the caller that
    // nothing was synchronised.
    if (!info) return false;
    skillTreeAttack.UnlockFirst(info->currentSkillTreeAttack);
    skillTreeDefense.UnlockFirst(info->currentSkillTreeDefense);
    skillTreeSupport.UnlockFirst(info->currentSkillTreeSupport);
    return true;
}

// The lambda takes any row type, and overload resolution picks the ApplyBeforeBattle that fits
// this branch. Its answer goes back to ApplyOpenRows, so it must be returned. The unlock state has
// to be synchronised first, since only open rows are applied.
void BrekTower::ApplyBonusStatsSkillTreeAttack() {
    skillTreeAttack.ApplyOpenRows([this](const auto& row) { return ApplyBeforeBattle(*this, row); });
}

void BrekTower::ApplyBonusStatsSkillTreeDefense() {
    skillTreeDefense.ApplyOpenRows([this](const auto& row) { return ApplyBeforeBattle(*this, row); });
}

void BrekTower::ApplyBonusStatsSkillTreeSupport() {
    skillTreeSupport.ApplyOpenRows([this](const auto& row) { return ApplyBeforeBattle(*this, row); });
}

}  // namespace game
