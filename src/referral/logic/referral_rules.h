// When the referral screens and prompts appear: whether the referral centre may open (from the cache or after a fetch)
// and why not; when the main menu spotlights the medallion, nudges the player again, or points at Share; and when a run
// of wins or losses arms the invitation to bring friends.
#pragma once

#include <cstdint>
#include <string>

#include "base/named_enum.h"

namespace game {

// ---- Entry ----

NAMED_ENUM(ReferralEntryBlockReason, None, NoNetwork, ServerNoResponse, SessionExpired);

// Open and Block fill the fields by position, so a change in their order has to be matched in
// both.
struct ReferralEntryDecision {
    bool ShouldOpen = false;
    ReferralEntryBlockReason Reason = ReferralEntryBlockReason::None;
    // ReferralEntryPolicy sets this only together with SessionExpired; for a lost network or a
    // failed call the player can try again under the same login.
    bool NeedsReauth = false;

    static ReferralEntryDecision Open() { return {true, ReferralEntryBlockReason::None, false}; }
    static ReferralEntryDecision Block(ReferralEntryBlockReason reason, bool needsReauth) {
        return {false, reason, needsReauth};
    }
    std::string ToString() const;
    bool operator==(const ReferralEntryDecision&) const = default;
};

struct ReferralEntryPolicy {
    static ReferralEntryDecision ForReachability(bool reachable);
    static ReferralEntryDecision ForOutcome(bool success, bool unauthorized);
};

enum class OpenDecision { Fetch = 0, FromCache = 1, NetworkRequired = 2 };

struct ReferralOpenRule {
    static OpenDecision Decide(bool flagOn, bool reachable, bool hasCache);
};

struct ReferralEntryHandoffFreshness {
    static constexpr double TtlSeconds = 10.0;
    static bool IsUsable(double publishedAtSeconds, double nowSeconds, bool epochStale);
};

// ---- First-time prompts ----

enum class ReferralFtueVisual { None = 0, Spotlight = 1, FingerOnly = 2 };

// A value that is not changed in place: each With function returns a new state, and the change is
// lost unless the caller keeps the result.
struct ReferralFtueState {
    bool IconTapped = false;
    bool ShareTapped = false;
    std::int64_t NudgeAnchorUnixSeconds = 0;  // 0: none

    static ReferralFtueState Empty() { return {}; }
    // Tapping the icon also sets the anchor, so the first nudge is counted from the tap. The two
    // flags are filled by position: swapped, they would still compile and would record a share
    // instead.
    ReferralFtueState WithIconTapped(std::int64_t anchor) const { return {true, ShareTapped, anchor}; }
    // Leaves IconTapped as it was, so sharing by another route is not recorded as a tap on the
    // medallion.
    ReferralFtueState WithShareTapped() const { return {IconTapped, true, NudgeAnchorUnixSeconds}; }
    ReferralFtueState WithNudgeAnchor(std::int64_t anchor) const { return {IconTapped, ShareTapped, anchor}; }
    bool operator==(const ReferralFtueState&) const = default;
};

// A snapshot of what is on screen. For the menu to be clear the first two flags must be true and
// the next four false; DismissedThisSession is tested apart from them, in DecideMainMenu.
struct ReferralFtueGateInputs {
    bool ConfigEnabled = false;
    bool MainMenuVisible = false;
    bool RewardViewUp = false;
    bool BlockingPopupUp = false;
    bool LoadingVeilUp = false;
    bool RealTutorialActive = false;
    bool DismissedThisSession = false;

    // Sets the first two fields, ConfigEnabled and MainMenuVisible, by position and leaves the
    // blocking ones false. A field inserted ahead of them would silently take one of these values.
    static ReferralFtueGateInputs Unblocked() { return {true, true}; }
    // A copy with one flag changed.
    ReferralFtueGateInputs With(bool ReferralFtueGateInputs::* flag, bool v) const {
        // Works on a copy, so calls can be chained: Unblocked().WithRewardViewUp(true) is a clear
        // menu with just the reward view in the way.
        auto c = *this;
        c.*flag = v;
        return c;
    }
    ReferralFtueGateInputs WithConfigEnabled(bool v) const { return With(&ReferralFtueGateInputs::ConfigEnabled, v); }
    ReferralFtueGateInputs WithMainMenuVisible(bool v) const {
        return With(&ReferralFtueGateInputs::MainMenuVisible, v);
    }
    ReferralFtueGateInputs WithRewardViewUp(bool v) const { return With(&ReferralFtueGateInputs::RewardViewUp, v); }
    ReferralFtueGateInputs WithBlockingPopupUp(bool v) const {
        return With(&ReferralFtueGateInputs::BlockingPopupUp, v);
    }
    ReferralFtueGateInputs WithLoadingVeilUp(bool v) const { return With(&ReferralFtueGateInputs::LoadingVeilUp, v); }
    ReferralFtueGateInputs WithRealTutorialActive(bool v) const {
        return With(&ReferralFtueGateInputs::RealTutorialActive, v);
    }
    ReferralFtueGateInputs WithDismissedThisSession(bool v) const {
        return With(&ReferralFtueGateInputs::DismissedThisSession, v);
    }
    std::string ToString() const;
};

struct ReferralFtueRule {
    static constexpr int DefaultNudgeIntervalDays = 3;
    // Being 64 bits wide, it makes the product with an int number of days 64 bits wide as well. In
    // 32 bits the product would overflow from 24856 days on.
    static constexpr std::int64_t SecondsPerDay = 86400;

    static bool MainMenuIsClear(const ReferralFtueGateInputs& env);
    static ReferralFtueVisual DecideMainMenu(const ReferralFtueState& state, const ReferralFtueGateInputs& env,
                                             std::int64_t nowUnixSeconds, int nudgeIntervalDays);
    // Tells that the clock went back past the anchor. DecideMainMenu shows no finger in that case,
    // so without a new anchor the nudge would wait for the clock to catch up and then for the
    // whole interval.
    static bool AnchorIsInTheFuture(const ReferralFtueState& state, std::int64_t nowUnixSeconds);
    static bool ShouldPointAtShare(const ReferralFtueState& state, const ReferralFtueGateInputs& env);
    // Each tap moves the anchor to now, including taps after the first, so a player who keeps
    // opening the centre pushes the nudge further away.
    static ReferralFtueState OnIconTapped(const ReferralFtueState& state, std::int64_t nowUnixSeconds) {
        return state.WithIconTapped(nowUnixSeconds);
    }
    static ReferralFtueState OnShareTapped(const ReferralFtueState& state) { return state.WithShareTapped(); }
    // Restarts the interval from the dismissal. With the old anchor kept, the nudge would still be
    // due at the very next check.
    static ReferralFtueState OnNudgeDismissed(const ReferralFtueState& state, std::int64_t nowUnixSeconds) {
        return state.WithNudgeAnchor(nowUnixSeconds);
    }
};

// A prompt waits until the main menu has been clear for 2 s in a row, longer than the pauses of its own opening chain.
class ReferralFtueSettleGate {
public:
    // Keep this above the longest gap below. A menu that looks clear for 1.3 s between two steps
    // is still 0.7 s short of settled; a window of 1.3 s or less would let a prompt in between
    // them.
    static constexpr double SettleWindowSeconds = 2.0;
    static constexpr double LongestOpeningChainGapSeconds = 1.3;

    void Observe(bool menuIsClear, double nowSeconds);
    bool IsSettled(double nowSeconds) const;
    void Reset() { *this = {}; }

private:
    bool _isClear = false;
    bool _hasStamp = false;
    // Has a meaning only while _hasStamp is true; Observe leaves an old time here when the menu
    // becomes blocked.
    double _clearSince = 0;
};

// Asking does not count as pumping. The caller must follow a true answer from ShouldPump with
// MarkPumped, or the next call answers true again.
class ReferralFtuePumpThrottle {
public:
    static constexpr double DefaultIntervalSeconds = 0.5;
    bool ShouldPump(double nowSeconds) const {
        // The first call passes. After a pump at 4.0 the answer is false at 4.4 and true at 4.5. A
        // clock that went back also passes, rather than blocking until it catches up.
        return !_hasPumped || nowSeconds < _lastPumped || nowSeconds - _lastPumped >= DefaultIntervalSeconds;
    }
    void MarkPumped(double nowSeconds) {
        _hasPumped = true;
        _lastPumped = nowSeconds;
    }

private:
    bool _hasPumped = false;
    double _lastPumped = 0;
};

// Flags that hold for one login session: a new login moves the epoch on, which clears them.
struct ReferralFtueImpressions {
    static bool MainMenuShownThisSession();
    static void MarkMainMenuShown();
    static void Clear();
};

struct ReferralFtueSession {
    static bool DismissedThisSession();
    static void MarkDismissed();
    static void Clear();
};

// ---- Streaks ----

NAMED_ENUM(ReferralStreakKind, None, WinStreak, LossStreak);

// After ReferralStreakRule::Apply at least one of the two counts is zero, since a win clears the
// losses and a loss clears the wins.
struct ReferralStreakState {
    int WinStreak = 0;
    int LossStreak = 0;
    bool PopupArmed = false;
    ReferralStreakKind ArmedKind = ReferralStreakKind::None;

    static ReferralStreakState Empty() { return {}; }
    // Keeps the counts on purpose. The run is then still past its threshold and can't fire again;
    // with the counts cleared, the same run would arm the popup a second time.
    ReferralStreakState Disarmed() const { return {WinStreak, LossStreak, false, ReferralStreakKind::None}; }
    std::string ToString() const;
    bool operator==(const ReferralStreakState&) const = default;
};

// ShouldFire and Kind describe this one result, while State.PopupArmed carries an earlier crossing
// forward. A result can therefore have ShouldFire false and still leave the popup armed.
struct ReferralStreakOutcome {
    ReferralStreakState State;
    bool ShouldFire = false;
    ReferralStreakKind Kind = ReferralStreakKind::None;
};

struct ReferralStreakRule {
    // Call it once per finished match and pass the returned State to the next call. Counting a
    // match twice could reach a threshold early.
    static ReferralStreakOutcome Apply(const ReferralStreakState& state, bool won, int winThreshold, int lossThreshold);
};

}  // namespace game
