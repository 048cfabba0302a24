// Pollen that the garden gives: hopping out of a unit or falling from the sky onto a lane, to be tapped.
#pragma once

#include "engine/types.h"

namespace game::BrekUtils {

void InstantiatePollen(Node* parent);  // hops out of `parent`; none in the two random modes
void InstantiateAndAutoCollectPollen(Node* parent);
Node* DropPollen(Vec2 position, bool isFlashingAndAutoDestroy, bool randomY, Action callback = {});

}  // namespace game::BrekUtils
