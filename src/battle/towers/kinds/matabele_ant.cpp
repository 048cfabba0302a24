// The Matabele ant, which eats a termite mound.
#include "battle/towers/kinds/nest_eater.h"
#include "core/units/enemy.h"

namespace game {

class BrekMatabeleAntController final : public NestEater {
public:
    BrekMatabeleAntController() : NestEater({.brood = EnemyTypeAnimationEspecial::TermineSoldier, .chewSpeed = 1.1f}) {}

private:
    void OnMealBegun() override { GetNode()->Translate({0, -0.15f}); }  // down to the foot of the mound
};

REGISTER_TOWER_KIND(MatabeleAnt, BrekMatabeleAntController);

}  // namespace game
