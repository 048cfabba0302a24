// What goes with a pest's hit: the tower's answer to it, and the pest's own burn, poison or stun.
#include "base/random.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "battle/towers/tower_controller.h"
#include "core/units/logic/tower_stat_rules.h"

namespace game {
namespace {

constexpr float kAilmentSeconds = 3;  // of a slow, a burn or a poison
constexpr float kStunSeconds = 2;
constexpr int kBlisterStunPercent = 20;
constexpr float kPupaUltimateSeconds = 7.5f;
constexpr float kPupaUltimateSlow = 0.3f;
constexpr float kPupaPoisonStepsASecond = 10;
constexpr float kStagBeetleReturnShare = 0.25f;

void SlowAttacks(BrekEnemyController& enemy, const BrekTower& tower, float seconds, float percent) {
    enemy.TakeEffect(MakeEffect<DecreaseAttackSpeed>(seconds, percent, tower.towerCode));
}

void RetaliateWithUltimate(BrekEnemyController& enemy, const BrekTowerController& tower) {
    const BrekTower& data = *tower.Data();
    if (tower.IsPupa()) {
        SlowAttacks(enemy, data, kPupaUltimateSeconds,
                    data.reduceEnemyAttackSpeedMeleePercent + data.reduceEnemyAttackSpeedMeleeWhenUsingPowerUpPercent +
                        kPupaUltimateSlow);
    } else if (tower.IsStagBeetle()) {
        enemy.TakeDamage(std::trunc(static_cast<float>(enemy.GetDamageToTower(&tower)) * kStagBeetleReturnShare));
    } else if (tower.IsTansyBeetle()) {
        enemy.TakeEffect(MakeEffect<Stun>(kStunSeconds + data.addStunDurationWhenUsingPowerUpMedicineValue));
    }
}

void RollPillBugStun(BrekEnemyController& enemy, const BrekTower& data) {
    const float chance = BrekMeleeStunProc::ResolveChancePercent(BrekMeleeStunProc::PillBugBaseChancePercent,
                                                                 data.addChanceToStunMeleeAttackerPercent);
    if (chance <= base::Random().Float(0, 100)) return;
    const float seconds = BrekMeleeStunProc::ResolveStunDurationSeconds(BrekMeleeStunProc::DefaultStunDurationSeconds,
                                                                        data.increaseDefaultStunDurationValue);
    enemy.TakeEffect(MakeEffect<Stun>(seconds));
    enemy.SetMoreDamageTakePercent(data.enemyTakeMoreDamageDuringStunDurationPercent);
    enemy.After(seconds, [&enemy] { enemy.SetMoreDamageTakePercent(0); });
}

void RetaliateByKind(BrekEnemyController& enemy, BrekTowerController& tower) {
    const BrekTower& data = *tower.Data();
    switch (tower.Kind()) {
        case TowerKind::Mantis:
        case TowerKind::GroundBeetle:
            if (!tower.TryConsumeSlowAttackSpeedProc(static_cast<float>(engine::GameTime()))) break;
            SlowAttacks(enemy, data, data.firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondDuration,
                        data.firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondPercent);
            break;
        case TowerKind::PillBug:
            if (enemy.IsMeleeAttacker()) RollPillBugStun(enemy, data);
            break;
        case TowerKind::Pupa:
            if (!data.isActivePoisonMelee) break;
            enemy.BuffIcons()->AddRefreshBuffIcon(EffectType::Poison, kAilmentSeconds);
            enemy.TakeEffect(MakeEffect<DamageOverTime>(kAilmentSeconds,
                                                        data.poisonPerSecondDamageValue / kPupaPoisonStepsASecond,
                                                        1 / kPupaPoisonStepsASecond));
            break;
        case TowerKind::Bumblebee:
            if (!data.increaseReduceEnemyAttackSpeedPercent) break;
            SlowAttacks(enemy, data, kAilmentSeconds, data.increaseReduceEnemyAttackSpeedPercentValue);
            break;
        default: break;
    }
}

}  // namespace

void BrekEnemyController::ApplyTowerRetaliation(BrekEnemyController* enemy, BrekTowerController* tower) {
    if (!enemy || !tower || enemy->IsDead() || tower->IsDead()) return;
    const BrekTower& data = *tower->Data();
    if (data.enemyHitWillBeReduceAttackSpeedMelee || data.enemyHitWillBeReduceAttackSpeedRange) {
        SlowAttacks(*enemy, data, kAilmentSeconds, data.reduceEnemyAttackSpeedMeleePercent);
    }
    if (tower->DurationUltimate() > 0) RetaliateWithUltimate(*enemy, *tower);
    RetaliateByKind(*enemy, *tower);
}

void BrekEnemyController::ApplyEnemyAttackPassive(BrekTowerController* tower, float damage, EnemyKind enemyType,
                                                  Node* attackFrom) {
    if (!tower || tower->IsDead()) return;
    const EnemyKindRules& rules = RulesOf(enemyType);
    switch (rules.passive) {
        case OnHitPassive::None: break;
        case OnHitPassive::Burn:
            tower->ApplyPassiveBurnAttack(damage * rules.passiveShare, kAilmentSeconds, attackFrom);
            break;
        case OnHitPassive::Poison:
            if (auto* icons = tower->BuffIcons())
                icons->AddRefreshBuffIcon(EffectType::Poison, kAilmentSeconds, false, true);
            tower->ApplyPassivePoisonAttack(damage * rules.passiveShare, kAilmentSeconds, attackFrom);
            break;
        case OnHitPassive::Stun:
            if (base::Random().Int(0, 100) < kBlisterStunPercent) StunTower(*tower, kStunSeconds);
            break;
    }
}

}  // namespace game
