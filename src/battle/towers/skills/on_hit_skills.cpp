#include "battle/towers/skills/on_hit_skills.h"

#include "base/random.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/enemies/enemy_controller.h"
#include "core/units/logic/attack_passives.h"
#include "core/units/logic/tower_stat_rules.h"
#include "core/units/tower.h"

namespace game {

namespace {

constexpr float kArmorBreakSeconds = 5;
constexpr float kChanceSlowPercent = 33;
constexpr int kEarthwormHaltPercent = 10;
constexpr float kEarthwormHaltSeconds = 2;

// The fraction of speed that every hit takes away. The butterfly's slow is part of its damage rule instead.
float SlowOfEveryHit(const BrekTower& tower) {
    if (tower.type == TowerKind::Butterfly) return 0;
    const float own =
        tower.type == TowerKind::MothLacewings ? static_cast<float>(tower.percentSlowEnemyAttackSpeed) / 100 : 0;
    return own + tower.increaseSlowEnemyWhenAttackingPercent;
}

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

bool RollEarthwormHalt(const BrekTower& tower) {
    const int bonus = tower.increasePercentToReduce100MSOfEnemy ? tower.increasePercentToReduce100MSOfEnemyPercent : 0;
    return base::Random().Int(0, 100) < kEarthwormHaltPercent + bonus;
}

}  // namespace

// A later slow replaces an earlier one, so the order matters.
void ApplyOnHitSkills(BrekTower& tower, BrekEnemyController& enemy) {
    if (tower.addChanceToStunEnemyForXSWhenAttacking)
        enemy.TakeEffect(MakeEffect<Stun>(tower.addChanceToStunEnemyForXSWhenAttackingTimeValue));
    if (tower.getHitEnemyReduceArmor > 0)
        enemy.SetReduceArmorWhenHit(base::TruncateToInt(tower.getHitEnemyReduceArmor), kArmorBreakSeconds);
    if (tower.addChanceToSlowEnemyWhenAttacking)
        enemy.HitEnemyWillSlowMovingSpeed(1 - kChanceSlowPercent / 100, tower.addChanceToSlowWhenAttackingTimeValue);
    if (tower.reduceArmorOfTheHitEnemy > 0)
        enemy.SetReduceArmorWhenHitByPercent(tower.reduceArmorOfTheHitEnemy, kShotDebuffSeconds);
    SlowAttacks(tower, enemy);
    if (tower.reduceMovingSpeedOfHitEnemyPercent > 0)
        SlowMovement(enemy, tower.reduceMovingSpeedOfHitEnemyPercent, tower.reduceMovingSpeedOfHitEnemyDuration);
    if (tower.firstHitEnemyWillSlowMovingSpeedPercent > 0 &&
        tower.FirstHitSlowLatch().TryConsume(static_cast<int>(enemy.GetNode()->Id()), enemy.SpawnGeneration())) {
        SlowMovement(enemy, tower.firstHitEnemyWillSlowMovingSpeedPercent,
                     tower.firstHitEnemyWillSlowMovingSpeedDuration);
    }
    if (const float slow = SlowOfEveryHit(tower); slow > 0)
        enemy.HitEnemyWillSlowMovingSpeed(1 - slow, kShotDebuffSeconds);
    if (tower.type == TowerKind::Earthworm && RollEarthwormHalt(tower))
        enemy.HitEnemyWillSlowMovingSpeed(0, kEarthwormHaltSeconds);
}

void ApplyOnHitSkills(const BrekTower& tower, BossAdapter& boss) {
    const std::string& source = tower.towerCode;
    if (tower.addChanceToSlowEnemyWhenAttacking)
        boss.TakeEffect(MakeEffect<DecreaseMovementSpeed>(kShotDebuffSeconds, kChanceSlowPercent, source));
    // A boss ignores a stun that names its source.
    if (tower.addChanceToStunEnemyForXSWhenAttacking)
        boss.TakeEffect(MakeEffect<Stun>(tower.addChanceToStunEnemyForXSWhenAttackingTimeValue));
    if (const float slow = SlowOfEveryHit(tower); slow > 0)
        boss.TakeEffect(MakeEffect<DecreaseMovementSpeed>(kShotDebuffSeconds, slow * 100, source));
    SlowAttacks(tower, boss);
    if (tower.reduceArmorOfTheHitEnemy > 0)
        boss.TakeEffect(MakeEffect<DecreaseDefense>(kShotDebuffSeconds, tower.reduceArmorOfTheHitEnemy * 100, source));
    if (tower.getHitEnemyReduceArmor > 0)
        boss.TakeEffect(MakeEffect<DecreaseDefenseFlat>(kArmorBreakSeconds, tower.getHitEnemyReduceArmor, source));
}

}  // namespace game
