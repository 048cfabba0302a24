// The skill with which a tower hits harder the longer it keeps at the same target. Against a boss the growth is capped.
#pragma once

#include <vector>

#include "battle/towers/unit/enemy_is_hitted.h"

namespace game {

class BrekEnemyController;
class BrekTowerController;

class GrowingDamage {
public:
    // Each counts one hit and gives the factor on its damage.
    float HitPest(BrekTowerController& tower, const BrekEnemyController& pest);
    float HitBoss(const BrekTowerController& tower);

    static void ShowIcon(BrekTowerController& tower);

private:
    std::vector<EnemyIsHitted> _pestHits;
    int _bossHits = 0;
};

}  // namespace game
