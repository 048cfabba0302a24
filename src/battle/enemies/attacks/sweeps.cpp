/*
 * Turns one blow into damage for every tower in a box around the target. Swing draws a single
 * effect and one damage factor for the whole sweep, then sends each tower through
 * AttackDamageToTower. The member _isCritical carries the outcome from Swing to
 * OnAttackDamageToTower, so it must be set before the loop.
 */
#include "battle/enemies/attacks/sweeps.h"

#include "base/progress_log.h"
#include "battle/enemies/attacks/critical_hit.h"
#include "battle/enemies/battlefield.h"
#include "battle/towers/tower_controller.h"

namespace game {
namespace {

struct Area {
    Vec2 offset;  // from the target
    Vec2 halfExtents;
};

constexpr Area kColumn{{0, 0}, {0.5f, 1.5f}};
// Reaches from 1.5 left of the target to 0.5 right of it, as the centre is shifted by half a unit.
constexpr Area kLane{{-0.5f, 0}, {1, 0.5f}};
constexpr float kWaveDegrees = 90;  // the waves are drawn lying down; the spark is round

}  // namespace

void EnemySweep::Swing() {
    const BrekTowerController* target = Target();
    // Leaving before NextSweepFactor means that a cow killer's triple charge is not spent on a
    // target that has gone.
    if (!target) return;
    const EnemyKindRules& rules = Rules();
    if (rules.style == SwingStyle::SoundAtSwing) Unit().PlayAttackSoundFX();
    const Area& area = rules.pattern == AttackPattern::ColumnSweep ? kColumn : kLane;
    const Vec2 at = target->GetNode()->Position();
    if (Node* effect = SpawnEffect(rules.effect, at, kHitEffectScale);
        effect && rules.effect.starts_with("SwordWave")) {
        effect->SetRotation(kWaveDegrees);
    }

    // Asked once, outside the loop, so that all towers share it. Asked per tower, the triple
    // charge would reach only the first.
    const float factor = NextSweepFactor();
    _isCritical = factor > 1;
    for (BrekTowerController* tower : TowersInBox(at + area.offset + kBodyCenter, area.halfExtents)) {
        if (rules.logsHits) base::LogProgressAtErrorLevel("Attack tower {}", tower->GetNode()->Name());
        // The damage is worked out for each tower, not taken from Damage(): 40 with a factor of
        // 1.5 and a divisor of 2 gives 30.
        AttackDamageToTower(static_cast<float>(Unit().GetDamageToTower(tower)) * factor / rules.damageDivisor, *tower);
        if (rules.armorBreakKey != EnemyKind::None) BreakArmor(*tower, rules.armorBreakKey);
    }
}

void EnemySweep::OnAttackDamageToTower(float damage, BrekTowerController& tower) {
    if (Unit().IsMeleeAttacker()) Strike(tower, damage, _isCritical);
}

float BrekEnemyHornetController::NextSweepFactor() {
    return RollPestCritical() ? kPestCriticalFactor : 1;
}

}  // namespace game
