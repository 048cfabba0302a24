// Which set of a level's tutorial runs, which of its steps comes next, where it waits for the battle to begin, and
// when the level counts as taught. Plain memory: the owner stores the done sets from the callbacks.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "core/tutorials/logic/tutorial_sets.h"

namespace game {

NAMED_ENUM(TutorialSetOutcomeKind, Ignored, NextStep, PausedAtBridge, SetCompleted, LevelCompleted);
NAMED_ENUM(TutorialLevelCloseReason, None, NoSets, AlreadyDone, AccountLevelAbove, MissingRequiredTowers);

struct TutorialSetOutcome {
    TutorialSetOutcomeKind Kind = TutorialSetOutcomeKind::Ignored;
    std::string StepName;  // the step to start, or empty
    std::string CompletedSetId;

    bool HasStepToStart() const { return !StepName.empty(); }
};

struct LevelPrepareResult {
    int Level = 0;
    bool HasPendingSets = false;
    TutorialLevelCloseReason CloseReason = TutorialLevelCloseReason::None;

    // Preparing the level has just marked its sets done.
    bool ClosedNow() const {
        return CloseReason == TutorialLevelCloseReason::AccountLevelAbove ||
               CloseReason == TutorialLevelCloseReason::MissingRequiredTowers;
    }
};

class TutorialSetRunner {
public:
    using AutoSkip = std::function<bool(const std::string& autoSkipId)>;

    TutorialSetRunner(std::span<const std::string> doneSetIds, std::function<void(const std::string&)> onSetDone,
                      std::function<void(int)> onLevelFinished,
                      std::function<void(const std::exception&)> onCallbackError = {});

    // ---- What it knows ----
    std::optional<std::string> ActiveSetId() const;
    std::optional<std::string> ActiveStep() const;
    const TutorialSetDefinition* ActiveSet() const { return _active; }
    bool IsPausedAtBridge() const { return _active && _pausedAtBridge; }
    const std::vector<std::string>& DoneSetIds() const { return _doneOrder; }
    bool IsSetDone(std::string_view setId) const;
    bool IsLevelDone(int level) const;
    bool HasPendingSets(int level) const;

    // ---- A level's course ----
    // A level played below the account's level, or without the towers it teaches, is closed for good.
    LevelPrepareResult Prepare(int level, int accountLevel, bool ownsRequiredTowers);
    std::optional<std::string> Begin(int level, const AutoSkip& autoSkip);  // the first step to run
    TutorialSetOutcome OnStepDone(std::string_view stepName, std::string_view bridgeCode, const AutoSkip& autoSkip);
    std::optional<std::string> ResumeAtBridge(int level, std::string_view bridgeCode);
    bool RewindTo(std::string_view previousStepName,
                  std::string_view bridgeCode);  // one step back, never onto the bridge
    TutorialSetOutcome SkipActiveSet(const AutoSkip& autoSkip);
    TutorialSetOutcome CompleteActiveSet(const AutoSkip& autoSkip);
    void Abort();  // forgets the active set; done sets stay
    void ClearActive() { Abort(); }

private:
    std::optional<std::string> ActivateNextPendingSet(int level, const AutoSkip& autoSkip);
    TutorialSetOutcome FinishActiveSet(const AutoSkip& autoSkip);
    void MarkSetDone(const TutorialSetDefinition& set);
    bool MarkLevelDone(int level);
    void Flush();

    std::vector<std::string> _doneOrder;  // doubles as the done set: the catalog holds 14 ids
    std::function<void(const std::string&)> _onSetDone;
    std::function<void(int)> _onLevelFinished;
    std::function<void(const std::exception&)> _onCallbackError;
    std::vector<std::string> _pendingSetDone;
    std::vector<int> _pendingLevelFinished;
    const TutorialSetDefinition* _active = nullptr;
    int _cursor = 0;
    bool _pausedAtBridge = false;
};

}  // namespace game
