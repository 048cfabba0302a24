/*
 * On entering a step, passes its content fields to the tutorial manager, which shows the ring,
 * spotlight or finger under that step's code.
 */
#include "tutorials/battle/steps/generic_steps.h"

#include "core/tutorials/battle/tutorial_v2_manager.h"

namespace game {

REGISTER_TUTORIAL_STEP(Step_TextboxTap);
REGISTER_TUTORIAL_STEP(Step_HighlightTap);
REGISTER_TUTORIAL_STEP(Step_Spotlight);
REGISTER_TUTORIAL_STEP(Step_WorldPointer);

void Step_HighlightTap::OnEnter(TutorialV2Manager& manager) {
    if (!targetKey.empty()) manager.ShowHighlightAtTarget(code, manager.GetTarget(targetKey), fingerOffset);
}

void Step_Spotlight::OnEnter(TutorialV2Manager& manager) {
    manager.ShowTowerSpotlight(code, towerSlotIndices);
}

void Step_WorldPointer::OnEnter(TutorialV2Manager& manager) {
    // Compares the squared length, so a point at least 0.00001 from the origin counts as set.
    if (worldPosition.x * worldPosition.x + worldPosition.y * worldPosition.y >= 1e-10f) {
        manager.ShowFingerAtWorld(code, worldPosition);
    }
}

}  // namespace game
