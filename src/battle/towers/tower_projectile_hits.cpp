// What a tower's shot does to the pest or boss that it meets.
#include "base/log.h"
#include "base/math.h"
#include "base/random.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/core/game_play_manager.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/skills/on_hit_skills.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_projectile_controller.h"
#include "core/units/logic/tower_stat_rules.h"

namespace game {

namespace {

constexpr float kCriticalFactor = 1.5f;
constexpr float kStealChance = 0.2f;
constexpr float kStealShare = 0.2f;
constexpr float kStealHealSeconds = 1.5f;

}  // namespace

// Most ultimate shots strike where they land, or are only for show.
void BrekTowerProjectileController::OnTriggerEnter(engine::Collider& other) {
    // A body that has not yet been given its data ignores contacts, since each hit reads the
    // tower's data.
    if (!_data) return;
    if (!isUltimate) {
        HitEnemyAndTakeDamage(other);
    } else if (UltimateHitsOnContact()) {
        UltimateHitEnemyAndTakeDamage(&other);
    }
}

// ---- Amounts ----

float BrekTowerProjectileController::EnemyDamage(BrekEnemyController& enemy) const {
    // Zero means that no replacement attack was set, so the tower's own is used.
    const float attack = shot.damageIncrease != 0 ? shot.damageIncrease : _data->damagePoint;
    return BrekUtils::GetDamageFromTowerToEnemy(attack, *_data, &enemy);
}

float BrekTowerProjectileController::BossDamage(BossAdapter& boss) const {
    const float attack = shot.damageIncrease != 0 ? shot.damageIncrease : _data->damagePoint;
    return BrekUtils::GetDamageFromTowerToBoss(attack, *_data, &boss);
}

float BrekTowerProjectileController::WithReflect(float damage) const {
    // The share is a fraction: 0.2 turns 20 damage into 24.
    return damage * (1 + _reflectDamageMeleeAttacker);
}

float BrekTowerProjectileController::WithPendingCritical(float damage) const {
    // Only reads the counter and does not spend it, so each pest of a burst gets the same factor:
    // 20 becomes 30 for all of them while it is 1 or more.
    return _data->newDamagePointAfterXDamageWhenAttacking >= 1 ? damage * kCriticalFactor : damage;
}

float BrekTowerProjectileController::AfterBounce(float damage) const {
    // `_bounced` is still false at the first hit, because Ricochet sets it after that damage is
    // dealt. Only the later hit is seen as a bounce.
    return BrekRicochetDamage::DamageForHit(damage, _bounced, _data->projectileBounceOneMoreEnemy,
                                            _data->projectileBounceDamagePercent);
}

// ---- A normal shot ----

void BrekTowerProjectileController::HitEnemyAndTakeDamage(engine::Collider& other) {
    // PestOf turns nests away, so a nest without a boss adapter is passed through: no damage, no
    // sound and no contact counted.
    if (BrekEnemyController* enemy = PestOf(&other)) {
        HitEnemy(*enemy);
    } else if (BossAdapter* boss = BossOf(&other)) {
        HitBoss(*boss, other);
    }
}

void BrekTowerProjectileController::HitEnemy(BrekEnemyController& enemy) {
    const int allowedContacts = _data->projectileBounceOneMoreEnemy ? 2 : 1;
    // Contacts can go on after a hit, for instance while a delayed retirement runs. Without the
    // bounce skill the second contact retires the shot unhurtful, with it the third does; a
    // piercing shot has no such limit.
    if (++_countTriggerEnter > allowedContacts && !shot.piercing) {
        Retire();
        return;
    }

    // Taken before the effects and the damage, so that the ricochet searches from where the pest
    // was hit, whatever they do to it.
    const Vec2 place = enemy.GetNode()->Position();
    ApplyOnHitSkills(*_data, enemy, SlowOfEveryHit());
    OnHit(enemy);
    if (shot.stunTime > 0) enemy.TakeEffect(MakeEffect<Stun>(shot.stunTime));
    CheckSteal(enemy);
    PlaySfxAt(_data->sfxAttackImpact, GetNode());
    // Damage comes after the skills, the stun and the steal, so its formulas see the pest as those
    // left it.
    CheckAllPassiveAbility(enemy);
    CheckAndPlayHitEffect(Position());

    // With the bounce skill, a pest hit does not consult `isDestroy` or `timeDelay`: the shot ends
    // through Ricochet, its landing or Update.
    if (_data->projectileBounceOneMoreEnemy) {
        Ricochet(place);
    } else {
        RetireAfterHit();
    }
}

void BrekTowerProjectileController::CheckAllPassiveAbility(BrekEnemyController& enemy) {
    // A burst works out each pest's damage afresh and leaves out both `shot.damage` and the bounce
    // share.
    if (Bursts()) {
        DamageArea(enemy.GetNode()->Position());
        return;
    }
    // Most hits start from the damage fixed at launch; only a piercing shot against a melee
    // attacker works it out again. With a reflect share of 0.2, a launch damage of 20 gives 24. If
    // the formula also gives 20, piercing gives 24, or 36 with a critical pending.
    float damage = shot.damage;
    if (enemy.IsMeleeAttacker())
        damage = shot.piercing ? WithPendingCritical(WithReflect(EnemyDamage(enemy))) : WithReflect(damage);
    enemy.TakeDamage(AfterBounce(damage), true, shot.isCritical);
}

void BrekTowerProjectileController::DamageArea(Vec2 center) {
    for (BrekEnemyController* enemy : PestsAround(center)) {
        const float plain = EnemyDamage(*enemy);
        enemy->TakeDamage(WithPendingCritical(enemy->IsMeleeAttacker() ? WithReflect(plain) : plain), true,
                          shot.isCritical);
    }
}

// With nobody behind the pest it flies on.
void BrekTowerProjectileController::Ricochet(Vec2 from) {
    const BrekEnemyController* next = BrekGamePlayManager::Instance()->WaveManager()->GetEnemyBehind(from);
    // A nest counts as nobody. Returning before the stop below leaves the shot its velocity, so it
    // flies on.
    if (!next || IsNest(*next)) return;
    Fly({0, 0});
    // The second contact ends the shot instead of starting another hop.
    if (_countTriggerEnter >= 2) {
        Retire();
        return;
    }
    _bounced = true;
    DoJumpProjectile(next->GetNode()->Position());
}

void BrekTowerProjectileController::HitBoss(BossAdapter& boss, engine::Collider& collider) {
    // Found before the hit, so that the explosion shows where the shot touched the boss and not at
    // the boss's centre.
    const Vec2 contact = collider.ClosestPoint(Position());
    if (boss.HasBossEntity()) CheckAllPassiveSkillTreeAbilityToBoss(boss);
    PlaySfxAt(_data->sfxAttackImpact, GetNode());
    CheckAllPassiveAbility(boss);
    SpawnExplosion(contact);
    CheckAndPlayHitEffect(Position());
    // Bosses neither count as contacts nor start a ricochet, so even a bouncing shot follows the
    // plain rule for retiring here.
    RetireAfterHit();
}

void BrekTowerProjectileController::CheckAllPassiveAbility(BossAdapter& boss) {
    if (Bursts()) {
        // A burst applies the pending critical but no bounce share; a single hit does the reverse.
        // Halves round to the even number, so 22.5 becomes 22 and 23.5 becomes 24. DamageArea
        // finds pests only, so the boss is not struck twice.
        boss.TakeDamage(base::RoundedHalfEven(WithPendingCritical(BossDamage(boss))), true, shot.isCritical);
        DamageArea(boss.GetNode()->Position());
    } else {
        boss.TakeDamage(base::RoundedHalfEven(AfterBounce(BossDamage(boss))), true, shot.isCritical);
    }
}

void BrekTowerProjectileController::RetireAfterHit() {
    // Piercing overrides `isDestroy`: such a shot flies on until Update retires it.
    if (shot.isDestroy && !shot.piercing) RetireAfter(shot.timeDelay);
}

// ---- An ultimate shot ----

void BrekTowerProjectileController::UltimateHitEnemyAndTakeDamage(engine::Collider* other) {
    if (BrekEnemyController* enemy = PestOf(other)) {
        const Vec2 place = enemy->GetNode()->Position();
        if (shot.stunTime > 0) enemy->TakeEffect(MakeEffect<Stun>(shot.stunTime));
        OnUltimateHit(*enemy);
        // Worked out after the stun and OnUltimateHit, so the formula sees what they did to the
        // pest.
        const float plain = BrekUtils::GetUltimateDamageFromTower(*_data, enemy);
        CheckSteal(*enemy);
        // A pest gets one bonus or the other, not both. From 40, a melee attacker with a reflect
        // share of 0.25 takes 50, and another pest takes 60 while a critical is pending.
        enemy->TakeDamage(enemy->IsMeleeAttacker() ? WithReflect(plain) : WithPendingCritical(plain), true,
                          shot.isCritical);
        SpawnExplosion(place);
    } else if (BossAdapter* boss = BossOf(other)) {
        const float plain = BrekUtils::GetUltimateDamageFromTowerToBoss(*_data, boss);
        boss->TakeDamage(base::RoundedHalfEven(WithPendingCritical(plain)), true, shot.isCritical);
        CheckPassiveUltimateToBoss(*boss);
        SpawnExplosion(other->ClosestPoint(Position()));
    } else {
        // Reached with null too, as when an aimed target has gone: there is no sound, and no
        // retirement is started.
        return;
    }
    PlaySfxAt(_data->sfxAttackImpact, GetNode());
    RetireAfterHit();
}

void BrekTowerProjectileController::HitRandom() {
    // Deals no damage. The place only decides where the effect shows, so it is drawn from the
    // cosmetic generator.
    CheckAndPlayHitEffect({static_cast<float>(base::CosmeticRandom().Int(1, 9)), Position().y});
    RetireAfterHit();
}

// ---- Skills ----

void BrekTowerProjectileController::CheckSteal(BrekEnemyController& enemy) {
    if (!_data->addChanceToSteal20PercentHpOnDamage) return;
    // The formula is given the launch damage, not the amount that this hit ends up dealing.
    StealHealth(BrekUtils::AddChanceToStealPercentHpOnDamage(*_data, shot.damage, &enemy, kStealChance, kStealShare));
}

void BrekTowerProjectileController::CheckAllPassiveSkillTreeAbilityToBoss(BossAdapter& boss) {
    if (_data->addChanceToSteal20PercentHpOnDamage) {
        StealHealth(
            BrekUtils::AddChanceToStealPercentHpOnDamage(*_data, shot.damage, &boss, kStealChance, kStealShare));
    }
    // HitBoss leaves the on-hit skills to this method, whereas HitEnemy applies them itself. An
    // override that does not call this one drops them, along with the steal.
    ApplyOnHitSkills(*_data, boss, SlowOfEveryHit());
}

float BrekTowerProjectileController::SlowOfEveryHit() const {
    return _data->increaseSlowEnemyWhenAttackingPercent;
}

void BrekTowerProjectileController::CheckPassiveUltimateToBoss(BossAdapter& /*boss*/) {
    if (!Tower()) base::LogError("Null Boss || Null Tower Controller");
}

void BrekTowerProjectileController::StealHealth(int amount) {
    // The heal is lost if the tower has gone, rather than given to whatever tower now uses its
    // body.
    BrekTowerController* tower = Tower();
    if (!tower || amount <= 0) return;
    tower->TakeEffect(MakeEffect<Heal>(kStealHealSeconds, static_cast<float>(amount), _data->towerCode));
    SpawnEffectById(_data->vfxPasiveID, tower->GetNode()->Position(), 0.5f, 1);
}

}  // namespace game
