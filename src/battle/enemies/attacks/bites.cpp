/*
 * Settles what a bite does to the single tower it lands on, by overriding steps of the base
 * attack. The base hands over the attack's full damage at every blow, so a bite that is split over
 * two blows is halved here, and the total depends on how many blows the clip delivers. Bites that
 * go through Strike get the tower's reflected damage with it, while those that call
 * TakeDamageFromEnemy themselves must also reflect it themselves.
 */
#include "battle/enemies/attacks/bites.h"

#include "base/progress_log.h"
#include "battle/enemies/attacks/critical_hit.h"
#include "battle/enemies/battlefield.h"
#include "battle/towers/tower_controller.h"

namespace game {

void EnemyDoubleBite::OnAttackDamageToTower(float damage, BrekTowerController& tower) {
    SpawnEffect(Rules().effect, HitEffectPosition(tower), kHitEffectScale);
    if (Rules().logsHits) base::LogProgressAtErrorLevel("Colorado damage: {} - damage/2:{}", damage, damage / 2);
    // An attack of 30 deals 15 here. The other 15 comes only with a second Attack event, which
    // counts only if the kind's rules set multiHit.
    Strike(tower, damage / 2);
}

Vec2 EnemyDoubleBite::HitEffectPosition(const BrekTowerController& tower) const {
    return tower.GetNode()->Position();
}

void BrekEnemyTickController::OnAttackDamageToTower(float damage, BrekTowerController& tower) {
    const float sip = damage / 2;
    tower.TakeDamageFromEnemy(sip, false, GetNode());
    DrainLife(sip);
    ReflectDamageToMeleeAttackerFromTower(tower, sip);
}

void BrekEnemyTarnishedPlantBugController::OnAttackDamageToTower(float damage, BrekTowerController& tower) {
    SpawnEffect(Rules().effect, tower.GetNode()->Position(), kHitEffectScale);
    const bool isCritical = RollPestCritical();
    // Scaled before anything uses it, so the healing and the reflection grow too: 20 becomes 30,
    // which heals 6 instead of 4.
    if (isCritical) damage *= kPestCriticalFactor;
    tower.TakeDamageFromEnemy(damage, false, GetNode(), isCritical);
    DrainLife(damage);
    BreakArmor(tower, Rules().armorBreakKey);
    ReflectDamageToMeleeAttackerFromTower(tower, damage);
}

void BrekEnemyCornEarwormController::DoAttackSkill(float damage, BrekTowerController& tower) {
    constexpr float kFrenzySeconds = 5;
    constexpr float kFrenzy = 0.33f;
    BrekEnemyAttackController::DoAttackSkill(damage, tower);
    // The flag is set when the first attack starts, not when its blow lands, so the frenzy is
    // granted once even if that bite meets nothing.
    if (std::exchange(_hasBitten, true)) return;
    Unit().TakeEffect(MakeEffect<IncreaseAttackSpeed>(kFrenzySeconds, kFrenzy, tower.Data()->towerCode));
}

void BrekEnemyCucumberBeetleController::OnAttackDamageToTower(float, BrekTowerController& tower) {
    constexpr float kFuseSeconds = 0.2f;  // real time
    constexpr float kFatalWound = 99999;
    // The tower owns the fuse, which burns on when the beetle has gone.
    tower.After(kFuseSeconds, [&tower, life = tower.SpawnGeneration()] {
        // The tower's body may have begun another life during the fuse, so the generation taken at
        // the bite must still match. The wound goes straight to hp, not through
        // TakeDamageFromEnemy.
        if (tower.SpawnGeneration() == life && tower.IsAlive()) tower.Data()->hp -= kFatalWound;
    });
}

}  // namespace game
