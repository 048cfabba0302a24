// The stuns, slows and armour breaks that a tower's shots carry by its skills. The shot says how much of a pest's speed
// each of its hits takes away: the skill's share, with its kind's own added (`SlowOfEveryHit`).
#pragma once

namespace game {

class BossAdapter;
class BrekEnemyController;
class BrekTower;

inline constexpr float kShotDebuffSeconds = 3;

void ApplyOnHitSkills(BrekTower& tower, BrekEnemyController& enemy, float slowOfEveryHit);
void ApplyOnHitSkills(const BrekTower& tower, BossAdapter& boss, float slowOfEveryHit);

}  // namespace game
