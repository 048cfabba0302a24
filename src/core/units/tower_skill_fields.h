// What a tower's unlocked skills come to: the switches and amounts that the battle code reads. The rows of the skill
// tree write them, partly before the battle (tower_branches.cpp) and partly during it (BrekTowerSkillTreeAbilities).
// Percentages run from 0 to 100 unless marked as fractions; times are seconds.
#pragma once

namespace game {

// Holds the outcome of a tower's skills as plain data with no logic of its own. Each field starts
// at false or zero, so a tower without skills carries no effect. Many skills use a pair, a switch
// and an amount; some have only one of the two. Several rows, even from different branches, may
// write the same field, and the writer decides whether amounts add up or the last one stays. Some
// switches only record a change already made to the tower's basic numbers, so check the writer
// before applying such an effect again.
struct TowerSkillFields {
    // ---- When it attacks ----
    float addChanceToDealAoeAttack = 0;  // fraction
    bool addChanceToPushBackEnemyWhenAttacking = false;
    bool addChanceToSlowEnemyWhenAttacking = false;
    float addChanceToSlowWhenAttackingTimeValue = 0;
    bool addChanceToSteal20PercentHpOnDamage = false;
    bool addChanceToStunEnemyForXSWhenAttacking = false;
    float addChanceToStunEnemyForXSWhenAttackingTimeValue = 0;
    bool addMoreProjectileOnAttack = false;
    bool addToStunOnHit = false;
    // The sum of the AddSquareAoeDamage rows, kept apart from the tower's ordinary attack range.
    float attackRangeAoe = 0;
    float dealPoisonDamagePerSecondSameEnemyEveryHitValue = 0;
    float enemyTakeMoreDamage = 0;
    float firstHitEnemyWillSlowMovingSpeedDuration = 0;
    float firstHitEnemyWillSlowMovingSpeedPercent = 0;
    bool firstProjectileHitEnemyWillSlowMovingSpeed50Percent = false;
    // Has no switch beside it. The attack row assigns it before the battle, so a second row would
    // replace the amount.
    float getHitEnemyReduceArmor = 0;
    // The added reach is already in the tower's attackRange by the time this is set, so adding it
    // again would count it twice.
    bool increase2SquaresOfAttackRange = false;
    bool increaseAttackSpeedOnEveryHitOnTheSameEnemy = false;
    // The attack interval has already been shortened when this is set; the switch carries no
    // amount.
    bool increaseAttackSpeedSelf = false;
    bool increaseDamageOnEveryHitOnTheSameEnemy = false;
    float increaseDamageOnEveryHitOnTheSameEnemyPercent = 0;
    bool increaseReduceEnemyAttackSpeedPercent = false;
    // Attack and defence rows both add to this, so 10 from one and 5 from the other make 15.
    float increaseReduceEnemyAttackSpeedPercentValue = 0;
    float increaseSlowEnemyWhenAttackingPercent = 0;  // fraction
    bool isActivePoisonMelee = false;
    bool isActivePoisonRange = false;
    int newDamagePointAfterXDamageWhenAttacking = 0;
    float poisonPerSecondDamageValue = 0;
    // Holds the result of ResolveBouncePercent, which need not equal the percentage written in the
    // row.
    float projectileBounceDamagePercent = 0;
    bool projectileBounceOneMoreEnemy = false;
    float reduceArmorOfTheHitEnemy = 0;  // fraction
    float reduceAttackSpeedOfTheBoss1SPercent = 0;
    float reduceAttackSpeedOfTheHitEnemy1SDuration = 0;
    float reduceMovingSpeedOfHitEnemyDuration = 0;
    float reduceMovingSpeedOfHitEnemyPercent = 0;
    float stealPercentHpOnDamageValue = 0;

    // ---- When it is hit ----
    bool addBlockDamageAttacker = false;
    int addBlockDamageAttackerValue = 0;
    bool addChanceToBlockDame = false;
    // Raised by the base skill and by its attack upgrade, which adds to this chance but not to the
    // amount below.
    float addChanceToBlockDamePercent = 0;
    float addChanceToBlockDameValue = 0;
    float addChanceToStunMeleeAttackerPercent = 0;
    float addHpPerSecond = 0;
    bool addXHpRegenPerSecond = false;
    float addXHpRegenPerSecondValue = 0;
    bool enemyHitWillBeReduceAttackSpeedMelee = false;
    bool enemyHitWillBeReduceAttackSpeedRange = false;
    bool enemyTakeMoreDamageDuringStunDuration = false;
    float enemyTakeMoreDamageDuringStunDurationPercent = 0;  // fraction
    bool firstEnemyHitItWillBeReduceItAttackSpeedFor5Second = false;
    float firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondDuration = 0;
    float firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondPercent = 0;
    float increaseDefaultStunDurationValue = 0;
    bool increaseDefenseOnHitStacksUp5Times = false;
    float increaseXHpRegenRateWhenBeingHitStacksUp5TimesValue = 0;
    float reduceEnemyAttackSpeedMeleePercent = 0;  // fraction
    // Each row adds its percentage as a fraction, so rows of 10 and 20 percent come to 0.3.
    float reflectDamageToMeleeAttacker = 0;        // fraction

    // ---- A kind's own trick, made stronger ----
    float addAoeDamageOnDetonatedEnemyValue = 0;
    float addChanceToPiercingAllEnemyInLanePercent = 0;
    bool addDamageForDefaultAbility = false;
    // Whole numbers: each row's fraction is dropped before it is added, so two rows of 2.7 give 4
    // and not 5.
    int addDamageForDefaultAbilityValue = 0;
    bool addDetonationAreaKillAnEnemyForDefaultAbility = false;
    float addDetonationAreaKillAnEnemyForDefaultAbilityValue = 0;
    bool addHpRegenForDefaultAbilityBuff = false;
    float addHpRegenForDefaultAbilityBuffPercent = 0;
    // A fraction, unlike the percentages around it: 5 percent is 0.05 here.
    float addLifeStealForDefaultAbility = 0;  // fraction
    bool addMoreOnDetonationDamageForDefaultAbility = false;
    float addMoreOnDetonationDamageForDefaultAbilityPercent = 0;
    bool addStackingArmorDefaultAbility = false;
    int addStackingArmorDefaultAbilityValue = 0;
    bool addStackingTimeForDefaultAbility = false;
    // Fractions are dropped row by row here too, so a row below 1 adds nothing.
    int addStackingTimeForDefaultAbilityValue = 0;
    bool cleverAttackOnHit = false;
    float increaseChanceToPiercingProjectilePercent = 0;
    float increaseChanceToStunEnemyOnHitPercent = 0;
    bool increasePercentToReduce100MSOfEnemy = false;
    // A percentage kept as a whole number: a row of 12.5 adds 12.
    int increasePercentToReduce100MSOfEnemyPercent = 0;
    float increaseTimeToStunEnemyOnHitValue = 0;
    // Set by the skill whose name speaks of binding an enemy with vines, so search for both
    // spellings when following it.
    bool sometimeBlindNearestEnemyInLane = false;

    // ---- What the healers, buffers and debuffers hand out ----
    bool increaseAttackIncrementBuff = false;
    float increaseAttackIncrementBuffPercent = 0;
    bool increaseBuffTargetTo8SquaresAroundIt = false;
    // Spelled differently from the amount below it, so a search for one name does not find the
    // other.
    bool increaseDamageDealtReducionDebuff = false;
    float increaseDamageDealtReductionDebuffValue = 0;
    bool increaseFlatDefense = false;
    bool increaseFlatDefenseReductionDebuff = false;
    float increaseFlatDefenseReductionDebuffValue = 0;
    float increaseFlatDefenseValue = 0;
    bool increaseFlatHealPerAction = false;
    // A plain amount from the rows' values, whereas increasePercentHealPerActionValue sums
    // percentages; the two must not be mixed.
    float increaseFlatHealPerActionValue = 0;
    bool increaseHealTargetTo8SquaresAroundIt = false;
    bool increaseMaxHPPercentBuff = false;
    float increaseMaxHPPercentBuffPercent = 0;
    // The row that sets this also replaces the tower's attackRange, so the reach is found there.
    bool increaseNerfAOETo9Squares = false;
    bool increasePercentAttackSpeedBuff = false;
    float increasePercentAttackSpeedBuffValue = 0;
    bool increasePercentHealPerAction = false;
    float increasePercentHealPerActionValue = 0;
    bool increaseSlowReductionDebuff = false;
    float increaseSlowReductionDebuffPercent = 0;

    // ---- Auras over the tower and its four neighbours ----
    bool increaseAttackSpeedSelf4Towers = false;
    float increaseAttackSpeedSelf4TowersToValue = 0;
    bool increaseDamageSelfAnd4TowerNextTo = false;
    float increaseDamageSelfAnd4TowerNextToValue = 0;
    bool increaseDefenseSelfAnd4TowerNextTo = false;
    float increaseDefenseSelfAnd4TowerNextToValue = 0;
    bool increaseHpSelfAnd4TowerNextTo = false;
    float increaseHpSelfAnd4TowerNextToValue = 0;
    bool increaseXArmorForNearbyTowers = false;
    // Assigned and not summed, as are the attack and healing amounts of this group that are set
    // before the battle; the last row applied counts.
    float increaseXArmorForNearbyTowersValue = 0;
    bool increaseXAttackForNearbyTowers = false;
    float increaseXAttackForNearbyTowersValue = 0;
    bool increaseXCriticalForNearbyTowers = false;
    // Adds up over its rows, unlike the armour amount above: 5 and 5 make 10.
    float increaseXCriticalForNearbyTowersValue = 0;
    bool increaseXRestoreHpForNearbyTowers = false;
    float increaseXRestoreHpForNearbyTowersValue = 0;
    bool shareDamageWith4TowersNextToIt = false;

    // ---- Pollen ----
    bool addChanceToSpawnAPollenWhenKilledAnEnemy = false;
    bool autoCollectPollen = false;
    bool convertAllEnemyItConsumesIntoAPollen = false;
    // Assigned by its row, so a stronger row replaces the weaker one's percentage and does not add
    // to it.
    float convertAllEnemyItConsumesIntoAPollenPercent = 0;
    bool instantSpawnANectarAfterDying = false;
    bool instantSpawnAPollenAfterConsumingAnObstacle = false;
    bool instantSpawnAPollenAfterDeploying = false;
    // A count of grants, one for each attack or defence row that gives the skill, and zero exactly
    // while the switch above is off before the battle.
    int instantSpawnPollenAfterDeployingValue = 0;
    // Written by the defence row whose name says nectar where this one says pollen.
    bool someTimesItSpawnAPollenInterval10To20S = false;

    // ---- The ultimate, which the medicine power-up sets off ----
    bool add2MoreRandomTargetsOnUltimateWhenUsingPowerUpMedicine = false;
    float addDurationWhenUsingPowerUpMedicineValue = 0;
    bool addHpRegenDodgeAnAttackWhenUsingPowerUpMedicine = false;
    float addHpRegenDodgeAnAttackWhenUsingPowerUpMedicinePercent = 0;
    bool addProjectilesMoreWhenUsingMedicineOnIt = false;
    // Whole projectiles: a row's fraction is dropped before it is added, so 1.9 gives one more.
    int addProjectilesMoreWhenUsingMedicineOnItValue = 0;
    float addReflectDamageAndReduceDamageWhenUsingPowerupMedicineValue = 0;
    bool addRelectDamageAndReduceDamageWhenUsingPowerupMedicine = false;
    bool addStunDurationWhenUsingPowerUpMedicine = false;
    float addStunDurationWhenUsingPowerUpMedicineValue = 0;
    float durationUseUltimate = 0;
    bool increase2SMedicineDurationWhenUsingPowerUpMedicine = false;
    bool increaseAoeOfUltimate = false;
    float increaseAoeOfUltimatePercent = 0;  // fraction
    // A percentage, while the area amount just above is a fraction: a quarter is 25 here and 0.25
    // there.
    float increaseAttackRangeWhenUsingPowerUpPercent = 0;
    bool increaseDurationWhenUsingPowerUpMedicine = false;
    bool increaseReflectDamageAndReduceDamageWhenUsingPowerUpMedicine = false;
    float increaseReflectDamageAndReduceDamageWhenUsingPowerUpMedicineValue = 0;
    bool increaseSlowAttackSpeedWhenUsingPowerUpMedicine = false;
    bool increaseSpawnPollensWhenUsingPowerUpMedicine = false;
    float increaseSpawnPollensWhenUsingPowerUpMedicinePercent = 0;
    bool increaseStunDurationWhenUsingPowerUpMedicine = false;
    float increaseStunDurationWhenUsingPowerUpMedicineValue = 0;
    float increaseUltimateDameValue = 0;
    bool isUsePowerUpDoubleTimes = false;
    bool pushBackEnemyWhenUsingUltimate = false;
    // This and the next field are fractions, so 30 percent is stored as 0.3 and must not be
    // divided by 100 again.
    float reduceDamageTakenWhenUsingPowerUpMedicine = 0;           // fraction
    float reduceEnemyAttackSpeedMeleeWhenUsingPowerUpPercent = 0;  // fraction
};

}  // namespace game
