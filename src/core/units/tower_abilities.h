// The abilities that a row of a tower's skill tree can teach, branch by branch. Their numbers are stored in content
// and name the skills' texts, so new ones go at the end.
#pragma once

#include "base/named_enum.h"

namespace game {

// Gives names to the effects that skills can have: one list each for the attack, defence and
// support branches, and one of special abilities. A row of a branch carries one of these values,
// and the ApplyBeforeBattle overload for that branch switches on it. A value with a case there is
// written into the tower's data before the battle; the others, None among them, give false, which
// leaves the row open. The lists are separate types, so a name found in two of them, such as
// AddChanceToBlockDame, stands for two values, each needing its own case.
NAMED_ENUM(TowerSkillTreeAbilityAttack, None, IncreaseAttack, DecreaseRechargeTime, IncreaseDamageSelfAnd4TowerNextTo,
           ProjectileBounceOneMoreEnemy, Increase1SquareOfAttackRange, IncreaseAttackSpeedOnEveryHitOnTheSameEnemy,
           ReflectDamageToMeleeAttacker, AddSquareAoeDamage, InstantSpawnAPollenAfterDeploying,
           InstantRechargeAfterConsumingAnObstacle, IncreaseDamageOnEveryHitOnTheSameEnemy,
           IncreaseAttackSpeedSelf4Towers, AddChanceToXDamageWhenAttacking,
           EnemyHitWillBePoisonedAndGetXDamagePerSecondFor3SMelee, IncreaseDamageOnPoison,
           EnemyTakeMoreDamageDuringStunDuration, IncreaseDamageOnStun,
           SometimesItBindsANearestEnemyInItsLaneByVinesFor2SInterval10s20s, GetHitEnemyReduceArmorFor5S,
           DealPoisonDamagePerSecondSameEnemyEveryHit, AddChanceToSlowEnemyWhenAttacking,
           AddChanceToStunEnemyForXSWhenAttacking, IncreaseAttackSpeed, AddChanceToDealAoeAttack,
           Add1MoreProjectileOnAttack, AddToStunOnHit, IncreaseXRestoreHpForNearbyTowers,
           IncreaseHealTargetTo8SquaresAroundIt, IncreaseMsSlowFromEnemy, IncreaseTheNerfAoeToEnemiesOnLane,
           IncreaseXArmorForNearbyTowers, IncreaseBuffTargetTo8SquaresAroundIt,
           IncreaseHealReviveTargetTo8SquaresAroundIt, IncreaseXCriticalForNearbyTowers, IncreaseXArmorReduceFromEnemy,
           IncreaseTheNerfAoeToEnemyOn9Lane, AddReflectDamageToMeleeAttacker, AddHpPerSecond, AddBlockDamageAttacker,
           IncreaseXAttackForNearbyTowers, EnemyHitWillBePoisonedAndGetXDamagePerSecondFor3SRange, AddCleverAttackOnHit,
           AddChanceToBlockDame, IncreaseChanceToBlockDame, IncreaseFlatHeal, IncreasePercentHeal, IncreaseFlatDefense,
           IncreaseReduceEnemyAttackSpeed, IncreasePercentAttackSpeedBuff, IncreaseDamageDealtReductionDebuff,
           IncreaseFlatDefenseReduction, IncreaseMaxHPPercentBuff, IncreaseAttackIncrementBuff,
           IncreaseSlowReductionDebuff, AddDodgeChanceForDefaultAbility, IncreaseChancceToStunEnemyForDefaultAbility,
           IncreaseChanceToPiercingProjectile, AddHpRegenForDefaultAbilityBuff, AddChanceToPiercingAllEnemyInLane,
           AddStackingArmor, AddDamageForDefaultAbility, ReduceTheTimeInterval, IncreasePercentToReduce100MSOfEnemy,
           AddChanceToAdd1MoreProjectile);

// Some names repeat those of the attack list, and a case for one does not cover the other.
// GetHitEnemyReduceArmorFor5S, for example, is settled before the battle as an attack row but
// stays open as a defence row. InstantSpawnAPollenAfterDeploying is settled in both, through one
// shared helper. A value added here without a case in the defence overload still compiles and
// simply leaves its row open.
NAMED_ENUM(TowerSkillTreeAbilityDefense, None, IncreaseHp, IncreaseDefense, IncreaseDefenseSelfAnd4TowerNextTo,
           ReduceAttackSpeedOfTheHitEnemy1S, FirstHitEnemyWillSlowMovingSpeed50Percent,
           AddChanceToSteal20PercentHpOnDamage, IncreaseHpSelfAnd4TowerNextTo, IncreaseDefenseOnHitStacksUp5Times,
           InstantReadyWhenDeploying, InstantSpawnANectarAfterDying, IncreaseObstacleConsumingTime,
           InstantConsumingAnObstacle, AddXHpRegenPerSecond, IncreaseXHpRegenRateWhenBeingHitStacksUp5Times,
           ReduceMovingSpeedOfTheHitEnemy, EnemyHitWillBeReduceAttackSpeedMelee,
           ReflectDamageBadFxWorksAlsoOnRangeAttacker, SomeTimesItSpawnANectarInterval10To20S,
           TheFirstEnemyHitItWillBeReduceItAttackSpeedFor5Second, AddChanceToPushBackEnemyWhenAttacking,
           InstantConsumingAnObstacle1S, Increase2SquaresOfAttackRange, Add1SDurationOnSlowMS, ReduceArmorOfTheHitEnemy,
           ShareDamageWith4TowersNextToIt, EnemyHitWillBeReduceAttackSpeedRange, AddChanceToBlockDame,
           IncreaseReduceAttackSpeedMelee, FirstProjectileHitEnemyWillSlowMovingSpeed50Percent,
           IncreaseDefaultStunDuration, GetHitEnemyReduceArmorFor5S, IncreaseSlowEnemyWhenAttacking,
           AddSteal20PercentHpOnDamage, InstantSpawnAPollenAfterDeploying, IncreaseTimeToStunEnemyOnHit,
           AddMoreOnDetonationDamageForDefaultAbility, AddDetonationAreaKillAnEnemyForDefaultAbility,
           IncreaseReduceEnemyAttackSpeed, AddLifeStealForDefaultAbility, AddStackingTimeForDefaultAbility,
           AddChanceToStunMeleeAttackerWhenBeingHit);

// The two detonation values also stand in the defence list, and both branches pass them to the
// same helpers, so their amounts add up on the tower. Many of the names here mention the power-up
// medicine; just three of those have a case before the battle: more pollen, regeneration with
// dodging, and extra projectiles. The remaining ones leave their rows open at that stage.
NAMED_ENUM(TowerSkillTreeAbilitySupport, None, ReduceCost, GiveCostBackAfterDeploying,
           IncreaseAttackDamageWhenUsingPowerUpMedicine, UsingPowerUpDoubleTimes, AddChanceToXDamageWhenAttacking,
           AddStunDurationWhenUsingPowerUpMedicine, AddDurationWhenUsingPowerUpMedicine,
           AddSquareAoeDamageWhenUsingPowerUpMedicine1x1AoeDamage, IncreaseSpawnPollensWhenUsingPowerUpMedicine,
           InstantSpawnAPollenAfterConsumingAnObstacle, Add2MoreRandomTargetsOnUltimateWhenUsingPowerUpMedicine,
           IncreaseSlowAttackSpeedWhenUsingPowerUpMedicine, IncreaseDurationWhenUsingPowerUpMedicine,
           IncreaseStunDurationWhenUsingPowerUpMedicine, ConvertAllEnemyItConsumesIntoAPollen,
           IncreaseDamagePushBackDistanceWhenUsingPowerUpMedicine, AddAoeDamageOnDetonatedEnemy, IncreaseAoeOfUltimate,
           AddChanceToSpawnAPollenWhenKilledAnEnemy, IncreaseReflectDamageAndReduceDamageWhenUsingPowerUpMedicine,
           Increase2SMedicineDurationWhenUsingPowerUpMedicine, ReduceDamageTakenWhenUsingPowerUpMedicine,
           AddRelectDamageAndReduceDamageWhenUsingPowerupMedicine, AddAttackDamageWhenUsingPowerUpMedicine,
           AddMoreRocket, AddHpRegenDodgeAnAttackWhenUsingPowerUpMedicine, AddMoreOnDetonationDamageForDefaultAbility,
           AddDetonationAreaKillAnEnemyForDefaultAbility, IncreaseAttackRangeWhenUsingPowerUpPercent,
           AddProjectilesMoreWhenUsingMedicineOnIt, AutoCollectPollen);

// None of the three ApplyBeforeBattle overloads switches on this list, so a value added here needs
// no case in them. Variants of an effect are values of their own, not one value with an amount:
// SpawnPollen and SpawnPollenX2 are distinct, as are LifeSteal and HealingLifeSteal, and code that
// tests for one does not match the other.
NAMED_ENUM(TowerSpecialAbilitiesConfig, None, CleaveAttack, OneHitOneSkill, SpawnPollen, ConsumeObstacle,
           RestoreHp4Towers, AddAttackDamage4Towers, DetonateAreaDamage, AreaDamage, StunMeleeHitters, SpawnPollenX2,
           LifeSteal, PiereArmorPureDamage, Slow, CanHitMeleeEnemy, AddArmor4Towers, ReduceAttackSpeed,
           AddCriticalHit4Towers, BurnAttack, PoisonAttack, FastMove, SpawnFireAnt, Link3Enemies, SelfExplode,
           ReduceArmor, DispelAllGoodStatusOnHit, PreventingRegeneration, HealingLifeSteal);

}  // namespace game
