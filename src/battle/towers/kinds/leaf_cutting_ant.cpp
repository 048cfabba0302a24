// The leaf-cutting ant, which eats a weaver-ant nest.
#include "battle/towers/kinds/nest_eater.h"
#include "core/units/enemy.h"

namespace game {

class BrekLeafCuttingAntController final : public NestEater {
public:
    BrekLeafCuttingAntController() : NestEater({.brood = EnemyTypeAnimationEspecial::RoveBeetle, .chewSpeed = 0.5f}) {}
};

REGISTER_TOWER_KIND(LeafCuttingAnt, BrekLeafCuttingAntController);

}  // namespace game
