// The steps that follow the player's hand onto the garden: placing the first tower, picking up the first pollen,
// placing a pollenizer behind the Caterpillar, and sending the Phorid fly into a hive. Each points at the top-bar icon
// while nothing is in hand and at the garden while the tower is held.
#pragma once

#include "core/tutorials/battle/tutorial_v2_base_step.h"

namespace game {

class Step_L1Deploy : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, targetKey, deployGroundWorldPos);
    TUTORIAL_STEP_READ();
    std::string targetKey = "L1_DEPLOY_TOWER";
    Vec2 deployGroundWorldPos{1, 2};

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;
};

class Step_L1Collect : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, pollenFallDelay);
    TUTORIAL_STEP_READ();
    float pollenFallDelay = 2.1f;  // real seconds the pollen takes to fall before the finger shows it

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;
};

class Step_L2PollenizerHighlight : public TutorialV2BaseStep {
public:
    static constexpr char SelectedFlag[] = "pollenizer-selected";
    static constexpr int BehindWindowExclusiveMaxX = 3;  // the pollenizer may go in columns 0 to 2
    static bool IsPollenizerTower(TowerTypeAnimationEspecial kind);

    FIELDS_WITH_BASE(TutorialV2BaseStep, pointerX, firstSlotPointerY, otherSlotPointerY, preferredDeployCell,
                     deployGroundWorldPos);
    TUTORIAL_STEP_READ();
    float pointerX = 110;
    float firstSlotPointerY = -35;
    float otherSlotPointerY = 0;
    Vec2 preferredDeployCell{0, 2};
    Vec2 deployGroundWorldPos{1, 2};

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;

private:
    void PointAtIcon(TutorialV2Manager& manager);
    Vec2 DeployCell(TutorialV2Manager& manager) const;  // a free cell behind the Caterpillar
    void ShowDeployHint(TutorialV2Manager& manager);
};

class Step_L11DrillphorIcon : public TutorialV2BaseStep {
public:
    TUTORIAL_STEP_READ();
    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;
};

class Step_L11HiveHighlight : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, hiveAnchor);
    TUTORIAL_STEP_READ();
    Vec2 hiveAnchor{5, 2};

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;

private:
    void GiveBack(TutorialV2Manager& manager);
};

}  // namespace game
