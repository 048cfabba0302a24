// The stuns, slows and armour breaks that a tower's shots carry, by its skills and by its kind.
#pragma once

namespace game {

class BossAdapter;
class BrekEnemyController;
class BrekTower;

inline constexpr float kShotDebuffSeconds = 3;

void ApplyOnHitSkills(BrekTower& tower, BrekEnemyController& enemy);
void ApplyOnHitSkills(const BrekTower& tower, BossAdapter& boss);

}  // namespace game
