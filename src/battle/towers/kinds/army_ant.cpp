// The army ant, which eats a wasp nest.
#include "battle/towers/kinds/nest_eater.h"
#include "core/units/enemy.h"

namespace game {

class BrekArmyAntController final : public NestEater {
public:
    BrekArmyAntController() : NestEater({.brood = EnemyTypeAnimationEspecial::Wasp, .chewSpeed = 2}) {}
};

REGISTER_TOWER_KIND(ArmyAnt, BrekArmyAntController);

}  // namespace game
