// The steps of levels 6 and 7, which teach the power-ups: the badge of the first power-up unlocked, the medicine used
// on a tower, the power-up skill tree, and the popping seed thrown at a pest.
#pragma once

#include "core/tutorials/battle/tutorial_v2_base_step.h"
#include "core/units/power_up.h"

namespace game {

namespace TutorialV2L6Guards {
bool AlreadyUsedMedicine();  // a failing look-up counts as not used
bool HasActiveEnemies();
}  // namespace TutorialV2L6Guards

// Once per device: the key is exactly as older versions saved it.
inline constexpr char KEY_IS_PLAY_ANIM_UNLOCK_POWER_UP[] = " public static string KEY_IS_PLAY_ANIM_UNLOCK_POWER_UP";

class Step_L6UnlockPowerUp : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, showDelay);
    TUTORIAL_STEP_READ();
    float showDelay = 0.5f;  // lets the loadout's power-up cards lay out

    void OnEnter(TutorialV2Manager& manager) override;
};

// Waits in the battle until a pest has been about for a while. Level 6 closes its set when the medicine was used
// before.
class Step_GameplayStartPoll : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, pollInterval, enemyGuideDelay);
    explicit Step_GameplayStartPoll(bool closesWhenMedicineUsed) : _closesWhenMedicineUsed(closesWhenMedicineUsed) {}
    TUTORIAL_STEP_READ();
    float pollInterval = 0.2f;  // real seconds, at least 0.05
    float enemyGuideDelay = 5;  // real seconds after the first pest is seen

    void OnEnter(TutorialV2Manager& manager) override;

private:
    void Check(TutorialV2Manager& manager, std::shared_ptr<std::optional<double>> firstSighting);

    bool _closesWhenMedicineUsed;
};

class Step_PowerUpHighlight : public TutorialV2BaseStep {
public:
    Step_PowerUpHighlight(BrekPowerUp::Type type, int slot) : _type(type), _slot(slot) {}
    TUTORIAL_STEP_READ();

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;

private:
    BrekPowerUp::Type _type;
    int _slot;  // in the top bar's power-up row
};

class Step_L6TowerHighlight : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, towerSlotIndex);
    TUTORIAL_STEP_READ();
    int towerSlotIndex = 0;

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;
};

class Step_L7EnemyTarget : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, enemyAnchor, lastColumn);
    TUTORIAL_STEP_READ();
    Vec2 enemyAnchor{8.5f, 2};
    float lastColumn = 8;  // of the lawn: a pest beyond it is still coming in, out of the seed's reach

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;
};

// The three steps of the power-up skill tree, opened from the loadout.
class Step_SkillTree : public TutorialV2BaseStep {
public:
    enum class Part { OpenTree, Upgrade, Back };
    explicit Step_SkillTree(Part part) : _part(part) {}
    TUTORIAL_STEP_READ();
    FIELDS_WITH_BASE(TutorialV2BaseStep, fingerOffset);

    // From the button's middle, in its parent's units: the finger may leave the price under it readable.
    Vec2 fingerOffset{};

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;

private:
    Part _part;
};

}  // namespace game
