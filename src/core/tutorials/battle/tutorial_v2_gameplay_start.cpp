#include "core/tutorials/battle/tutorial_v2_manager.h"

#include <fmt/ranges.h>

#include "base/log.h"
#include "core/tutorials/battle/tutorial_v2_parts.h"
#include "core/tutorials/logic/tutorial_set_runner.h"
#include "core/tutorials/logic/tutorial_spotlight_check.h"

// The battle begins: the level's lesson takes up its bridge into play, or closes what cannot go on, and the battle is
// released when the lesson is over.
namespace game {
namespace {

using enum ETutorialV2Code;
using namespace tutorial_v2_parts;

}  // namespace

void TutorialV2Manager::OnGameplayStarted() {
    const int level = CurrentLevel();
    const ETutorialV2Code bridgeCode = BridgeCodeOf(level);
    if (bridgeCode == NONE || IsReplayingOldLevel() || !_runner || _runner->IsLevelDone(level)) return;
    const std::string bridge(base::EnumName(bridgeCode));
    if (CloseSetWithoutSpotlightTowers(level, bridge)) return;
    bool handled = false;
    Caught(
        [&] {
            if (const auto step = _runner->ResumeAtBridge(level, bridge)) {
                handled = true;
                TriggerByName(*step);
            } else if (const auto forwarded = FastForwardToBridge(level, bridge)) {
                handled = true;
                TriggerByName(*forwarded);
            } else if (const TutorialSetDefinition* set = TutorialSetCatalog::SetOfStep(bridge);
                       set && _runner->ActiveSetId() == set->Id) {
                handled = true;  // the chain is already past the bridge
            }
        },
        [&](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: resuming at the bridge {} failed: {}", level, bridge, error.what());
        });
    if (handled) return;
    base::LogWarning(
        "[TutorialV2] level {}: gameplay started with no set at the bridge {} (active set: {}). Releasing the wave; "
        "the set replays next entry.",
        level, bridge, _runner->ActiveSetId().value_or("none"));
    Caught(
        [&] {
            KillRunningSteps();
            _runner->Abort();
            HideText();
        },
        [level](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: safety-net teardown failed: {}", level, error.what());
        });
    ReleaseGameplayAfterTutorial(level);
}

bool TutorialV2Manager::CloseSetWithoutSpotlightTowers(int level, const std::string& bridge) {
    bool closed = false;
    Caught(
        [&] {
            const TutorialSetDefinition* set = TutorialSetCatalog::SetOfStep(bridge);
            TutorialBattleHost* battle = Battle();
            if (!set || !battle || _runner->ActiveSetId() != set->Id) return;
            const int bridgeIndex = set->IndexOfStep(bridge);
            const int activeIndex = set->IndexOfStep(_runner->ActiveStep().value_or(""));
            if (bridgeIndex < activeIndex) return;
            const int placed = battle->PlacedTowerCount();
            const TutorialV2BaseStep* offender = nullptr;
            for (size_t i = static_cast<size_t>(bridgeIndex); i < set->StepNames.size() && !offender; ++i) {
                const auto code = CodeOfName(set->StepNames[i]);
                const TutorialV2BaseStep* step = code ? FindStep(*code) : nullptr;
                const std::vector<int>* indices = step ? step->SpotlightIndices() : nullptr;
                if (indices && !TutorialSpotlightCheck::AnyIndexHasTower(*indices, placed)) offender = step;
            }
            if (!offender) return;
            base::LogWarning(
                "[TutorialV2] level {}: no tower at the spotlight positions [{}] of {} ({} placed). Marking set {} "
                "done "
                "and releasing the wave.",
                level, fmt::join(*offender->SpotlightIndices(), ","), offender->Name(), placed, set->Id);
            Caught(
                [&] {
                    KillRunningSteps();
                    HideText();
                    const TutorialSetOutcome outcome = _runner->CompleteActiveSet(_autoSkip);
                    if (outcome.HasStepToStart()) _runner->Abort();  // no set starts in the middle of a battle
                },
                [level](const std::exception& error) {
                    base::LogError("[TutorialV2] level {}: closing the set failed: {}", level, error.what());
                });
            ReleaseGameplayAfterTutorial(level);
            closed = true;
        },
        [level](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: spotlight tower check failed: {}", level, error.what());
        });
    return closed;
}

std::optional<std::string> TutorialV2Manager::FastForwardToBridge(int level, const std::string& bridge) {
    const TutorialSetDefinition* set = TutorialSetCatalog::SetOfStep(bridge);
    if (!set || _runner->ActiveSetId() != set->Id || _runner->IsPausedAtBridge()) return std::nullopt;
    const int bridgeIndex = set->IndexOfStep(bridge);
    const std::string active = _runner->ActiveStep().value_or("");
    if (set->IndexOfStep(active) >= bridgeIndex) return std::nullopt;
    base::LogWarning("[TutorialV2] level {}: gameplay started at popup step {}; fast-forwarding to {}", level, active,
                     bridge);
    KillRunningSteps();
    for (int i = 0; i < bridgeIndex && !_runner->IsPausedAtBridge(); ++i) {
        const TutorialSetOutcome outcome = _runner->OnStepDone(_runner->ActiveStep().value_or(""), bridge, _autoSkip);
        if (outcome.Kind != TutorialSetOutcomeKind::NextStep) break;
    }
    return _runner->ResumeAtBridge(level, bridge);
}

void TutorialV2Manager::ReleaseGameplayAfterTutorial(int level) {
    TutorialBattleHost* battle = Battle();
    if (!battle) return;
    Caught(
        [&] {
            if (HasGameplayStartBridge(level) && battle->HasWaveManager() && !battle->HaveWavesStarted()) {
                battle->StartWave();
            }
        },
        [level](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: releasing the wave failed: {}", level, error.what());
        });
    // The speed comes back even when the waves would not start, so the player is never left without it.
    Caught([&] { battle->SetActiveButtonX2SpeedAfterTutorial(); },
           [level](const std::exception& error) {
               base::LogError("[TutorialV2] level {}: restoring the X2 button failed: {}", level, error.what());
           });
}

void TutorialV2Manager::SettleAfterLevelClosed(int level, bool inSelectTower) {
    const bool handedBack = Caught(
        [&] {
            if (!inSelectTower) return ReleaseGameplayAfterTutorial(level);
            if (TutorialLoadoutHost* popup = SelectTowerPopup()) popup->UnblockedAllButtons();
        },
        [level](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: handing the screen back failed: {}", level, error.what());
        });
    if (!inSelectTower && handedBack) return;
    Caught(
        [&] {
            if (TutorialBattleHost* battle = Battle()) battle->SetActiveButtonX2SpeedAfterTutorial();
        },
        [level](const std::exception& error) {
            base::LogError("[TutorialV2] level {}: restoring the X2 button failed: {}", level, error.what());
        });
}

}  // namespace game
