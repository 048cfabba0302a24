/*
 * Walks the player through the tutorial sets of a level, one active set and one step cursor at a
 * time. Begin activates the first pending set, OnStepDone advances the cursor, and the end of a
 * set activates the next pending one of the same level. Finished sets are recorded at once, but
 * their callbacks are queued and run by Flush after the runner's own state has settled. A step
 * named as the bridge pauses the set until ResumeAtBridge.
 */
#include "core/tutorials/logic/tutorial_set_runner.h"

#include <algorithm>
#include <utility>

namespace game {

TutorialSetRunner::TutorialSetRunner(std::span<const std::string> doneSetIds,
                                     std::function<void(const std::string&)> onSetDone,
                                     std::function<void(int)> onLevelFinished,
                                     std::function<void(const std::exception&)> onCallbackError)
    : _onSetDone(std::move(onSetDone)),
      _onLevelFinished(std::move(onLevelFinished)),
      _onCallbackError(std::move(onCallbackError)) {
    // Sets already done are loaded without queueing callbacks; empty and duplicate ids are
    // dropped.
    for (const std::string& id : doneSetIds) {
        if (!id.empty() && !IsSetDone(id)) _doneOrder.push_back(id);
    }
}

std::optional<std::string> TutorialSetRunner::ActiveSetId() const {
    return _active ? std::optional(_active->Id) : std::nullopt;
}

std::optional<std::string> TutorialSetRunner::ActiveStep() const {
    if (!_active || _cursor < 0 || _cursor >= std::ssize(_active->StepNames)) return std::nullopt;
    return _active->StepNames[_cursor];
}

bool TutorialSetRunner::IsSetDone(std::string_view setId) const {
    return TutorialSetProgress::IsSetDone(setId, _doneOrder);
}

bool TutorialSetRunner::IsLevelDone(int level) const {
    return TutorialSetProgress::IsLevelDone(level, _doneOrder);
}

bool TutorialSetRunner::HasPendingSets(int level) const {
    return TutorialSetProgress::HasPendingSets(level, _doneOrder);
}

// Only a level at or above the account's, with its towers owned, stays open. Otherwise all its
// sets are closed for good: level 3 on a level 5 account gives AccountLevelAbove, even if towers
// are missing too.
LevelPrepareResult TutorialSetRunner::Prepare(int level, int accountLevel, bool ownsRequiredTowers) {
    using enum TutorialLevelCloseReason;
    if (TutorialSetCatalog::SetsForLevel(level).empty()) return {level, false, NoSets};
    if (!HasPendingSets(level)) return {level, false, AlreadyDone};
    if (level >= accountLevel && ownsRequiredTowers) return {level, true, None};
    MarkLevelDone(level);
    return {level, false, level < accountLevel ? AccountLevelAbove : MissingRequiredTowers};
}

std::optional<std::string> TutorialSetRunner::Begin(int level, const AutoSkip& autoSkip) {
    if (_active) return std::nullopt;
    std::optional<std::string> step;
    try {
        step = ActivateNextPendingSet(level, autoSkip);
    } catch (...) {
        // Sets skipped before the exception are already recorded as done, so their callbacks must
        // still go out.
        Flush();
        throw;
    }
    Flush();
    return step;
}

std::optional<std::string> TutorialSetRunner::ActivateNextPendingSet(int level, const AutoSkip& autoSkip) {
    const auto count = TutorialSetCatalog::SetsForLevel(level).size();
    // The number of passes is bounded because MarkSetDone records nothing for an empty id, and
    // such a set could come up again.
    for (size_t pass = 0; pass < count; ++pass) {
        const TutorialSetDefinition* set = TutorialSetProgress::FirstPendingSet(level, _doneOrder);
        if (!set) return std::nullopt;
        // A set starts if it has steps and no skip rule applies to it; without an autoSkip
        // function none does. Otherwise it is marked done and the next pending set is tried.
        if (!set->StepNames.empty() && (!autoSkip || !set->HasAutoSkip() || !autoSkip(set->AutoSkipId))) {
            _active = set;
            _cursor = 0;
            _pausedAtBridge = false;
            return set->FirstStep();
        }
        MarkSetDone(*set);
    }
    return std::nullopt;
}

TutorialSetOutcome TutorialSetRunner::OnStepDone(std::string_view stepName, std::string_view bridgeCode,
                                                 const AutoSkip& autoSkip) {
    // A report for a step other than the current one, such as a late or repeated one, changes
    // nothing.
    if (!_active || stepName.empty() || ActiveStep() != stepName) return {};
    _pausedAtBridge = false;
    if (_cursor + 1 >= std::ssize(_active->StepNames)) return FinishActiveSet(autoSkip);
    // The cursor moves onto the bridge step before the pause, so resuming needs only to clear the
    // flag.
    const std::string& next = _active->StepNames[++_cursor];
    if (!bridgeCode.empty() && next == bridgeCode) {
        _pausedAtBridge = true;
        return {TutorialSetOutcomeKind::PausedAtBridge, {}, {}};
    }
    return {TutorialSetOutcomeKind::NextStep, next, {}};
}

TutorialSetOutcome TutorialSetRunner::FinishActiveSet(const AutoSkip& autoSkip) {
    // The reference is taken before Abort clears the pointer. Aborting first means that an
    // exception from autoSkip leaves no finished set active.
    const TutorialSetDefinition& set = *_active;
    Abort();
    std::optional<std::string> next;
    try {
        MarkSetDone(set);
        next = ActivateNextPendingSet(set.Level, autoSkip);
    } catch (...) {
        Flush();
        throw;
    }
    // By now the next set is active, so a callback that queries the runner sees the new state.
    Flush();
    if (next) return {TutorialSetOutcomeKind::SetCompleted, *next, set.Id};
    return {TutorialSetOutcomeKind::LevelCompleted, {}, set.Id};
}

std::optional<std::string> TutorialSetRunner::ResumeAtBridge(int level, std::string_view bridgeCode) {
    if (!_active || !_pausedAtBridge || _active->Level != level || bridgeCode.empty() || ActiveStep() != bridgeCode) {
        return std::nullopt;
    }
    _pausedAtBridge = false;
    return std::string(bridgeCode);
}

// Goes back a single step, and only if the caller names that step correctly. The first step, a
// paused set and a step back onto the bridge are refused.
bool TutorialSetRunner::RewindTo(std::string_view previousStepName, std::string_view bridgeCode) {
    if (!_active || _pausedAtBridge || _cursor <= 0 || previousStepName.empty()) return false;
    const std::string& previous = _active->StepNames[_cursor - 1];
    if (previous != previousStepName || (!bridgeCode.empty() && previous == bridgeCode)) return false;
    --_cursor;
    return true;
}

// A skipped set is recorded as done exactly like a completed one, and the level moves on.
TutorialSetOutcome TutorialSetRunner::SkipActiveSet(const AutoSkip& autoSkip) {
    return _active ? FinishActiveSet(autoSkip) : TutorialSetOutcome{};
}

TutorialSetOutcome TutorialSetRunner::CompleteActiveSet(const AutoSkip& autoSkip) {
    return SkipActiveSet(autoSkip);
}

void TutorialSetRunner::Abort() {
    _active = nullptr;
    _cursor = 0;
    _pausedAtBridge = false;
}

// Only queues the notices; the caller has to Flush. The level's notice is queued with the set that
// completes it, and the early return for done sets prevents a second one.
void TutorialSetRunner::MarkSetDone(const TutorialSetDefinition& set) {
    if (set.Id.empty() || IsSetDone(set.Id)) return;
    _doneOrder.push_back(set.Id);
    _pendingSetDone.push_back(set.Id);
    if (IsLevelDone(set.Level)) _pendingLevelFinished.push_back(set.Level);
}

bool TutorialSetRunner::MarkLevelDone(int level) {
    // The active set is dropped first, since it would otherwise go on running after being marked
    // done. Sets of other levels keep running.
    if (_active && _active->Level == level) Abort();
    std::vector<std::string> added;
    try {
        added = TutorialSetProgress::MarkAllSetsOfLevel(level, &_doneOrder);
        _pendingSetDone.insert(_pendingSetDone.end(), added.begin(), added.end());
        if (!added.empty()) _pendingLevelFinished.push_back(level);
    } catch (...) {
        Flush();
        throw;
    }
    Flush();
    return !added.empty();
}

void TutorialSetRunner::Flush() {
    if (_pendingSetDone.empty() && _pendingLevelFinished.empty()) return;
    // The queues are emptied before the first call, so a callback that re-enters the runner and
    // flushes again does not report the same sets twice.
    const std::vector<std::string> sets = std::exchange(_pendingSetDone, {});
    const std::vector<int> levels = std::exchange(_pendingLevelFinished, {});
    // A standard exception from one callback goes to the error handler and does not stop the
    // remaining ones; whatever the handler itself throws is swallowed.
    const auto guarded = [this](auto&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            try {
                if (_onCallbackError) _onCallbackError(error);
            } catch (...) {
            }
        }
    };
    for (const std::string& id : sets) {
        guarded([&] {
            if (_onSetDone) _onSetDone(id);
        });
    }
    // Levels come after all the sets of this batch, so a listener hears of a level's end once its
    // sets have been reported.
    for (const int level : levels) {
        guarded([&] {
            if (_onLevelFinished) _onLevelFinished(level);
        });
    }
}

}  // namespace game
