// What the loadout does for the first levels' tutorials: it brings their towers, tells them what to point at, and
// covers the parts of the screen that a lesson does not use. Without a tutorial manager nothing is ever covered.
#pragma once

#include <vector>

#include "core/tutorials/battle/tutorial_hosts.h"
#include "engine/scene/component.h"

namespace game {

struct BrekPowerUp;

bool IsLevelBeingTaught();  // it has a tutorial, and that is not done
bool IsPlayBlockedByTutorialStep();
bool HasTutorialFreeUse(const BrekPowerUp& powerUp);  // its lesson needs one, even of a player who has none

class LoadoutTutorial : public engine::Component, public TutorialLoadoutHost {
public:
    FIELDS(_blockTowerUIForGamePlay, _blockTowerUIForTutorial, _blockPowerUpUIForTutorial,
           _blockPowerUpViewUIForTutorial, _blockOwnerTowerUIForTutorial, _blockOwnerPowerUpUIForTutorial,
           _blockTowerInfoViewUIForTutorial, _blockTopUIForTutorial);

    // ---- While the loadout is built ----
    void PrepareLevel();
    void SelectRequiredTowers();
    std::vector<int> PreparePowerUpLesson();  // the cards that it needs in the slots
    bool TeachesMedicineSkillTree() const;    // level 7's lesson opens the medicine's skill tree
    void BeginLevel();

    // ---- While it is used ----
    bool IsTutorialTowerRowLocked() const;
    void RefreshTowerRowLock();
    void OnTowerChanged();
    void RegisterL30TutorialTarget();

    // ---- For the tutorials' steps ----
    bool IsOpen() const override;
    bool CanUpgradeLevel() const override;
    void UnblockedAllButtons() override;
    void BlockedSkillTreeButton() override;
    void BlockAllButtonsExpectBackPlay() override;
    void SendSignalOpenTabView(int tab) override;
    void EnablePlayButtonForTutorial() override;
    Vec2 GetUnlockPowerUpTargetPosition() const override;
    Node* GetPowerUpSkillTreePosition() const override;
    void SetBlockedTowerUIForTutorial(bool isOn) { _blockTowerUIForTutorial->SetActive(isOn); }
    void SetBlockedPowerUIForTutorial(bool isOn) { _blockPowerUpUIForTutorial->SetActive(isOn); }

private:
    void RegisterTargets();
    void ApplyGating();
    void ShowOverlays(bool shown);

    Ref<Node> _blockTowerUIForGamePlay;  // over the tower slots of a level that hands out its own
    Ref<Node> _blockTowerUIForTutorial;
    Ref<Node> _blockPowerUpUIForTutorial;
    Ref<Node> _blockPowerUpViewUIForTutorial;
    Ref<Node> _blockOwnerTowerUIForTutorial;
    Ref<Node> _blockOwnerPowerUpUIForTutorial;
    Ref<Node> _blockTowerInfoViewUIForTutorial;
    Ref<Node> _blockTopUIForTutorial;
};

}  // namespace game
