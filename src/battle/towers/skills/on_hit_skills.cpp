/*
 * Hands a tower's hit skills over to whatever was hit, with one overload for pests and one for
 * bosses. Both read the tower's data, but a pest takes its slows of movement and its armour cuts
 * through methods of its own, while a boss takes each as an effect. The chances to stun and to
 * slow are not rolled here: their flags hold the outcome of an earlier roll in RollAttackRow.
 */
#include "battle/towers/skills/on_hit_skills.h"

#include "battle/bosses/boss_adapter.h"
#include "battle/enemies/enemy_controller.h"
#include "core/units/logic/attack_passives.h"
#include "core/units/logic/tower_stat_rules.h"
#include "core/units/tower.h"

namespace game {

namespace {

constexpr float kArmorBreakSeconds = 5;
constexpr float kChanceSlowPercent = 33;

// Both kinds of target offer TakeEffect, so one template serves them. The two slows are
// independent, and a tower with both sends both. The second applies to pests too, whatever its
// field's name says.
template <class Target>
void SlowAttacks(const BrekTower& tower, Target& target) {
    if (tower.increaseReduceEnemyAttackSpeedPercent) {
        target.TakeEffect(MakeEffect<DecreaseAttackSpeed>(
            kShotDebuffSeconds, tower.increaseReduceEnemyAttackSpeedPercentValue, tower.towerCode));
    }
    if (tower.reduceAttackSpeedOfTheBoss1SPercent > 0) {
        target.TakeEffect(MakeEffect<DecreaseAttackSpeed>(
            BrekAttackSpeedDebuff::ResolveDurationSeconds(tower.reduceAttackSpeedOfTheHitEnemy1SDuration),
            BrekAttackSpeedDebuff::ResolveSlowPercent(tower.reduceAttackSpeedOfTheBoss1SPercent), tower.towerCode));
    }
}

void SlowMovement(BrekEnemyController& enemy, float percent, float seconds) {
    enemy.HitEnemyWillSlowMovingSpeed(BrekMovingSpeedDebuff::ResolveTimeScale(percent),
                                      BrekMovingSpeedDebuff::ResolveDurationSeconds(seconds));
}

}  // namespace

// A later slow replaces an earlier one, so the order matters.
void ApplyOnHitSkills(BrekTower& tower, BrekEnemyController& enemy, float slowOfEveryHit) {
    if (tower.addChanceToStunEnemyForXSWhenAttacking)
        enemy.TakeEffect(MakeEffect<Stun>(tower.addChanceToStunEnemyForXSWhenAttackingTimeValue));
    if (tower.getHitEnemyReduceArmor > 0)
        enemy.SetReduceArmorWhenHit(base::TruncateToInt(tower.getHitEnemyReduceArmor), kArmorBreakSeconds);
    // A time scale, not a cut: 1 - 33 / 100 leaves 0.67 of the speed.
    if (tower.addChanceToSlowEnemyWhenAttacking)
        enemy.HitEnemyWillSlowMovingSpeed(1 - kChanceSlowPercent / 100, tower.addChanceToSlowWhenAttackingTimeValue);
    if (tower.reduceArmorOfTheHitEnemy > 0)
        enemy.SetReduceArmorWhenHitByPercent(tower.reduceArmorOfTheHitEnemy, kShotDebuffSeconds);
    SlowAttacks(tower, enemy);
    if (tower.reduceMovingSpeedOfHitEnemyPercent > 0)
        SlowMovement(enemy, tower.reduceMovingSpeedOfHitEnemyPercent, tower.reduceMovingSpeedOfHitEnemyDuration);
    // The latch is asked last, so a tower without the skill does not use it up. It gets the spawn
    // generation along with the node's id, which tells one spawn of a node from the next.
    if (tower.firstHitEnemyWillSlowMovingSpeedPercent > 0 &&
        tower.FirstHitSlowLatch().TryConsume(static_cast<int>(enemy.GetNode()->Id()), enemy.SpawnGeneration())) {
        SlowMovement(enemy, tower.firstHitEnemyWillSlowMovingSpeedPercent,
                     tower.firstHitEnemyWillSlowMovingSpeedDuration);
    }
    // Comes last, so when it applies it replaces the slows above.
    if (slowOfEveryHit > 0) enemy.HitEnemyWillSlowMovingSpeed(1 - slowOfEveryHit, kShotDebuffSeconds);
}

void ApplyOnHitSkills(const BrekTower& tower, BossAdapter& boss, float slowOfEveryHit) {
    const std::string& source = tower.towerCode;
    if (tower.addChanceToSlowEnemyWhenAttacking)
        boss.TakeEffect(MakeEffect<DecreaseMovementSpeed>(kShotDebuffSeconds, kChanceSlowPercent, source));
    // A boss ignores a stun that names its source.
    if (tower.addChanceToStunEnemyForXSWhenAttacking)
        boss.TakeEffect(MakeEffect<Stun>(tower.addChanceToStunEnemyForXSWhenAttackingTimeValue));
    // The share becomes a percentage here: 0.2 is passed as 20.
    if (slowOfEveryHit > 0)
        boss.TakeEffect(MakeEffect<DecreaseMovementSpeed>(kShotDebuffSeconds, slowOfEveryHit * 100, source));
    SlowAttacks(tower, boss);
    if (tower.reduceArmorOfTheHitEnemy > 0)
        boss.TakeEffect(MakeEffect<DecreaseDefense>(kShotDebuffSeconds, tower.reduceArmorOfTheHitEnemy * 100, source));
    if (tower.getHitEnemyReduceArmor > 0)
        boss.TakeEffect(MakeEffect<DecreaseDefenseFlat>(kArmorBreakSeconds, tower.getHitEnemyReduceArmor, source));
}

}  // namespace game
