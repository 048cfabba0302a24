/*
 * Picks the lesson on the alchemist's pots that fits the player's state, follows it to its end and
 * reports which track keys to write; nothing here stores them. Resolve turns pot statuses,
 * balances and present keys into a decision, and the session's Begin takes that decision. Taps,
 * refusals, pot changes, the reward notice and the skip button then reach the session, which asks
 * the completion rules and closes itself on any outcome but KeepRunning. Separate helpers give the
 * keys for what the player does with no lesson running, and time the entry with its loading
 * screen.
 */
#include "core/tutorials/logic/alchemist_guide.h"

#include <algorithm>

namespace game {
namespace {

using enum AlchemistGuidePotStatus;
using Keys = std::vector<std::string>;
namespace K = TutorialTrackKeys;

}  // namespace

// An unknown name counts as BLOCKED, a status Resolve does not look for, so such a pot cannot
// become a lesson's target.
AlchemistGuidePotStatus AlchemistGuidePotStatusMapper::FromName(std::string_view name) {
    if (name == "UNBLOCKED") return UNBLOCKED;
    if (name == "ALCHEMIZING") return ALCHEMIZING;
    if (name == "ALCHEMIZED") return ALCHEMIZED;
    return BLOCKED;
}

// ---- Which lesson ----

namespace AlchemistGuideResolver {

// The lowest index wins: {BLOCKED, UNBLOCKED, UNBLOCKED} gives 1 for UNBLOCKED. A null list and a
// status that is not found both give NoPot.
int FirstPot(const std::vector<AlchemistGuidePotStatus>* potStatuses, AlchemistGuidePotStatus status) {
    if (!potStatuses) return NoPot;
    const auto found = std::ranges::find(*potStatuses, status);
    return found == potStatuses->end() ? NoPot : static_cast<int>(found - potStatuses->begin());
}

// A negative price counts as 0 and a negative balance affords nothing: 0 against -5 passes, -1
// against 0 does not.
bool CanAfford(std::int64_t balance, std::int64_t price) {
    return balance >= 0 && balance >= std::max<std::int64_t>(0, price);
}

AlchemistGuideDecision Resolve(const std::set<std::string>* presentKeys,
                               const std::vector<AlchemistGuidePotStatus>* potStatuses, std::int64_t amber,
                               std::int64_t flower, std::int64_t startPriceAmber, std::int64_t speedUpPriceFlower) {
    const int brewing = FirstPot(potStatuses, ALCHEMIZING);
    const int done = FirstPot(potStatuses, ALCHEMIZED);
    const int idle = FirstPot(potStatuses, UNBLOCKED);
    const bool hasSpeedUp = K::Contains(presentKeys, K::MenuL19AlchemistGuideSpeedUp);
    const bool hasCollect = K::Contains(presentKeys, K::MenuL19AlchemistGuideCollect);
    const bool hasAlchemize = K::Contains(presentKeys, K::MenuL19AlchemistGuideAlchemize);
    AlchemistGuideDecision decision;
    if (!hasAlchemize) {
        // Nothing is brewing, done or recorded as collected, so only the starting lesson can fit.
        // Without an idle pot or enough amber the decision goes back empty and writes no key,
        // which leaves the lesson open for a later visit.
        if (brewing == NoPot && done == NoPot && !hasCollect) {
            if (idle != NoPot && CanAfford(amber, startPriceAmber)) {
                decision.SubSet = AlchemistGuideSubSet::Alchemize;
                decision.TargetPotIndex = idle;
            }
            return decision;
        }
        // A brew is under way already: the player knows how to start one.
        decision.KeysToWrite.push_back({K::MenuL19AlchemistGuideAlchemize, K::AutoSkip});
    }
    // Speeding up goes before collecting. With {ALCHEMIZED, ALCHEMIZING}, neither key present and
    // enough flower, the target is pot 1; with too little flower it is pot 0, to collect. When
    // neither fits, the decision may still carry the AutoSkip key from above, so its writes matter
    // even without a lesson.
    if (brewing != NoPot && !hasSpeedUp && CanAfford(flower, speedUpPriceFlower)) {
        decision.SubSet = AlchemistGuideSubSet::SpeedUp;
        decision.TargetPotIndex = brewing;
    } else if (!hasCollect && done != NoPot) {
        decision.SubSet = AlchemistGuideSubSet::Collect;
        decision.TargetPotIndex = done;
    }
    return decision;
}

}  // namespace AlchemistGuideResolver

// ---- How a lesson ends ----

namespace AlchemistGuideCompletion {

// Both outputs stay untouched when this returns false, so read them only after a true.
bool TryGetStatuses(AlchemistGuideSubSet running, AlchemistGuidePotStatus& pointedAt, AlchemistGuidePotStatus& taught) {
    switch (running) {
        case AlchemistGuideSubSet::Alchemize:
            pointedAt = UNBLOCKED;
            taught = ALCHEMIZING;
            return true;
        case AlchemistGuideSubSet::SpeedUp:
            pointedAt = ALCHEMIZING;
            taught = ALCHEMIZED;
            return true;
        case AlchemistGuideSubSet::Collect:
            pointedAt = ALCHEMIZED;
            taught = ALCHEMIZED;  // it ends with the reward notice
            return true;
        default: return false;
    }
}

AlchemistGuideOutcome Finished(std::vector<TutorialTrackWrite> writes) {
    return {.Kind = AlchemistGuideOutcomeKind::Finished, .Writes = std::move(writes)};
}

AlchemistGuideOutcome Close(AlchemistGuideSubSet running, std::string_view reason) {
    const std::string why(reason);
    switch (running) {
        case AlchemistGuideSubSet::Alchemize: return Finished({{K::MenuL19AlchemistGuideAlchemize, why}});
        case AlchemistGuideSubSet::SpeedUp: return Finished({{K::MenuL19AlchemistGuideSpeedUp, why}});
        case AlchemistGuideSubSet::Collect:
            // Collecting also closes the starting lesson, whether it was finished or skipped, so
            // Resolve does not offer that one afterwards.
            return Finished({{K::MenuL19AlchemistGuideCollect, why}, {K::MenuL19AlchemistGuideAlchemize, K::AutoSkip}});
        default: return KeepRunning;
    }
}

AlchemistGuideOutcome OnPotStatusChanged(AlchemistGuideSubSet running, int targetPotIndex, int changedPotIndex,
                                         AlchemistGuidePotStatus newStatus, bool afterPlayerTap) {
    AlchemistGuidePotStatus pointedAt{};
    AlchemistGuidePotStatus taught{};
    // Changes of other pots and a repeat of the status the lesson already points at must not end
    // it.
    if (!TryGetStatuses(running, pointedAt, taught) || changedPotIndex != targetPotIndex || newStatus == pointedAt) {
        return KeepRunning;
    }
    // After the player's tap the pot is expected to leave ALCHEMIZED, and the lesson waits for the
    // reward notice to close. Without a tap there is nothing left to point at.
    if (running == AlchemistGuideSubSet::Collect) return afterPlayerTap ? KeepRunning : Abandoned;
    // A speed-up lesson finishes when the pot turns ALCHEMIZED after a tap; the same change
    // without one abandons it, because the brew ended by itself.
    if (afterPlayerTap && newStatus == taught) return Close(running, K::Finished);
    return Abandoned;
}

AlchemistGuideOutcome OnRewardNoticeClosed(AlchemistGuideSubSet running) {
    return running == AlchemistGuideSubSet::Collect ? Close(running, K::Finished) : KeepRunning;
}

AlchemistGuideOutcome OnSkipPressed(AlchemistGuideSubSet running) {
    return Close(running, K::Skipped);
}

}  // namespace AlchemistGuideCompletion

// ---- The session ----

bool AlchemistGuideSession::Begin(const AlchemistGuideDecision& decision) {
    // A running lesson is not replaced: a second Begin returns false and leaves its pot and step
    // as they are.
    if (IsRunning() || !decision.HasGuide() || decision.TargetPotIndex < 0) return false;
    Running = decision.SubSet;
    TargetPotIndex = decision.TargetPotIndex;
    Step = AlchemistGuideStep::PotButton;
    Tapped = false;
    _refusedClick = NoClick;
    _collectRefused = false;
    return true;
}

// A refusal may arrive before or after its tap. Here the tap is taken back and the click
// remembered, in case the tap is still to come; a collect lesson already at its notice only marks
// the refusal.
void AlchemistGuideSession::OnActionRefused(int potIndex, int click) {
    if (!IsRunning() || potIndex != TargetPotIndex) return;
    if (Step == AlchemistGuideStep::PotButton) {
        Tapped = false;
        _refusedClick = click;
    } else if (Step == AlchemistGuideStep::RewardNotice && Running == AlchemistGuideSubSet::Collect) {
        Tapped = false;
        _collectRefused = true;
    }
}

AlchemistGuideSessionResult AlchemistGuideSession::OnGuidedButtonTapped(int click) {
    if (!IsRunning() || Step != AlchemistGuideStep::PotButton) return Nothing;
    // If click 7 was refused first, tap 7 does not count, but tap 8 does. Each tap therefore needs
    // its own click value.
    const bool wasRefused = _refusedClick == click;
    Tapped = !wasRefused;
    _refusedClick = NoClick;
    if (Running != AlchemistGuideSubSet::Collect) return Nothing;  // they end when the pot changes
    Step = AlchemistGuideStep::RewardNotice;
    _collectRefused = wasRefused;
    return {.Action = AlchemistGuideSessionAction::ShowRewardNotice};
}

// The tap must be reported before the change it causes, or a start or speed-up lesson ends as
// abandoned.
AlchemistGuideSessionResult AlchemistGuideSession::OnPotStatusChanged(int potIndex, AlchemistGuidePotStatus newStatus) {
    if (!IsRunning()) return Nothing;
    return Obey(AlchemistGuideCompletion::OnPotStatusChanged(Running, TargetPotIndex, potIndex, newStatus, Tapped));
}

AlchemistGuideSessionResult AlchemistGuideSession::OnRewardNoticeClosed() {
    if (!IsRunning() || Step != AlchemistGuideStep::RewardNotice) return Nothing;
    // A refused collect closes without writes, so its key is not recorded and Resolve can choose
    // the lesson again.
    if (_collectRefused) {
        Reset();
        return {.Action = AlchemistGuideSessionAction::Close};
    }
    return Obey(AlchemistGuideCompletion::OnRewardNoticeClosed(Running));
}

AlchemistGuideSessionResult AlchemistGuideSession::OnSkipPressed() {
    if (!IsRunning()) return Nothing;
    return Obey(AlchemistGuideCompletion::OnSkipPressed(Running));
}

AlchemistGuideSessionResult AlchemistGuideSession::Obey(const AlchemistGuideOutcome& outcome) {
    if (outcome.Kind == AlchemistGuideOutcomeKind::KeepRunning) return Nothing;
    // The session is already free when the caller gets the result, so a new Begin can follow at
    // once.
    Reset();
    return {.Action = AlchemistGuideSessionAction::Close, .Writes = outcome.Writes};
}

void AlchemistGuideSession::Reset() {
    Running = AlchemistGuideSubSet::None;
    TargetPotIndex = -1;
    Step = AlchemistGuideStep::None;
    Tapped = false;
    _refusedClick = NoClick;
    _collectRefused = false;
}

// ---- What the player does alone ----

namespace AlchemistGuideSelfAction {

// Only the start of a brew can be read from the statuses. ALCHEMIZING to ALCHEMIZED gives None, as
// a brew that runs out looks the same as one sped up.
AlchemistGuidePlayerAction FromStatusChange(AlchemistGuidePotStatus previous, AlchemistGuidePotStatus current) {
    return previous == UNBLOCKED && current == ALCHEMIZING ? AlchemistGuidePlayerAction::Alchemize
                                                           : AlchemistGuidePlayerAction::None;
}

Keys ClosedBy(AlchemistGuidePlayerAction action) {
    switch (action) {
        case AlchemistGuidePlayerAction::Alchemize: return {K::MenuL19AlchemistGuideAlchemize};
        case AlchemistGuidePlayerAction::SpeedUp: return {K::MenuL19AlchemistGuideSpeedUp};
        case AlchemistGuidePlayerAction::Collect:
            return {K::MenuL19AlchemistGuideCollect, K::MenuL19AlchemistGuideAlchemize};
        default: return {};
    }
}

// A running lesson brings its own writes, so this adds none then. Otherwise keys already present
// are left alone: collecting with the Alchemize key present writes just the Collect key.
std::vector<TutorialTrackWrite> WritesFor(AlchemistGuidePlayerAction action, bool guideRunning,
                                          const std::set<std::string>* presentKeys) {
    std::vector<TutorialTrackWrite> writes;
    if (guideRunning) return writes;
    for (const std::string& key : ClosedBy(action)) {
        if (!K::Contains(presentKeys, key)) writes.push_back({key, K::AutoSkip});
    }
    return writes;
}

}  // namespace AlchemistGuideSelfAction

// ---- The entry ----

bool AlchemistGuideEntryGate::Open(double now, bool wantLoading, bool loadingAlreadyUp) {
    // Opening again keeps the first start time, so repeated calls cannot stretch the time budget.
    if (_isOpen) return false;
    _openedAt = now;
    _isOpen = true;
    // A loading screen that was already up belongs to someone else; Close will not ask to hide it.
    _ownsLoading = wantLoading && !loadingAlreadyUp;
    return _ownsLoading;
}

// Reaching the budget exactly counts as timed out, and a closed gate does not time out. Pass the
// same clock, in seconds, as to Open.
bool AlchemistGuideEntryGate::IsTimedOut(double now) const {
    return _isOpen && now - _openedAt >= BudgetSeconds;
}

bool AlchemistGuideEntryGate::Close() {
    // Read before the flags are cleared, so a second Close returns false and the loading is hidden
    // once.
    const bool hideLoading = _isOpen && _ownsLoading;
    _isOpen = false;
    _ownsLoading = false;
    return hideLoading;
}

}  // namespace game
