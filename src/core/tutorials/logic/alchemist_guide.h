// The rules of the alchemist's guide at level 19: which of its three lessons (start a brew, hurry one, collect one)
// comes next and on which pot, how a lesson ends, and what the player's own actions close. The guide counts pots in
// an order of its own: BLOCKED 0, UNBLOCKED 1, ALCHEMIZING 2, ALCHEMIZED 3.
#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "core/tutorials/logic/tutorial_track_ledger.h"

namespace game {

NAMED_ENUM(AlchemistGuidePotStatus, BLOCKED, UNBLOCKED, ALCHEMIZING, ALCHEMIZED);
NAMED_ENUM(AlchemistGuideSubSet, None, SpeedUp, Collect, Alchemize);
NAMED_ENUM(AlchemistGuideStep, None, PotButton, RewardNotice);
NAMED_ENUM(AlchemistGuidePlayerAction, None, Alchemize, SpeedUp, Collect);
NAMED_ENUM(AlchemistGuideSessionAction, None, ShowRewardNotice, Close);
NAMED_ENUM(AlchemistGuideOutcomeKind, KeepRunning, Finished, Abandoned);

namespace AlchemistGuidePotStatusMapper {
AlchemistGuidePotStatus FromName(std::string_view name);  // the screen's status, by its member's name
}

struct AlchemistGuideDecision {
    std::vector<TutorialTrackWrite> KeysToWrite;
    AlchemistGuideSubSet SubSet = AlchemistGuideSubSet::None;
    int TargetPotIndex = -1;

    bool HasGuide() const { return SubSet != AlchemistGuideSubSet::None; }
};

struct AlchemistGuideOutcome {
    AlchemistGuideOutcomeKind Kind = AlchemistGuideOutcomeKind::KeepRunning;
    std::vector<TutorialTrackWrite> Writes;
};

struct AlchemistGuideSessionResult {
    AlchemistGuideSessionAction Action = AlchemistGuideSessionAction::None;
    std::vector<TutorialTrackWrite> Writes;
};

namespace AlchemistGuideResolver {

inline constexpr int NoPot = -1;

AlchemistGuideDecision Resolve(const std::set<std::string>* presentKeys,
                               const std::vector<AlchemistGuidePotStatus>* potStatuses, std::int64_t amber,
                               std::int64_t flower, std::int64_t startPriceAmber, std::int64_t speedUpPriceFlower);
int FirstPot(const std::vector<AlchemistGuidePotStatus>* potStatuses, AlchemistGuidePotStatus status);
bool CanAfford(std::int64_t balance, std::int64_t price);

}  // namespace AlchemistGuideResolver

namespace AlchemistGuideCompletion {

inline const AlchemistGuideOutcome KeepRunning{};
inline const AlchemistGuideOutcome Abandoned{.Kind = AlchemistGuideOutcomeKind::Abandoned};

AlchemistGuideOutcome OnPotStatusChanged(AlchemistGuideSubSet running, int targetPotIndex, int changedPotIndex,
                                         AlchemistGuidePotStatus newStatus, bool afterPlayerTap);
AlchemistGuideOutcome OnRewardNoticeClosed(AlchemistGuideSubSet running);
AlchemistGuideOutcome OnSkipPressed(AlchemistGuideSubSet running);
AlchemistGuideOutcome Close(AlchemistGuideSubSet running, std::string_view reason);
// What the pot shows while the lesson points at it, and what the lesson teaches it to become.
bool TryGetStatuses(AlchemistGuideSubSet running, AlchemistGuidePotStatus& pointedAt, AlchemistGuidePotStatus& taught);
AlchemistGuideOutcome Finished(std::vector<TutorialTrackWrite> writes);

}  // namespace AlchemistGuideCompletion

// One lesson at a time: its pot, whether the player's tap on the pointed-at button counted, and its end.
class AlchemistGuideSession {
public:
    static constexpr int NoClick = std::numeric_limits<int>::min();
    static inline const AlchemistGuideSessionResult Nothing{};

    AlchemistGuideSubSet Running = AlchemistGuideSubSet::None;
    int TargetPotIndex = -1;
    AlchemistGuideStep Step = AlchemistGuideStep::None;
    bool Tapped = false;

    bool IsRunning() const { return Running != AlchemistGuideSubSet::None; }
    bool Begin(const AlchemistGuideDecision& decision);
    AlchemistGuideSessionResult OnGuidedButtonTapped(int click);  // the click is the frame of the tap
    AlchemistGuideSessionResult OnPotStatusChanged(int potIndex, AlchemistGuidePotStatus newStatus);
    AlchemistGuideSessionResult OnRewardNoticeClosed();
    AlchemistGuideSessionResult OnSkipPressed();
    AlchemistGuideSessionResult Obey(const AlchemistGuideOutcome& outcome);
    void OnActionRefused(int potIndex, int click);
    void Abort() { Reset(); }
    void Reset();

private:
    int _refusedClick = NoClick;
    bool _collectRefused = false;
};

namespace AlchemistGuideSelfAction {

AlchemistGuidePlayerAction FromStatusChange(AlchemistGuidePotStatus previous, AlchemistGuidePotStatus current);
std::vector<std::string> ClosedBy(AlchemistGuidePlayerAction action);
std::vector<TutorialTrackWrite> WritesFor(AlchemistGuidePlayerAction action, bool guideRunning,
                                          const std::set<std::string>* presentKeys);

}  // namespace AlchemistGuideSelfAction

// Holds the guide's entry open for a while behind the loading veil; it gives up after its budget.
class AlchemistGuideEntryGate {
public:
    static constexpr double BudgetSeconds = 10.0;

    bool IsOpen() const { return _isOpen; }
    bool OwnsLoading() const { return _ownsLoading; }
    bool Open(double now, bool wantLoading, bool loadingAlreadyUp);  // true: show the veil
    bool IsTimedOut(double now) const;
    bool Close();  // true: hide the veil

private:
    double _openedAt = 0;  // real seconds
    bool _isOpen = false;
    bool _ownsLoading = false;
};

}  // namespace game
