// How a tower is hurt, healed, revived and killed.
#include "base/log.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/sensors/tower_overlap_box.h"
#include "battle/enemies/effects/effect_manager.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/prep_results/endgame_history_collector.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"
#include "battle/towers/unit/tower_combat_ui.h"
#include "battle/towers/unit/tower_look.h"
#include "battle/towers/unit/tower_status_effects.h"
#include "core/player/tower_data.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

using Clip = BrekConstant::AnimationState;

// Nearly 2 hours 47 minutes. While the mark lasts, TakeDamageHealthBar ignores a Revive effect, so
// in practice a tower is revived once.
constexpr float kAntiReviveSeconds = 9999;
constexpr float kReviveGraceSeconds = 3;
constexpr float kLastPollenSeconds = 1;  // real time, as is the next
constexpr float kDeathSeconds = 1;

}  // namespace

// ---- Effects ----

void BrekTowerController::TakeEffect(EffectPtr effect, bool addCount, bool isTower) {
    // The usual way in, through AddEffect. ReviveNow calls the manager's TakeEffect instead where
    // a refusal must not happen.
    _effectManager->AddEffect(std::move(effect), addCount, isTower);
}

void BrekTowerController::RemoveEffect(EffectType type) {
    _effectManager->RemoveEffect(type);
}

void BrekTowerController::RemoveEffect(EffectType type, std::string_view towerCode) {
    _effectManager->RemoveEffect(type, towerCode);
}

void BrekTowerController::ApplyPassiveBurnAttack(float damage, float seconds, Node* /*attacker*/) {
    if (IsAlive()) _status->Burn(damage, seconds);
}

void BrekTowerController::ApplyPassivePoisonAttack(float damage, float seconds, Node* /*attacker*/) {
    if (IsAlive()) _status->Poison(damage, seconds);
}

void BrekTowerController::DoStun(float seconds) {
    _status->StunFor(seconds);
}

void BrekTowerController::CanHealing(float seconds) {
    _status->BlockHealsFor(seconds);
}

void BrekTowerController::ReduceArmor(float amount, float seconds, EnemyTypeAnimationEspecial /*enemyType*/) {
    _status->ReduceArmor(amount, seconds);
}

// A share of the blow: with 0.25 on the tower, a hit of 40 reflects 10. The tower must have its
// data.
float BrekTowerController::GetReflectDamageToMeleeAttacker(float enemyDamage) const {
    return _data->reflectDamageToMeleeAttacker * enemyDamage;
}

bool BrekTowerController::TryConsumeSlowAttackSpeedProc(float now) {
    // The gate is asked last, so a tower without this trait never uses up its cooldown.
    return _data && _data->firstEnemyHitItWillBeReduceItAttackSpeedFor5Second &&
           _life.slowProcGate.TryConsume(now, BrekAttackSpeedDebuff::ProcCooldownSeconds);
}

// ---- A hit, from the blow down to the loss of health ----

void BrekTowerController::TakeDamageFromEnemy(float damage, bool isBoss, Node* /*attacker*/, bool isCritical) {
    if (!GetNode()->IsActive() || _effectManager->HasActiveEffect(EffectType::HealAndImmortal)) return;
    // No hit lands during an ultimate. The kind is still told through DodgesHit, but its answer
    // changes nothing here.
    if (IsUltimate()) {
        _behaviour->DodgesHit();
        return;
    }
    // These reactions come before TakeDamage, where the kind may dodge, so a dodged blow triggers
    // them as well.
    if (_behaviour) {
        _behaviour->ApplyIncreaseDefenseOnHitStacksUp5Times();
        _behaviour->ApplyIncreaseXHpRegenRateWhenBeingHitStacksUp5Times();
        _behaviour->AddChanceToBlockDame();
        _behaviour->ApplySpecialTakeDameVFX();
        _behaviour->ApplyHPRegenWhenGettingHit();
    }
    TakeDamage(_status->AfterDamageReduction(damage), isBoss);
    if (isCritical) _ui->ShowCritical();
    PlaySfxAt(_data->sfxAttackImpact, GetNode());
}

void BrekTowerController::TakeDamage(float damage, bool isFromBoss) {
    // Asked before anything is shared or softened, so a dodged hit costs the neighbours nothing
    // either. What passes is cut to whole points: 7.9 becomes 7.
    if (_behaviour && _behaviour->DodgesHit()) return;
    if (!IsUltimate()) ShareOrTakeDamage(base::TruncateToInt(damage), isFromBoss);
}

// The kind softens first, then the flat block is taken off. A hit of 50 that the kind lowers to
// 30, with a block value of 12.8, ends at 18. The result can fall below zero; TakeDamageHealthBar
// treats that as no loss.
int BrekTowerController::SoftenedDamage(int damage, bool isFromBoss) const {
    if (_behaviour) damage = _behaviour->SoftenHit(damage, isFromBoss);
    if (_data->addBlockDamageAttacker) damage -= base::TruncateToInt(_data->addChanceToBlockDameValue);
    return damage;
}

// A hit takes one of three ways: a sharing tower splits it over its group, a tower with a sharer
// nearby passes it on, and any other bears it alone.
void BrekTowerController::ShareOrTakeDamage(int damage, bool isFromBoss) {
    const int softened = SoftenedDamage(damage, isFromBoss);
    const TowerRefs group = BrekGamePlayManager::Instance()->GetFourTowersNearBy(this);

    if (_data->shareDamageWith4TowersNextToIt && !group.empty()) {
        // The softened damage is split by whole-number division, so 50 over four towers costs each
        // 12 and the remaining 2 vanish. The parts go straight to the health bars, without further
        // softening, and do not count as a boss's, so immortal towers lose nothing.
        for (const auto& tower : group) {
            tower->SetDefenseAnimation();
            tower->TakeDamageHealthBar(softened / static_cast<int>(group.size()), false);
        }
        return;
    }
    const auto sharer =
        std::ranges::find_if(group, [](const auto& tower) { return tower->Data()->shareDamageWith4TowersNextToIt; });
    // The sharer gets the damage before softening, because its own TakeDamage applies its own
    // dodge and softening. Passing on the softened value would reduce the hit twice.
    if (sharer != group.end()) {
        (*sharer)->TakeDamage(static_cast<float>(damage), isFromBoss);
        return;
    }
    SetDefenseAnimation();
    TakeDamageHealthBar(softened, isFromBoss);
}

void BrekTowerController::SetDefenseAnimation() {
    if (_behaviour && !IsUltimate()) _behaviour->Brace();
}

void BrekTowerController::ApplyDirectHpLoss(int amount) {
    // Skips dodging, softening and sharing, but an immortal tower still loses nothing, as the loss
    // is not passed on as a boss's.
    if (amount <= 0 || _life.isDead || !_data || _effectManager->HasActiveEffect(EffectType::HealAndImmortal)) return;
    TakeDamageHealthBar(amount, false);
}

// Hits, shared parts and direct losses all end here. The check on isDead keeps a tower whose death
// is being dealt with from being hurt again.
void BrekTowerController::TakeDamageHealthBar(int damage, bool isFromBoss) {
    if (_life.isDead || !GetNode()->IsActive() || (_life.isImmortal && !isFromBoss)) return;
    const auto loss = static_cast<float>(std::max(damage, 0));
    _ui->QueueDamageNumber(loss);
    _data->hp -= loss;

    const bool isGuarded =
        _effectManager->HasActiveEffect(EffectType::Revive) && !_effectManager->HasActiveEffect(EffectType::AntiRevive);
    // Must come before CheckTowerDead, which would set isDead and begin the death that the revival
    // is meant to prevent.
    if (IsDead() && isGuarded) {
        ReviveNow();
        return;
    }
    _ui->ShowHit();
    CheckTowerDead();
}

// Health stops at HpDefault: 90 of 100 healed by 30 ends at 100, while the number shown is the
// full 30.
void BrekTowerController::PlusHpHealtBar(float amount) {
    if (!_status->CanHeal() || _life.isDead) return;
    _data->hp = std::min(_data->hp + amount, HpDefault);
    _ui->ShowHeal(amount);
}

void BrekTowerController::ReviveNow() {
    RemoveEffect(EffectType::IncreaseHP);
    PlusHpHealtBar(HpDefault);
    // Past the refusals: a tower that shrugs off debuffs must still be marked as revived.
    _effectManager->TakeEffect(MakeEffect<AntiRevive>(kAntiReviveSeconds), false, true);
    // During these seconds TakeDamageFromEnemy and ApplyDirectHpLoss refuse every loss.
    TakeEffect(MakeEffect<HealAndImmortal>(kReviveGraceSeconds));
    SpawnEffect("StarMagicExplosion", GetNode()->Position() - Vec2(0, 0.25f), 0.5f);
}

void BrekTowerController::TurnOffHealthBar() {
    _ui->HideRow();
    // The rest is for the dead only, so CheckTowerDead has to set isDead before it gets here.
    if (!_life.isDead) return;
    BuffIcons()->OffAllBuffIcon();
    _look->StopFlash();
    if (_behaviour) _behaviour->PlayVFXDead();
}

// ---- Death ----

void BrekTowerController::CheckTowerDead() {
    if (!_data || IsAlive() || _life.isDead || !GetNode()->IsActive()) return;
    _ui->FlushDamageNumbers();
    // Set before anything else reacts to the death, so that a call coming back here returns at the
    // first check and the death is handled once.
    _life.isDead = true;
    StandDown();

    // An armed trap that goes off when killed counts as having destroyed itself. It leaves here,
    // without the tally of kills by enemies and without TowerDead.
    if (_life.isTrapReady && _behaviour && _behaviour->GoesOffWhenKilled()) {
        RecordSelfDestructOnce();
        TurnOffHealthBar();
        _behaviour->DoExplosiveMyself();
        return;
    }
    // A nest eater is never counted as killed by an enemy; its end counts as self-destruction if
    // its deployment was recorded. Other towers count as killed unless they had already destroyed
    // themselves.
    if (IsNestEater(Kind())) {
        if (_life.deployRecorded) RecordSelfDestructOnce();
        if (_behaviour) _behaviour->KillConsumeCall();
    } else if (!_life.selfDestructRecorded) {
        BrekGamePlayManager::Instance()->EndgameHistory().IncrementTowerKilledByEnemy(_data->towerCode);
    }
    // A trap killed while still arming must not become ready or change its pose during its death.
    _life.trapArming.Stop();
    _life.trapPose.Stop();
    base::Guarded("BrekTowerController/TowerDead", [this] { TowerDead(); });
}

// Runs before the kind's own ending in CheckTowerDead, so calls that the explosion or
// KillConsumeCall may schedule are not cancelled with the old ones.
void BrekTowerController::StandDown() {
    _sensor->OnOffCollider(false);
    ReturnAllVFXToPool();
    if (_behaviour) _behaviour->CancelInvokes();
}

void BrekTowerController::TowerDead() {
    TurnOffHealthBar();
    _life.isAnimationDead = true;
    BrekGamePlayManager& battle = *BrekGamePlayManager::Instance();
    battle.UpdateRemainingAmountHistoryTower(_data->towerCode);
    battle.UpdateTotalTowerDestroyed();
    // Gives up the lane now, not when the body is recycled a second or more later. Recycling does
    // not count it twice.
    LeaveLane();
    PlaySfxAt(_data->sfxDead, GetNode());

    // The last nectar delays the death clip by a second, so such a tower is recycled about 2
    // seconds after dying instead of 1.
    if (_data->instantSpawnANectarAfterDying && _behaviour) {
        _behaviour->InstantSpawnANectarAfterDying();
        After(kLastPollenSeconds, [this] { PlayDeathAnimation(); });
    } else {
        PlayDeathAnimation();
    }
}

void BrekTowerController::PlayDeathAnimation() {
    const Action leave = [this] {
        BrekGamePlayManager::Instance()->SetLostTower();
        RecycleToPool();
    };
    const Clip death = _behaviour ? _behaviour->DeathClip() : Clip::Dead;
    // Without a death clip there is nothing to wait for, so the tower is counted as lost and
    // recycled at once.
    if (!TowerDynamicAnimation()->HasAnimation(death)) {
        leave();
        return;
    }
    TowerDynamicAnimation()->SetAnimation(death, false, {}, {}, {}, {}, 1, 0);
    // The wait is fixed and does not follow the length of the clip.
    After(kDeathSeconds, leave);
}

}  // namespace game
