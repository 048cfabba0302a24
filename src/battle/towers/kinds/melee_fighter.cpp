/*
 * Runs the swings and the ultimate that close fighters have in common, leaving what a blow does to
 * the subclass. Both kinds of attack pass through Swing, which starts the clip and hands over to
 * OnBlow. The ultimate calls its hooks around one clip: begun, shield, strike, ended. A range lent
 * to it by ExtendRangeForUltimate is given back in FinishUltimate.
 */
#include "battle/towers/kinds/melee_fighter.h"

#include "battle/towers/tower_vfx.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

namespace {

constexpr float kReachBehind = 0.25f;
constexpr float kReachBeyondRange = 0.5f;
constexpr float kLaneHalfHeight = 0.1f;

// The waits are taken by value because the coroutine outlives the call that started it. Waits of
// 0.2 and 0.3 give three hits, at 0, 0.2 and 0.5 seconds.
engine::Routine HitAndWait(std::vector<float> waits, Action hit) {
    hit();
    for (const float seconds : waits) {
        co_await engine::GameSeconds(seconds);
        hit();
    }
}

}  // namespace

void MeleeFighter::DoAttackSkill(float damage, BrekEnemyController* enemy) {
    BrekTowerAttackController::DoAttackSkill(damage, enemy);
    Swing(enemy, damage);
}

void MeleeFighter::DoAttackBossSkill(float damage, BossAdapter* boss) {
    BrekTowerAttackController::DoAttackBossSkill(damage, boss);
    Swing(boss, damage);
}

void MeleeFighter::Swing(const Victim& target, float damage) {
    if (!target) return;
    PlaySfx(Data().sfxAttack);
    PlayAttack(true, [this, target, damage] { OnBlow(target, damage); }, _attackClip);
}

void MeleeFighter::ShowHit(const Victim& target) {
    if (target && _hitEffectGate.TryPass()) SpawnEffect("MeleeAttack", target.Position(), 0.5f);
}

std::vector<std::pair<Victim, RolledDamage>> MeleeFighter::BlowsAlongTheLane(bool isCritical) const {
    // With an attackRange of 2, half is 1.375 and the centre lies 1.125 ahead, so the box runs
    // from 0.25 behind the fighter to 2.5 in front.
    const float half = (kReachBehind + Data().attackRange + kReachBeyondRange) / 2;
    std::vector<std::pair<Victim, RolledDamage>> blows;
    for (const Victim target : PestsInBox(Position() + Vec2(half - kReachBehind, 0), {half, kLaneHalfHeight}))
        blows.emplace_back(target,
                           RolledDamage{target.DamageFrom(Data()) * (isCritical ? kCriticalFactor : 1), isCritical});
    return blows;
}

void MeleeFighter::Flurry(std::span<const float> waits, Action hit) {
    Run(HitAndWait({waits.begin(), waits.end()}, std::move(hit)));
}

// ---- The ultimate ----

void MeleeFighter::DoUltimate(const ColliderRefs& enemies, float damageEnemy, float damageBoss) {
    BrekTowerAttackController::DoUltimate(enemies, damageEnemy, damageBoss);
    _ultimateDamageToOwnTarget = damageEnemy;
    OnUltimateBegun();
    // Comes after the begun hook, so a range extended there is already in place when the targets
    // are gathered.
    RefreshUltimateTargets();

    // The victims are fixed at the cast: a pest that arrives later is not struck, and those gone
    // by the time of a strike are dropped first.
    const auto strike = [this, victims = VictimsOf(enemiesAffectedByUltimate)]() mutable {
        std::erase_if(victims, [](const Victim& victim) { return !victim; });
        OnUltimateStrike(victims);
    };
    Animation().SetAnimationUltimateWithShield(
        Clip::Ultimate, false, [this] { OnUltimateShield(); }, strike, [this] { FinishUltimate(); });
}

// An ultimate that begins during another must not take the longer range for the usual one.
void MeleeFighter::ExtendRangeForUltimate(float cells) {
    if (_rangeBeforeUltimate) return;
    _rangeBeforeUltimate = Data().attackRange;
    Data().attackRange += cells;
}

void MeleeFighter::FinishUltimate() {
    // Taking the stored value also empties it, so the next ultimate can extend again. With nothing
    // stored, the range stays as it is.
    Data().attackRange = std::exchange(_rangeBeforeUltimate, std::nullopt).value_or(Data().attackRange);
    PlayIdle();
    EndUltimate();
    OnUltimateEnded();
}

}  // namespace game
