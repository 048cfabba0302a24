// Steps that any level can use: a text to tap away, a ring on a control, a spotlight on placed towers, a finger on
// the garden. What they point at is set in content.
#pragma once

#include <vector>

#include "core/tutorials/battle/tutorial_v2_base_step.h"

namespace game {

class Step_TextboxTap : public TutorialV2BaseStep {
public:
    TUTORIAL_STEP_READ();
};

class Step_HighlightTap : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, targetKey, fingerOffset);
    TUTORIAL_STEP_READ();
    std::string targetKey;
    Vec2 fingerOffset{};  // from the target, in its parent's units, so that the finger leaves a number readable
    void OnEnter(TutorialV2Manager& manager) override;
};

class Step_Spotlight : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, towerSlotIndices);
    TUTORIAL_STEP_READ();
    const std::vector<int>& TowerSlotIndices() const { return towerSlotIndices; }
    const std::vector<int>* SpotlightIndices() const override { return &towerSlotIndices; }
    void OnEnter(TutorialV2Manager& manager) override;

    std::vector<int> towerSlotIndices;  // places in the order the towers were placed, e.g. 0,2,3 for the Mantis trio
};

class Step_WorldPointer : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, worldPosition);
    TUTORIAL_STEP_READ();
    Vec2 worldPosition{};  // a cell of the garden; zero shows nothing
    void OnEnter(TutorialV2Manager& manager) override;
};

}  // namespace game
