// What the loadout and the battle ask of their tutorials. No level has tutorial steps yet, so every answer is the one
// for "no tutorial".
#pragma once

#include <optional>
#include <string_view>

#include "core/singleton.h"
#include "core/tutorials/logic/tutorial_codes.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "core/units/power_up.h"

namespace engine {
class Popup;
}

namespace game {

class BrekPopupSelectTowerPowerUp;
class PowerUpInfoView;

// Lives in the battle scene. Instance() is null elsewhere, which also means "no tutorial".
class TutorialV2Manager : public RunLongManager<TutorialV2Manager> {
public:
    Event<int> LevelTutorialFinished;  // the level

    // ---- Progress ----
    bool IsShowGamePlayTutorial() const { return false; }
    bool IsDoneGamePlayTutorial() const { return true; }
    bool IsDoneTutorialByLevel(int /*level*/) const { return false; }
    bool CheckLevelTutorialExists(int /*level*/) const { return false; }
    bool HasGameplayStartBridge(int /*level*/) const { return false; }  // a step that holds the waves back
    ETutorialV2Code ActiveCode() const { return ETutorialV2Code::NONE; }
    bool IsStepActive(ETutorialV2Code code) const { return code != ETutorialV2Code::NONE && code == ActiveCode(); }

    // ---- A level's course ----
    bool PrepareLevel(int /*level*/, bool /*ownsRequiredTowers*/) { return false; }  // true when it closed at once
    void BeginLevel(int /*level*/) {}
    void ResetContentTutorial() {}
    void CheckAndAutoPassTutorial(bool /*isEndGame*/) {}
    void OnTowerDeployedDuringTutorial(TowerTypeAnimationEspecial kind) {
        TutorialEventBus::Publish(TutorialEventType::TowerDeployed, kind);
    }

    // ---- What the steps point at ----
    Ref<BrekPopupSelectTowerPowerUp> SelectTowerPopup;
    Ref<PowerUpInfoView> PowerUpInfoView_;
    void SetPopupTowerSkillTree(engine::Popup* /*popup*/) {}
    void SetPopupPowerUpSkillTree(engine::Popup* /*popup*/) {}
    void RegisterTarget(std::string_view /*key*/, Node* /*target*/) {}
    void ArmInputCooldown(float /*seconds*/) {}

    // ---- What a step may forbid ----
    bool ShouldBlockLevel11NonPhoridTowerSelection(TowerTypeAnimationEspecial /*kind*/) const { return false; }
    bool ShouldBlockSelectTowerScreenAfterTowerChanged() const { return false; }
    bool ShouldKeepTowerInHandOnRefusedDrop(std::optional<TowerTypeAnimationEspecial> /*kind*/) const { return false; }
    bool ShouldKeepPowerUpInHandOnRefusedDrop(std::optional<BrekPowerUp::Type> /*kind*/) const { return false; }
    bool TrySkipPowerUpTutorialIfNoValidTarget(BrekPowerUp::Type /*kind*/) { return false; }

    void OnCreate() override { RegisterInScene(); }
    void OnDestroy() override;
};

// The battle's tutorial is shown and not finished; with a level, that level's is.
bool IsTutorialPending();
bool IsTutorialPending(int level);

}  // namespace game
