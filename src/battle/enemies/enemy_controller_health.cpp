// How a pest is hurt, healed and killed.
#include "base/random.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/sensors/enemy_overlap_box.h"
#include "battle/enemies/battlefield.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "battle/enemies/unit/enemy_combat_ui.h"
#include "battle/enemies/unit/enemy_damage_group.h"
#include "battle/enemies/unit/enemy_elite.h"
#include "battle/enemies/unit/enemy_look.h"
#include "battle/enemies/unit/enemy_walk.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/tower_controller.h"

namespace game {
namespace {

constexpr float kDodgeChance = 0.25f;
constexpr float kHealIconSeconds = 3;
constexpr float kLeaveEarlySeconds = 0.1f;  // before the end of the Dead clip
constexpr float kDeathPuffScale = 0.3f;
constexpr Vec2 kBlastHalfExtents{1.5f, 1.5f};
constexpr float kBlastFactor = 2;

}  // namespace

// Remembers the raw damage, may stun the pest on account of the tower it is engaged with, then
// offers the hit to its group. A hit with damageShare set is already a member's portion: it goes
// straight to this pest, or it would be shared out again, and it causes no flinch. The link event
// is raised in both cases, even after a dodge.
void BrekEnemyController::TakeDamage(float damage, bool, bool isCritical, bool damageShare, bool skipDodge,
                                     bool doLink) {
    if (!_data) return;
    _life.lastDamage = damage;

    const BrekTower* foe = _life.targetTower ? _life.targetTower->Data() : nullptr;
    if (foe && (foe->addToStunOnHit || foe->addChanceToStunEnemyForXSWhenAttacking)) {
        TakeEffect(MakeEffect<Stun>(foe->addChanceToStunEnemyForXSWhenAttackingTimeValue));
    }

    if (damageShare || !_group->Share(damage, isCritical, skipDodge)) TakeDameAndShowUI(damage, isCritical, skipDodge);
    if (!damageShare) _look->Flinch();
    OnTakeDamageToLink.Raise(damage, doLink);
}

void BrekEnemyController::TakeDameAndShowUI(float damage, bool isCritical, bool skipDodge) {
    // A dodged hit ends here, with no loss of health, no death check and no critical sign.
    if (!skipDodge && Rules().dodges && base::Random().Value() < kDodgeChance) {
        _ui->ShowMiss();
        return;
    }
    // With moreDamageTaken at 0.2, a hit of 40 costs 48. The raised amount is not written to
    // lastDamage, so a repeated hit is raised once, not twice.
    const float amount = damage + damage * _life.moreDamageTaken;
    _ui->QueueDamageNumber(amount);
    _data->hp -= amount;
    if (IsAlive()) {
        _ui->ShowHealth();
        _look->Flash();
    }
    CheckEnemyDead();
    if (isCritical) _ui->ShowCritical();
}

void BrekEnemyController::PlusHpHealtBar(float plus) {
    if (!_data || IsDead()) return;
    _ui->ShowHealNumber(plus);
    // At 90 of 100, a heal of 20 shows 20 but restores 10; the icon is then left out because the
    // pest is full.
    _data->hp = std::min(_data->hp + plus, HpDefault);
    if (_data->hp < HpDefault) BuffIcons()->AddRefreshBuffIcon(EffectType::Heal, kHealIconSeconds);
    _ui->ShowHealth();
    _look->Flash();
}

void BrekEnemyController::TakeEffect(EffectPtr effect, bool addCount, bool isTower) {
    _effectManager->AddEffect(std::move(effect), addCount, isTower);
}

void BrekEnemyController::RemoveEffect(EffectType type, std::string_view towerCode) {
    _effectManager->RemoveEffect(type, towerCode);
}

void BrekEnemyController::SetMoreDamageTakePercent(float value) {
    _life.moreDamageTaken = value;
}

// Reductions replace each other instead of adding up. From a default of 30, a cut of 10 gives 20;
// a cut of 5 during that time first returns to 30 and then gives 25. The old timer has to be
// stopped, or it would end the new reduction early.
void BrekEnemyController::SetReduceArmorWhenHit(int value, float durationReduce) {
    if (!_data) return;
    const auto restore = [this] { _data->defensePoint = base::TruncateToInt(DefenseDefault); };
    if (_life.armorReduction) {
        _life.armorReduction.Stop();
        restore();
    }
    _data->defensePoint -= value;
    BuffIcons()->AddRefreshBuffIcon(EffectType::DecreaseDefense, durationReduce);
    _life.armorReduction = After(durationReduce, restore, engine::Clock::Game);
}

void BrekEnemyController::SetReduceArmorWhenHitByPercent(float percent, float durationReduce) {
    // The fraction is what stays, so the rest is what is cut: 25 at 0.5 gives 12.5, truncated to
    // 12, which leaves 13.
    SetReduceArmorWhenHit(base::TruncateToInt(DefenseDefault - DefenseDefault * percent), durationReduce);
}

void BrekEnemyController::TakePoisonDamePerSecond(float damage, int lifeTime) {
    // A new poison takes the place of a running one, so two never tick together.
    _life.poison.Stop();
    BuffIcons()->AddRefreshBuffIcon(EffectType::Poison, static_cast<float>(lifeTime), true);
    _life.poison = Run(Poison(damage, lifeTime));
}

// The first hit lands at once and the others a game second apart: 3 times means seconds 0, 1 and
// 2. Each is a full TakeDamage, so it can be dodged or shared, and it becomes the last hit that
// DoPoisonByPupaTower repeats.
engine::Routine BrekEnemyController::Poison(float damage, int times) {
    for (int i = 0; i < times; ++i) {
        TakeDamage(damage);
        co_await engine::GameSeconds(1);
    }
}

void BrekEnemyController::DoPoisonByPupaTower() {
    TakeDamage(_life.lastDamage);
}

// ---- Death ----

void BrekEnemyController::CheckEnemyDead() {
    // A body in the pool has been reset but still has its last life's wounds; a late hit must not kill it again.
    if (!IsDead() || _life.isDead || !GetNode()->IsActive()) return;
    // Set before anything else, so that a further death check set off by the steps below returns
    // at once and the kill is counted a single time.
    _life.isDead = true;
    _ui->ShowDeath();
    if (const auto* battle = BrekGamePlayManager::Instance())
        battle->EndgameHistory().IncrementEnemyKilled(_data->enemyCode);
    PlaySfxAt(_data->sfxDead, GetNode());
    ReturnAttachments();
    if (IsElite()) {
        // Only the clip waits for the elite's own show. The death passive, the sensor and OnDied
        // below do not, so they come before the body falls.
        After(_elite->ShowDeath(), [this] { PlayDeadAnimation(); });
    } else {
        PlayDeadAnimation();
    }
    _look->StopFlash();
    RunDeathPassive();
    _sensor->OffCollider(false);
    OnDied.Raise();
}

void BrekEnemyController::PlayDeadAnimation() {
    if (_life.targetTower && _life.targetTower->IsAlive()) _life.targetTower->SetIdleAnimation();
    _walk->Collapse();
    // A clip of 1 second sends the body back after 0.9; one shorter than the margin gives a wait
    // of 0, not a negative one.
    After(std::max(_look->PlayDead() - kLeaveEarlySeconds, 0.0f), [this] { RecycleToPool(); });
}

void BrekEnemyController::RunDeathPassive() {
    const DeathPassive passive = Rules().death;
    // A puff is decoration and can be switched off; a blast also hurts, so its effect is shown
    // regardless.
    if (passive == DeathPassive::Blast || (passive == DeathPassive::Puff && AllowsCosmeticVfx())) {
        SpawnEffect("VFXEnemyDead", Position(), kDeathPuffScale);
    }
    if (passive != DeathPassive::Blast) return;
    for (BrekTowerController* tower : TowersInBox(Position() + kBodyCenter, kBlastHalfExtents)) {
        // Damage is worked out per tower, with its own defense and armor: where a swing would do
        // 45, the blast does 90.
        tower->TakeDamageFromEnemy(kBlastFactor * static_cast<float>(GetDamageToTower(tower)), false, GetNode());
    }
}

}  // namespace game
