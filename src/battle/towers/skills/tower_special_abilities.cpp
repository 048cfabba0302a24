/*
 * Registers the component that keeps a tower's listed special abilities.
 */
#include "battle/towers/skills/tower_special_abilities.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekTowerSpecialAbilities);

}  // namespace game
