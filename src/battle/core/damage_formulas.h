// How much a blow takes off: a tower's attack against a pest's or a boss's defence and armour, a pest's against a
// tower's, critical hits and the health a hit steals. Never negative, and 0 against a target that is gone.
#pragma once

#include "engine/types.h"

namespace game {

class BossAdapter;
class BrekEnemyController;
class BrekTower;
class BrekTowerController;
struct BrekEnemy;

namespace BrekUtils {

// What is left of an attack after defence and armour, rounded half to even.
float DamageAfterArmor(float attack, float defense, int armorPercent);
float GetDamageFromTowerToEnemy(const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetDamageFromTowerToEnemy(float baseDamage, const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetDamageFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss);
float GetDamageFromTowerToBoss(float baseDamage, const BrekTower& tower, const Ref<BossAdapter>& boss);
float GetDamageEnemyToTower(const BrekEnemy& enemy, const Ref<BrekTowerController>& tower);
float GetUltimateDamageFromTower(const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetUltimateDamageFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss);  // without the flat bonus
float GetDpsFromTower(const BrekTower& tower, const Ref<BrekEnemyController>& enemy);
float GetDpsFromTowerToBoss(const BrekTower& tower, const Ref<BossAdapter>& boss);

bool GetIsCritial(float percent);
float GetDamageCritial(float damage, float multiplier);
// The health that a hit steals: with the chance `percentSteal`, the share `percentPlus` of its damage. Both are
// fractions.
int AddChanceToStealPercentHpOnDamage(const BrekTower& tower, float damage, const Ref<BrekEnemyController>& enemy,
                                      float percentSteal, float percentPlus);
int AddChanceToStealPercentHpOnDamage(const BrekTower& tower, float damage, const Ref<BossAdapter>& boss,
                                      float percentSteal, float percentPlus);

}  // namespace BrekUtils
}  // namespace game
