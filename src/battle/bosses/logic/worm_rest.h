// How long the worm rests between two actions: the less health it has left, the shorter.
#pragma once

#include "base/math.h"

namespace game {

// The shortest and longest rest, in seconds, at a health of `healthPercent` (0 to 100).
base::Vec2 GetIntervalBasedOnHealth(float healthPercent);

}  // namespace game
