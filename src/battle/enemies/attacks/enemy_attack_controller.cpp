/*
 * Carries one attack from its start to the landed blow. DoAttackSkill stores the target and the
 * damage and plays the clip, whose Attack events lead through OnAttackEvent to Swing, and Swing
 * passes a target that is still there to AttackDamageToTower. Subclasses override Swing to change
 * whom a blow reaches, or OnAttackDamageToTower to change what it does to a tower. The extras
 * apply only if ArmPendingHitExtras was called before the blow lands.
 */
#include "battle/enemies/attacks/enemy_attack_controller.h"

#include "battle/enemies/unit/enemy_look.h"
#include "battle/towers/tower_controller.h"
#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekEnemyAttackUltimateController);

void BrekEnemyAttackController::ArmPendingHitExtras(float damage, BrekTowerController& tower) {
    // With no tower stored, no blow can match it later, so a dead pest settles no extras.
    _extrasTower = Unit().IsAlive() ? &tower : nullptr;
    _pendingPassive =
        BrekPendingAttackPassive::ArmForMeleeHit(Unit().AttackTypeNumber(), static_cast<int>(Unit().Kind()), damage);
}

void BrekEnemyAttackController::DoAttackSkill(float damage, BrekTowerController& tower) {
    if (Unit().IsDead()) return;
    _targetTower = &tower;
    _targetGeneration = tower.SpawnGeneration();
    _damage = damage;
    _swingHitPending = true;

    const SwingStyle style = Rules().style;
    // The other styles sound as the clip starts; SoundAtSwing waits for the blow.
    if (style != SwingStyle::SoundAtSwing) Unit().PlayAttackSoundFX();
    Unit().Look().Play(EnemyLook::State::Attack, false, base::Owned(this, [this] { OnAttackEnded(); }),
                       base::Owned(this, [this] { OnAttackEvent(); }),
                       style == SwingStyle::Common ? _attackAnimTimeScale : 1);
}

void BrekEnemyAttackController::OnAttackEvent() {
    if (!_swingHitPending || Unit().IsDead()) return;
    // A single-hit kind clears the flag at its first event, so further events of the same clip do
    // nothing until the next DoAttackSkill. With multiHit the flag stays set and every event is a
    // blow.
    _swingHitPending = Rules().multiHit;
    // A sweeper sounds only once it has found its target still there.
    const bool isSweep = Rules().pattern == AttackPattern::ColumnSweep || Rules().pattern == AttackPattern::LaneSweep;
    // Sweepers are left out here because EnemySweep::Swing plays the sound itself.
    if (Rules().style == SwingStyle::SoundAtSwing && !isSweep) Unit().PlayAttackSoundFX();
    Swing();
    if (ResumesAfterSwing()) ActionAfterAttackHit.Raise();
}

void BrekEnemyAttackController::OnAttackEnded() {
    Unit().Look().Play(EnemyLook::State::Idle, true);
}

// A pooled tower body may have been put down somewhere else since the attack began.
BrekTowerController* BrekEnemyAttackController::Target() const {
    return _targetTower && _targetTower->SpawnGeneration() == _targetGeneration ? _targetTower.Get() : nullptr;
}

void BrekEnemyAttackController::Swing() {
    if (BrekTowerController* tower = Target()) AttackDamageToTower(_damage, *tower);
}

void BrekEnemyAttackController::AttackDamageToTower(float damage, BrekTowerController& tower) {
    OnAttackDamageToTower(damage, tower);
    // A sweep lands on several towers in turn. Those that are not the armed one stop here and
    // leave the extras for it.
    if (_extrasTower.Get() != &tower) return;
    // Cleared before the extras run, so a later blow of the same clip cannot settle them twice.
    _extrasTower = nullptr;
    if (const auto passive = _pendingPassive.TryConsume()) {
        BrekEnemyController::ApplyEnemyAttackPassive(&tower, passive->Damage, Unit().Kind(), GetNode());
    }
    // Retaliation does not depend on the passive: it follows even when TryConsume yields nothing.
    BrekEnemyController::ApplyTowerRetaliation(&Unit(), &tower);
}

void BrekEnemyAttackController::OnAttackDamageToTower(float damage, BrekTowerController& tower) {
    // For a pest that is not a melee attacker the blow does no damage here, yet
    // AttackDamageToTower still goes on to the extras.
    if (Unit().IsMeleeAttacker()) Strike(tower, damage);
}

void BrekEnemyAttackController::Strike(BrekTowerController& tower, float damage, bool isCritical) {
    tower.TakeDamageFromEnemy(damage, false, GetNode(), isCritical);
    ReflectDamageToMeleeAttackerFromTower(tower, damage);
}

void BrekEnemyAttackController::ReflectDamageToMeleeAttackerFromTower(const BrekTowerController& tower,
                                                                      float dealtDamage) {
    const float reflected = tower.GetReflectDamageToMeleeAttacker(dealtDamage);
    if (reflected > 0 && Unit().IsMeleeAttacker()) Unit().TakeDamage(reflected);
}

void BrekEnemyAttackController::DrainLife(float dealtDamage) {
    constexpr float kShareHealed = 0.2f;
    // Small blows may heal nothing: 2 damage gives 0.4, which rounds to 0, while 12 gives 2.4 and
    // heals 2.
    Unit().PlusHpHealtBar(static_cast<float>(base::RoundHalfEven(kShareHealed * dealtDamage)));
}

// An override must call this one too, or routines and delayed calls would outlive the pest's time
// on the map. Clearing the pending flag makes a late Attack event harmless.
void BrekEnemyAttackController::OnDisable() {
    StopRoutines();
    engine::CancelCalls(this);
    _extrasTower = nullptr;
    _swingHitPending = false;
}

}  // namespace game
