// What goes with a pest's hit: the tower's answer to it (the slow of a skill, and then its kind's own), and the
// pest's own burn, poison or stun.
#include "base/random.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"

namespace game {
namespace {

constexpr float kAilmentSeconds = 3;  // of a slow, a burn or a poison
constexpr float kStunSeconds = 2;
constexpr int kBlisterStunPercent = 20;

}  // namespace

void BrekEnemyController::ApplyTowerRetaliation(BrekEnemyController* enemy, BrekTowerController* tower) {
    if (!enemy || !tower || enemy->IsDead() || tower->IsDead()) return;
    const BrekTower& data = *tower->Data();
    if (data.enemyHitWillBeReduceAttackSpeedMelee || data.enemyHitWillBeReduceAttackSpeedRange) {
        enemy->TakeEffect(
            MakeEffect<DecreaseAttackSpeed>(kAilmentSeconds, data.reduceEnemyAttackSpeedMeleePercent, data.towerCode));
    }
    if (auto* kind = tower->AttackController()) kind->AnswerHit(*enemy);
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
