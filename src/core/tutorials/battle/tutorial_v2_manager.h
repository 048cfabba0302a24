// The battle tutorials of the first levels. It lives in the battle scene: it starts a level's lesson when the loadout
// opens, waits through the count-down in front of the step that belongs to the battle, runs the steps one after the
// other, remembers the sets that are done, and always lets the waves go when a lesson ends, is skipped or cannot go
// on. The battle, the top bar, the loadout and the skill trees ask it what a lesson allows.
//
// Nothing here throws to its callers: what fails inside a lesson is logged, and the battle is let go.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "core/tutorials/battle/tutorial_hosts.h"
#include "core/tutorials/battle/tutorial_overlay.h"
#include "core/tutorials/battle/tutorial_v2_base_step.h"
#include "core/tutorials/logic/tutorial_codes.h"
#include "core/tutorials/logic/tutorial_set_runner.h"
#include "core/tutorials/tutorial_event_bus.h"
#include "core/tutorials/tutorial_v2_cache.h"
#include "core/units/power_up.h"
#include "engine/time/timer.h"
#include "engine/tween/tween.h"

namespace engine {
class Popup;
}

namespace game {

class PowerUpInfoView;

// A level's steps, in order, and the first of them that belongs to the battle.
struct TutorialV2Level {
    ETutorialLevel level = ETutorialLevel::L1;
    ETutorialV2Code gameplayStartCode = ETutorialV2Code::NONE;  // NONE: the lesson is all in the loadout
    std::vector<std::unique_ptr<TutorialV2BaseStep>> steps;

    static TutorialV2Level Load(std::string_view contentName);  // content/tutorials/; throws ContentError
};

class TutorialV2Manager : public RunLongManager<TutorialV2Manager>, public TutorialOverlay {
public:
    static constexpr float NewSetInputCooldown = 0.75f;  // a set's first step
    static constexpr float RewindInputCooldown = 0.35f;
    static constexpr char DrillphorDeployedEvent[] = "L11_DRILLPHOR_DEPLOYED";

    // The rules that may spare a set, which read more of the game than this folder may see; given at start.
    using AutoSkipRule = std::function<bool(const std::string& autoSkipId, const TutorialLoadoutHost* popup)>;
    static void SetAutoSkipRule(AutoSkipRule rule);

    FIELDS_WITH_BASE(TutorialOverlay, levels);

    std::vector<std::string> levels;   // the level assets, by their names under content/tutorials/
    Event<int> LevelTutorialFinished;  // the level

    // ---- What is shown ----
    bool IsShowGamePlayTutorial() const;
    bool IsDoneGamePlayTutorial() const;
    bool IsDoneTutorialByLevel(int level) const;
    bool CheckLevelTutorialExists(int level) const;
    bool HasGameplayStartBridge(int level) const;
    ETutorialV2Code ActiveCode() const { return _activeCode; }
    bool IsStepActive(ETutorialV2Code code) const { return code == _activeCode; }
    bool IsTutorialActicve() const;  // the overlay is up
    const TutorialSetRunner* Runner() const { return _runner.get(); }

    // ---- A level's course, called by the loadout and the battle ----
    bool PrepareLevel(int level, bool ownsRequiredTowers);  // true when that closed the level for good
    void BeginLevel(int level);
    void ResetContentTutorial();  // drops the set that runs; done sets stay
    void CheckAndAutoPassTutorial(bool /*isEndGame*/) {}
    void OnTowerDeployedDuringTutorial(TowerTypeAnimationEspecial kind);

    // ---- The screens that the steps drive ----
    void SetSelectTowerPopup(engine::Component* popup, TutorialLoadoutHost* host);
    TutorialLoadoutHost* SelectTowerPopup() const;
    bool IsInSelectTower() const;
    void SetBattle(engine::Component* battle, TutorialBattleHost* host);
    TutorialBattleHost* Battle() const;
    Ref<PowerUpInfoView> PowerUpInfoView_;
    void SetPopupTowerSkillTree(engine::Popup* popup);
    void SetPopupPowerUpSkillTree(engine::Popup* popup);
    engine::Popup* PowerUpSkillTreeView() const;

    // ---- What a step may forbid ----
    bool ShouldBlockLevel11NonPhoridTowerSelection(TowerTypeAnimationEspecial kind) const;
    bool ShouldBlockSelectTowerScreenAfterTowerChanged() const { return false; }
    bool ShouldKeepTowerInHandOnRefusedDrop(std::optional<TowerTypeAnimationEspecial> kind) const;
    bool ShouldKeepPowerUpInHandOnRefusedDrop(std::optional<BrekPowerUp::Type> kind) const;
    bool TrySkipPowerUpTutorialIfNoValidTarget(BrekPowerUp::Type /*kind*/) { return false; }

    // ---- For the steps ----
    bool IsRunning(ETutorialV2Code code) const { return _running.contains(code); }
    void EndStep(TutorialV2BaseStep& step);
    void AdvanceFrom(TutorialV2BaseStep& step);
    void Trigger(ETutorialV2Code code);
    bool TriggerByName(std::string_view name);
    void CompleteActiveStep(ETutorialV2Code code);
    void RaiseEvent(std::string_view eventId);
    void RegisterCleanup(ETutorialV2Code code, Action action);
    void AddSubscription(ETutorialV2Code code, TutorialEventType type, base::SubscriptionId id);
    void DropSubscriptions(ETutorialV2Code code);
    void SetStepFlag(ETutorialV2Code code, std::string_view flag);
    bool HasStepFlag(ETutorialV2Code code, std::string_view flag) const;
    void ClearStepFlag(ETutorialV2Code code, std::string_view flag);
    // A delayed call on real time that ends with the step.
    void After(ETutorialV2Code code, float seconds, Action action);
    void CompleteActiveSetAndContinue();
    bool RewindActiveStepTo(ETutorialV2Code previous);
    void SkipActiveTutorial();
    void OnClickSkipButton() { SkipActiveTutorial(); }
    TutorialV2BaseStep* FindStep(ETutorialV2Code code);
    int CurrentLevel() const;

    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override {
        UpdatePopupYield();
        FollowAim();
    }

protected:
    base::Owner OverlayOwner() override { return this; }
    bool IsAnyStepRunning() const override { return !_running.empty(); }
    void ReportStepCleanup(ETutorialV2Code code, Action action) override { RegisterCleanup(code, std::move(action)); }
    TutorialBattleHost* BattleForOverlay() const override { return Battle(); }
    bool GuardsAroundTarget() const override;

private:
    struct StepRuntime {
        engine::Job delay;
        std::vector<Action> cleanup;
        std::set<std::string, std::less<>> flags;
        std::vector<std::pair<TutorialEventType, base::SubscriptionId>> subscriptions;
    };

    void BuildLookups();
    ETutorialV2Code BridgeCodeOf(int level) const;
    std::string BridgeNameOfStep(ETutorialV2Code code) const;
    bool IsOwningSetDone(ETutorialV2Code code);
    bool StartSetFirstStep(const std::optional<std::string>& name);
    void OnGameplayStarted();
    bool CloseSetWithoutSpotlightTowers(int level, const std::string& bridge);
    std::optional<std::string> FastForwardToBridge(int level, const std::string& bridge);
    void ReleaseGameplayAfterTutorial(int level);
    void SettleAfterLevelClosed(int level, bool inSelectTower);
    void SkipActiveSetOnce();
    void EnterStep(TutorialV2BaseStep& step);
    bool RunStepPart(TutorialV2BaseStep& step, const std::function<void()>& part);  // false: it threw
    void RunCleanup(ETutorialV2Code code);
    void KillRunningSteps();
    void ForceKillAll();
    void PersistSetDone(const std::string& setId);
    void RaiseLevelTutorialFinished(int level);
    bool ShouldAutoSkipSet(const std::string& autoSkipId);
    bool IsLevelNotDone(int level) const;
    bool IsShownAndPending() const { return IsShowGamePlayTutorial() && !IsDoneGamePlayTutorial(); }
    void LogOnce(const std::string& name, std::string_view line, bool asError);

    std::vector<TutorialV2Level> _levels;
    std::map<ETutorialV2Code, TutorialV2BaseStep*> _byCode;
    std::map<ETutorialV2Code, const TutorialV2Level*> _levelOfCode;
    TutorialV2Cache _cache;
    std::unique_ptr<TutorialSetRunner> _runner;
    TutorialSetRunner::AutoSkip _autoSkip;
    std::set<std::string> _reportedStepNames;
    std::set<ETutorialV2Code> _running;
    std::map<ETutorialV2Code, StepRuntime> _runtime;
    ETutorialV2Code _activeCode = ETutorialV2Code::NONE;
    bool _skipBusy = false;

    Ref<engine::Component> _selectTowerPopup;
    TutorialLoadoutHost* _selectTowerHost = nullptr;
    Ref<engine::Component> _battle;
    TutorialBattleHost* _battleHost = nullptr;
    Ref<engine::Popup> _towerSkillTree;
    Ref<engine::Popup> _powerUpSkillTree;
};

// The battle's tutorial is shown and not finished; with a level, that level's is.
bool IsTutorialPending();
bool IsTutorialPending(int level);

}  // namespace game
