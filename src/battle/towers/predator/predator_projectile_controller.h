// The predator plant's vine: it is thrown at a pest, and binds it where it stands.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

class BrekEnemyController;
class KnownEnemy;

class BrekPredatorProjectileController : public engine::Component {
public:
    // `onMissed` runs when the pest has gone and the vine lands on bare ground.
    void ShootEnemy(BrekEnemyController& enemy, float seconds, std::string sfxImpact, Action onMissed);

private:
    void Land(const KnownEnemy& aimedAt, const std::string& sfxImpact, const Action& onMissed);
};

}  // namespace game
