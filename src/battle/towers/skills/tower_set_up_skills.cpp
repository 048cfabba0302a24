// The skills that take hold when a tower is set up for the battle, on its own copy of the data. A row that was
// settled before the battle is skipped; one that should have been, and was not, is settled here in the same way.
#include "battle/towers/skills/tower_set_up_skills.h"

#include "base/log.h"
#include "base/math.h"
#include "base/progress_log.h"
#include "core/units/logic/tower_stat_rules.h"

namespace game {

// Copies one row into the tower's fields. True means done; false keeps the row open for
// RollAttackRow, which needs the row itself at each roll. Some fields take row.percent as it is
// and others row.Fraction(), a share of one, so whoever reads a field must know which it holds.
bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeAttackConfig& row) {
    using enum TowerSkillTreeAbilityAttack;
    switch (row.ability) {
        case IncreaseAttack:
        case DecreaseRechargeTime:
        case ProjectileBounceOneMoreEnemy:
        case Increase1SquareOfAttackRange:
        case ReflectDamageToMeleeAttacker:
        case AddSquareAoeDamage:
        case InstantSpawnAPollenAfterDeploying:
        case InstantRechargeAfterConsumingAnObstacle:
        case EnemyHitWillBePoisonedAndGetXDamagePerSecondFor3SMelee:
        case IncreaseDamageOnPoison:
        case SometimesItBindsANearestEnemyInItsLaneByVinesFor2SInterval10s20s:
        case GetHitEnemyReduceArmorFor5S:
        case IncreaseAttackSpeed:
        case Add1MoreProjectileOnAttack:
        case IncreaseXRestoreHpForNearbyTowers:
        case IncreaseXArmorForNearbyTowers:
        case IncreaseXCriticalForNearbyTowers:
        case AddReflectDamageToMeleeAttacker:
        case IncreaseXAttackForNearbyTowers:
        case EnemyHitWillBePoisonedAndGetXDamagePerSecondFor3SRange: return ApplyBeforeBattle(tower, row);
        case IncreaseDamageSelfAnd4TowerNextTo:
            tower.increaseDamageSelfAnd4TowerNextTo = true;
            tower.increaseDamageSelfAnd4TowerNextToValue = row.percent;
            break;
        case IncreaseAttackSpeedOnEveryHitOnTheSameEnemy:
            // The flag alone does nothing to the interval; RollAttackRow shortens it when the
            // enemy changes, with the percent read from the row, so the row must stay open.
            tower.increaseAttackSpeedOnEveryHitOnTheSameEnemy = true;
            return false;
        case IncreaseDamageOnEveryHitOnTheSameEnemy:
            tower.increaseDamageOnEveryHitOnTheSameEnemy = true;
            tower.increaseDamageOnEveryHitOnTheSameEnemyPercent = row.percent;
            break;
        case IncreaseAttackSpeedSelf4Towers:
            tower.increaseAttackSpeedSelf4Towers = true;
            tower.increaseAttackSpeedSelf4TowersToValue = row.percent;
            break;
        case EnemyTakeMoreDamageDuringStunDuration:
            tower.enemyTakeMoreDamageDuringStunDuration = true;
            // Added, so several rows sum up: 0.2 here and 0.1 from IncreaseDamageOnStun make 0.3.
            tower.enemyTakeMoreDamageDuringStunDurationPercent += row.Fraction();
            break;
        case IncreaseDamageOnStun: tower.enemyTakeMoreDamageDuringStunDurationPercent += row.Fraction(); break;
        case DealPoisonDamagePerSecondSameEnemyEveryHit:
            tower.dealPoisonDamagePerSecondSameEnemyEveryHitValue = row.value;
            break;
        // Only the length of the slow is settled. Whether it happens is rolled by RollAttackRow on
        // the open row.
        case AddChanceToSlowEnemyWhenAttacking: tower.addChanceToSlowWhenAttackingTimeValue = row.value; return false;
        case AddChanceToStunEnemyForXSWhenAttacking:
            tower.addChanceToStunEnemyForXSWhenAttackingTimeValue = row.value;
            return false;
        case AddHpPerSecond:
            tower.addXHpRegenPerSecond = true;
            // Takes a share of hp as it stands at this row, rounded with halves to the even
            // number: 0.25 of 10 hp is 2.5 and gives 2, of 14 hp 3.5 and gives 4. It adds to the
            // same field as the flat amount from the defence tree.
            tower.addHpPerSecond += static_cast<float>(base::RoundHalfEven(row.Fraction() * tower.hp));
            break;
        case AddCleverAttackOnHit: tower.cleverAttackOnHit = true; break;
        case IncreaseChancceToStunEnemyForDefaultAbility:
            // Sums, while the two piercing rows below assign, so there the last row wins.
            tower.increaseChanceToStunEnemyOnHitPercent += row.percent;
            break;
        case IncreaseChanceToPiercingProjectile: tower.increaseChanceToPiercingProjectilePercent = row.percent; break;
        case AddChanceToPiercingAllEnemyInLane: tower.addChanceToPiercingAllEnemyInLanePercent = row.percent; break;
        case IncreaseHealTargetTo8SquaresAroundIt:
        case IncreaseMsSlowFromEnemy:
        case IncreaseTheNerfAoeToEnemiesOnLane:
        case IncreaseBuffTargetTo8SquaresAroundIt:
        case IncreaseHealReviveTargetTo8SquaresAroundIt:
        case IncreaseXArmorReduceFromEnemy:
        case IncreaseTheNerfAoeToEnemyOn9Lane: return false;
        // The message does not mean the row is lost. AddChanceToDealAoeAttack, for one, ends up
        // here and stays open, and RollAttackRow rolls it later.
        default: base::LogError("Not apply Bonus Stats attack skill tree"); return false;
    }
    return true;
}

bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeDefenseConfig& row) {
    using enum TowerSkillTreeAbilityDefense;
    switch (row.ability) {
        case IncreaseHp:
        case IncreaseDefense:
        case InstantReadyWhenDeploying:
        case InstantSpawnANectarAfterDying:
        case IncreaseObstacleConsumingTime:
        case InstantConsumingAnObstacle:
        case SomeTimesItSpawnANectarInterval10To20S:
        case Increase2SquaresOfAttackRange: return ApplyBeforeBattle(tower, row);
        case IncreaseDefenseSelfAnd4TowerNextTo:
            tower.increaseDefenseSelfAnd4TowerNextTo = true;
            tower.increaseDefenseSelfAnd4TowerNextToValue = row.percent;
            break;
        case ReduceAttackSpeedOfTheHitEnemy1S:
            // Despite their names, the two fields form one slow for pests and bosses alike, put
            // together by SlowAttacks. Both are plain assignments, so applying the open row again
            // changes nothing.
            tower.reduceAttackSpeedOfTheBoss1SPercent = row.percent;
            tower.reduceAttackSpeedOfTheHitEnemy1SDuration = row.value;
            return false;
        case FirstHitEnemyWillSlowMovingSpeed50Percent:
            tower.firstHitEnemyWillSlowMovingSpeedPercent = row.percent;
            tower.firstHitEnemyWillSlowMovingSpeedDuration = row.value;
            break;
        case AddChanceToSteal20PercentHpOnDamage: tower.addChanceToSteal20PercentHpOnDamage = true; return false;
        case IncreaseHpSelfAnd4TowerNextTo:
            tower.increaseHpSelfAnd4TowerNextTo = true;
            tower.increaseHpSelfAnd4TowerNextToValue = row.percent;
            break;
        // Only switches the skill on. The percent is read later from the row by
        // ApplyIncreaseDefenseOnHitStacksUp5Times, which looks through all rows, so closing this
        // one does not hide it.
        case IncreaseDefenseOnHitStacksUp5Times: tower.increaseDefenseOnHitStacksUp5Times = true; break;
        case AddXHpRegenPerSecond:
            tower.addXHpRegenPerSecond = true;
            // A flat amount, on top of the share of hp from the attack tree: 2 from there and 3
            // from here make 5 per second.
            tower.addHpPerSecond += row.value;
            break;
        case IncreaseXHpRegenRateWhenBeingHitStacksUp5Times:
            tower.increaseXHpRegenRateWhenBeingHitStacksUp5TimesValue = row.value;
            break;
        case ReduceMovingSpeedOfTheHitEnemy:
            tower.reduceMovingSpeedOfHitEnemyPercent = row.percent;
            tower.reduceMovingSpeedOfHitEnemyDuration = row.value;
            break;
        case EnemyHitWillBeReduceAttackSpeedMelee:
            tower.enemyHitWillBeReduceAttackSpeedMelee = true;
            // IncreaseReduceAttackSpeedMelee assigns the same field, so the later row replaces the
            // earlier: 0.2 followed by 0.3 leaves 0.3, not 0.5.
            tower.reduceEnemyAttackSpeedMeleePercent = row.Fraction();
            break;
        case TheFirstEnemyHitItWillBeReduceItAttackSpeedFor5Second:
            tower.firstEnemyHitItWillBeReduceItAttackSpeedFor5Second = true;
            // Resolved once here, so the fields hold final numbers; the slow of
            // ReduceAttackSpeedOfTheHitEnemy1S is stored raw and resolved at each hit.
            tower.firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondPercent =
                BrekAttackSpeedDebuff::ResolveSlowPercent(row.percent);
            tower.firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondDuration =
                BrekAttackSpeedDebuff::ResolveDurationSeconds(row.value);
            break;
        case AddChanceToPushBackEnemyWhenAttacking: tower.addChanceToPushBackEnemyWhenAttacking = true; return false;
        // Held as a share of one. Pests take it like that, and the boss path multiplies it by 100.
        case ReduceArmorOfTheHitEnemy: tower.reduceArmorOfTheHitEnemy = row.Fraction(); break;
        case ShareDamageWith4TowersNextToIt: tower.shareDamageWith4TowersNextToIt = true; break;
        case EnemyHitWillBeReduceAttackSpeedRange: tower.enemyHitWillBeReduceAttackSpeedRange = true; break;
        case IncreaseReduceAttackSpeedMelee: tower.reduceEnemyAttackSpeedMeleePercent = row.Fraction(); break;
        case FirstProjectileHitEnemyWillSlowMovingSpeed50Percent:
            tower.firstProjectileHitEnemyWillSlowMovingSpeed50Percent = true;
            break;
        case IncreaseDefaultStunDuration: tower.increaseDefaultStunDurationValue = row.value; break;
        // A flat amount of armour, not a share; for a pest ApplyOnHitSkills cuts off its decimals,
        // so 2.7 takes 2.
        case GetHitEnemyReduceArmorFor5S: tower.getHitEnemyReduceArmor = row.value; break;
        case IncreaseSlowEnemyWhenAttacking: tower.increaseSlowEnemyWhenAttackingPercent = row.Fraction(); break;
        // Adds to what the field holds, unlike the assignments above, so the row must be closed or
        // it would count again on the next pass.
        case IncreaseTimeToStunEnemyOnHit: tower.increaseTimeToStunEnemyOnHitValue += row.value; break;
        case AddLifeStealForDefaultAbility: tower.addLifeStealForDefaultAbility += row.Fraction(); break;
        case AddChanceToStunMeleeAttackerWhenBeingHit: tower.addChanceToStunMeleeAttackerPercent += row.percent; break;
        case ReflectDamageBadFxWorksAlsoOnRangeAttacker:
        case InstantConsumingAnObstacle1S:
        case Add1SDurationOnSlowMS: return false;
        // AddSteal20PercentHpOnDamage passes through here too: it is logged, stays open, and is
        // settled by RollDefenseRow.
        default: base::LogError("Not apply Bonus Stats defense skill tree"); return false;
    }
    return true;
}

bool ApplyAtSetUp(BrekTower& tower, const TowerSkillTreeSupportConfig& row) {
    // Written for each row at error level though nothing has failed; it only traces progress.
    base::LogProgressAtErrorLevel("Apply support ability: level: {0} - name: {1}", base::EnumName(row.skillTreeLevel),
                                  base::EnumName(row.ability));
    using enum TowerSkillTreeAbilitySupport;
    switch (row.ability) {
        case ReduceCost: return ApplyBeforeBattle(tower, row);
        case IncreaseAttackDamageWhenUsingPowerUpMedicine:
        case AddAttackDamageWhenUsingPowerUpMedicine:
            // Uses damagePoint as the attack and defence rows left it, since those trees are
            // applied first. With 40 damage and a share of 0.25 it adds 10.
            tower.increaseUltimateDameValue += row.Fraction() * tower.damagePoint;
            break;
        case UsingPowerUpDoubleTimes: tower.isUsePowerUpDoubleTimes = true; break;
        case AddStunDurationWhenUsingPowerUpMedicine:
            tower.addStunDurationWhenUsingPowerUpMedicine = true;
            tower.addStunDurationWhenUsingPowerUpMedicineValue = row.value;
            break;
        case AddDurationWhenUsingPowerUpMedicine:
            tower.increaseDurationWhenUsingPowerUpMedicine = true;
            // Assigned here and added to later: IncreaseDurationWhenUsingPowerUpMedicine puts its
            // value on top in ApplyPassiveSkillTreeMedicineSupportAbilities. With 2 here and 3
            // there the field holds 5.
            tower.addDurationWhenUsingPowerUpMedicineValue = row.value;
            break;
        case InstantSpawnAPollenAfterConsumingAnObstacle:
            tower.instantSpawnAPollenAfterConsumingAnObstacle = true;
            break;
        case Add2MoreRandomTargetsOnUltimateWhenUsingPowerUpMedicine:
            tower.add2MoreRandomTargetsOnUltimateWhenUsingPowerUpMedicine = true;
            break;
        case IncreaseSlowAttackSpeedWhenUsingPowerUpMedicine:
            tower.increaseSlowAttackSpeedWhenUsingPowerUpMedicine = true;
            tower.reduceEnemyAttackSpeedMeleeWhenUsingPowerUpPercent = row.Fraction();
            break;
        case IncreaseStunDurationWhenUsingPowerUpMedicine:
            tower.increaseStunDurationWhenUsingPowerUpMedicine = true;
            tower.increaseStunDurationWhenUsingPowerUpMedicineValue = row.value;
            break;
        case IncreaseDamagePushBackDistanceWhenUsingPowerUpMedicine:
            tower.pushBackEnemyWhenUsingUltimate = true;
            // Replaces the field, where the rows for attack damage add to it, so the order of rows
            // counts: with 40 damage and 50 percent, 20 takes the place of an earlier 10, while a
            // 10 that comes after makes 30.
            tower.increaseUltimateDameValue = tower.damagePoint * row.percent / 100;
            break;
        case AddAoeDamageOnDetonatedEnemy:
            tower.addAoeDamageOnDetonatedEnemyValue = tower.damagePoint * row.percent / 100;
            break;
        case IncreaseAoeOfUltimate:
            tower.increaseAoeOfUltimate = true;
            tower.increaseAoeOfUltimatePercent = row.Fraction();
            break;
        case IncreaseReflectDamageAndReduceDamageWhenUsingPowerUpMedicine:
            tower.increaseReflectDamageAndReduceDamageWhenUsingPowerUpMedicine = true;
            tower.increaseReflectDamageAndReduceDamageWhenUsingPowerUpMedicineValue = row.Fraction();
            // Left open although the values are set. A repeat assigns the same numbers, as it does
            // in the two cases below.
            return false;
        case ReduceDamageTakenWhenUsingPowerUpMedicine:
            tower.reduceDamageTakenWhenUsingPowerUpMedicine = row.Fraction();
            return false;
        case AddRelectDamageAndReduceDamageWhenUsingPowerupMedicine:
            tower.addRelectDamageAndReduceDamageWhenUsingPowerupMedicine = true;
            tower.addReflectDamageAndReduceDamageWhenUsingPowerupMedicineValue = row.Fraction();
            return false;
        case AddMoreRocket:
        // Both are closed without a change to the data.
        case AddHpRegenDodgeAnAttackWhenUsingPowerUpMedicine: break;
        case IncreaseAttackRangeWhenUsingPowerUpPercent:
            tower.increaseAttackRangeWhenUsingPowerUpPercent = row.percent;
            break;
        // Rows meant for other passes end up here as well, such as GiveCostBackAfterDeploying;
        // staying open is what lets the later call find them.
        default: base::LogError("Not apply bonus status support skill tree"); return false;
    }
    return true;
}

}  // namespace game
