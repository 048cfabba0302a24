/*
 * Lowers the rest range in steps; a health of exactly 75 already gets the second.
 */
#include "battle/bosses/logic/worm_rest.h"

namespace game {

base::Vec2 GetIntervalBasedOnHealth(float healthPercent) {
    if (healthPercent > 75) return {3, 5};
    if (healthPercent > 50) return {2.5f, 4};
    return healthPercent > 25 ? base::Vec2(2, 3) : base::Vec2(1.5f, 2);
}

}  // namespace game
