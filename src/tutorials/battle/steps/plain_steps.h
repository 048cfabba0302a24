// The steps that point at one control of the loadout or the battle, wait for one thing the player does, or call one
// service of the battle on the way: the Play buttons, levelling up and boosting, starting the waves, and the like.
// One class serves them all; a row of its table says what each named kind does.
#pragma once

#include <string_view>

#include "core/tutorials/battle/tutorial_v2_base_step.h"

namespace game {

struct PlainStepKind {
    enum Action : unsigned {
        Ring = 1 << 0,                 // ring and finger on the target
        BlockSkillTree = 1 << 1,       // in the loadout: the tower's skill-tree button
        BlockAllButBackPlay = 1 << 2,  // in the loadout
        OpenPowerUpTab = 1 << 3,       // in the loadout
        Unblock = 1 << 4,              // every button of the loadout
        StartWaves = 1 << 5,
        ShowX2 = 1 << 6,         // the double-speed button comes back
        RestoreSpeed = 1 << 7,   // the time scale goes back to the saved speed
        HelpPanel = 1 << 8,      // the damage and armour table
        OnlyInLoadout = 1 << 9,  // nothing at all outside the loadout
    };

    std::string_view name;
    TutorialEventType completesOn = TutorialEventType::None;  // None: as the content says
    std::string_view defaultTargetKey;
    unsigned onEnter = 0;
    unsigned onExit = 0;  // Unblock or HelpPanel (hidden)
    Vec2 defaultFingerOffset{};
};

class Step_Plain : public TutorialV2BaseStep {
public:
    FIELDS_WITH_BASE(TutorialV2BaseStep, targetKey, fingerOffset);

    explicit Step_Plain(const PlainStepKind& kind)
        : targetKey(kind.defaultTargetKey), fingerOffset(kind.defaultFingerOffset), _kind(&kind) {}
    TUTORIAL_STEP_READ();

    std::string targetKey;
    Vec2 fingerOffset{};  // from the target, in its parent's units

    void Subscribe(TutorialV2Manager& manager) override;
    void OnEnter(TutorialV2Manager& manager) override;
    void OnExit(TutorialV2Manager& manager) override;

private:
    const PlainStepKind* _kind;
};

}  // namespace game
