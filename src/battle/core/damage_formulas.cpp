/*
 * The attacks of towers and pests all come down to DamageAfterArmor, with the wrappers supplying
 * the defence and the armour percentage of the target. Ultimate damage and damage per second build
 * on that rounded result and are not rounded again. Only the critical and the health-stealing
 * rolls use chance; the rest depends on the arguments alone.
 */
#include "battle/core/damage_formulas.h"

#include "base/math.h"
#include "base/random.h"
#include "battle/bosses/boss_adapter.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/units/tower.h"

namespace game {
namespace {

// NaN and infinity also become 0, which covers a division by an attack interval of 0.
float NotNegative(float damage) {
    return std::isfinite(damage) && damage > 0 ? damage : 0;
}

int StolenHealth(float damage, float chance, float share) {
    // Damage 10 with a share of 0.25 is 2.5, which rounds to the even 2.
    return chance >= base::Random().Value() ? base::RoundHalfEven(damage * share) : 0;
}

}  // namespace

namespace BrekUtils {

float DamageAfterArmor(float attack, float defense, int armorPercent) {
    // Defence is subtracted before the percentage applies: attack 50, defence 20 and 75 percent
    // give 22.5, rounded to 22. An attack weaker than the defence gives 0.
    return NotNegative(base::RoundedHalfEven((attack - defense) * static_cast<float>(armorPercent) / 100));
}

float GetDamageFromTowerToEnemy(const BrekTower& tower, const Ref<BrekEnemyController>& enemy) {
    return GetDamageFromTowerToEnemy(tower.damagePoint, tower, enemy);
}

// Takes the attack separately, so that a caller can raise it, as the ultimate does, and keep the
// tower's armour percentages.
float GetDamageFromTowerToEnemy(float baseDamage, const BrekTower& tower, const Ref<BrekEnemyController>& enemy) {
    if (!enemy) return 0;
    return DamageAfterArmor(baseDamage, static_cast<float>(enemy->GetEnemyDefensePoint()),
                            tower.GetDamagePercentOfEnemyArmorType(enemy->Data()->attributes.armorType));
}

float GetDamageFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss) {
    return GetDamageFromTowerToBoss(tower.damagePoint, tower, boss);
}

float GetDamageFromTowerToBoss(float baseDamage, const BrekTower& tower, const Ref<BossAdapter>& boss) {
    if (!boss) return 0;
    return DamageAfterArmor(baseDamage, boss->GetBossDefensePoint(),
                            tower.GetDamagePercentOfBossArmorType(boss->GetBossArmorType()));
}

float GetDamageEnemyToTower(const BrekEnemy& enemy, const Ref<BrekTowerController>& tower) {
    return DamageAfterArmor(enemy.damagePoint, static_cast<float>(tower->Data()->defensePoint),
                            enemy.GetDamagePercentOfArmorType(tower->GetTowerArmorType()));
}

float GetUltimateDamageFromTower(const BrekTower& tower, const Ref<BrekEnemyController>& enemy) {
    // The flat bonus is added before defence, the coefficient after it. Damage 40, bonus 10,
    // defence 20, 100 percent and coefficient 1.5 give 30, then 45.
    return NotNegative(tower.ultimateDamageCoefficient *
                       GetDamageFromTowerToEnemy(tower.increaseUltimateDameValue + tower.damagePoint, tower, enemy));
}

float GetUltimateDamageFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss) {
    // The same numbers give 20, then 30 here.
    return NotNegative(GetDamageFromTowerToBoss(tower, boss) * tower.ultimateDamageCoefficient);
}

float GetDpsFromTower(const BrekTower& tower, const Ref<BrekEnemyController>& enemy) {
    // The ultimate coefficient counts, but not the flat bonus: damage 20 after armour, coefficient
    // 1.5 and an interval of 2 give 15.
    return NotNegative(GetDamageFromTowerToEnemy(tower, enemy) * tower.ultimateDamageCoefficient /
                       tower.attackInterval);
}

float GetDpsFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss) {
    return NotNegative(GetUltimateDamageFromTowerToBoss(tower, boss) / tower.attackInterval);
}

bool GetIsCritial(float percent) {
    // The percentage is on a scale of 100, unlike the fractions used for stealing. At 0 it cannot
    // succeed, since the comparison is strict.
    return static_cast<float>(base::Random().Int(0, 100)) < percent;
}

float GetDamageCritial(float damage, float multiplier) {
    return base::RoundedHalfEven(damage * multiplier);
}

int AddChanceToStealPercentHpOnDamage(const BrekTower&, float damage, const Ref<BrekEnemyController>& enemy,
                                      float percentSteal, float percentPlus) {
    // No random number is drawn when the target is gone.
    return enemy ? StolenHealth(damage, percentSteal, percentPlus) : 0;
}

int AddChanceToStealPercentHpOnDamage(const BrekTower&, float damage, const Ref<BossAdapter>& boss, float percentSteal,
                                      float percentPlus) {
    return boss ? StolenHealth(damage, percentSteal, percentPlus) : 0;
}

}  // namespace BrekUtils

}  // namespace game
