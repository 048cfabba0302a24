/*
 * Counts a tower's hits on its targets and turns the count into a factor that compounds. Pest hits
 * are filed by node name, boss hits in one running total. The factor comes from the hits before
 * the present one, so a first hit gets 1.
 */
#include "battle/towers/kinds/growing_damage.h"

#include <cmath>

#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"

namespace game {

namespace {

constexpr int kMostBossSteps = 5;
constexpr float kIconSeconds = 3;

float Growth(const BrekTower& data, int steps) {
    // At 10 percent, three steps give 1.1 cubed, about 1.33.
    return std::pow(1 + data.increaseDamageOnEveryHitOnTheSameEnemyPercent / 100, static_cast<float>(steps));
}

}  // namespace

float GrowingDamage::HitPest(BrekTowerController& tower, const BrekEnemyController& pest) {
    const BrekTower& data = *tower.Data();
    // Without the skill, or with buffs removed, the hit is not counted either.
    if (!data.increaseDamageOnEveryHitOnTheSameEnemy || data.isRemovingAllBuff) return 1;
    const int earlierHits = CountHit(_pestHits, pest.GetNode()->Name());
    if (earlierHits > 0) ShowIcon(tower);
    return Growth(data, earlierHits);
}

float GrowingDamage::HitBoss(const BrekTowerController& tower) {
    // The total is read before it goes up: the first hit has 0 steps, the sixth has 5, and later
    // ones stay at 5.
    return Growth(*tower.Data(), std::min(_bossHits++, kMostBossSteps));
}

// The effect adds nothing: it is there for its icon.
void GrowingDamage::ShowIcon(BrekTowerController& tower) {
    tower.TakeEffect(MakeEffect<IncreaseAttackByPercent>(kIconSeconds, 0.0f,
                                                         tower.Data()->towerCode + "_increaseDamageOnSameEnemy"));
}

}  // namespace game
