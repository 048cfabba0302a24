/*
 * Decides when the referral centre may open, when its prompts appear and when a run of results
 * arms the invitation. The rules are plain functions of their arguments: the caller passes in the
 * state, the flags and the current time, and stores whatever new state comes back. Memory is held
 * in two places, the settle gate's own fields and two global flags stamped with the session epoch.
 * The main menu prompt draws on both kinds: flags gathered into the gate inputs feed the rule,
 * while the settle gate must see each change of the menu through Observe before IsSettled can be
 * relied on.
 */
#include "referral/logic/referral_rules.h"

#include <fmt/format.h>

#include "backend/push/logic/referral_config_refresh.h"
#include "base/global.h"

namespace game {

std::string ReferralEntryDecision::ToString() const {
    return fmt::format("ReferralEntryDecision(ShouldOpen={}, Reason={}, NeedsReauth={})", ShouldOpen,
                       base::EnumName(Reason), NeedsReauth);
}

ReferralEntryDecision ReferralEntryPolicy::ForReachability(bool reachable) {
    return reachable ? ReferralEntryDecision::Open()
                     : ReferralEntryDecision::Block(ReferralEntryBlockReason::NoNetwork, false);
}

ReferralEntryDecision ReferralEntryPolicy::ForOutcome(bool success, bool unauthorized) {
    // Tested before success, so an unauthorised answer asks for a new login even if the call is
    // also reported as successful.
    if (unauthorized) return ReferralEntryDecision::Block(ReferralEntryBlockReason::SessionExpired, true);
    return success ? ReferralEntryDecision::Open()
                   : ReferralEntryDecision::Block(ReferralEntryBlockReason::ServerNoResponse, false);
}

OpenDecision ReferralOpenRule::Decide(bool flagOn, bool reachable, bool hasCache) {
    // A cached configuration opens the centre even without a network. With the flag off the cache
    // is ignored and reachability alone decides.
    if (flagOn && hasCache) return OpenDecision::FromCache;
    return reachable ? OpenDecision::Fetch : OpenDecision::NetworkRequired;
}

bool ReferralEntryHandoffFreshness::IsUsable(double publishedAtSeconds, double nowSeconds, bool epochStale) {
    if (epochStale) return false;
    const double age = nowSeconds - publishedAtSeconds;
    // The upper end is exclusive. Published at 100, a handoff is usable at 109.9 but not at 110. A
    // negative age means the clock went back, and that is refused too, as the true age is then
    // unknown.
    return age >= 0 && age < TtlSeconds;
}

std::string ReferralFtueGateInputs::ToString() const {
    return fmt::format(
        "ReferralFtueGateInputs(enabled {}, menu {}, reward {}, popup {}, veil {}, tutorial {}, dismissed {})",
        ConfigEnabled, MainMenuVisible, RewardViewUp, BlockingPopupUp, LoadingVeilUp, RealTutorialActive,
        DismissedThisSession);
}

bool ReferralFtueRule::MainMenuIsClear(const ReferralFtueGateInputs& env) {
    return env.ConfigEnabled && env.MainMenuVisible && !env.RewardViewUp && !env.BlockingPopupUp &&
           !env.LoadingVeilUp && !env.RealTutorialActive;
}

ReferralFtueVisual ReferralFtueRule::DecideMainMenu(const ReferralFtueState& state, const ReferralFtueGateInputs& env,
                                                    std::int64_t nowUnixSeconds, int nudgeIntervalDays) {
    // ShareTapped ends both main menu prompts, as the player has already done what they lead to.
    // This line must come first, or the spotlight below would show over a popup.
    if (!MainMenuIsClear(env) || env.DismissedThisSession || state.ShareTapped) return ReferralFtueVisual::None;
    if (!state.IconTapped) return ReferralFtueVisual::Spotlight;
    // An anchor of 0 means none, hence the test for at least 1; without it the time since 1970
    // would count as waiting. With an interval of 3 days the finger returns 259200 s after the
    // anchor. An interval below 1 turns the nudge off.
    if (nudgeIntervalDays >= 1 && state.NudgeAnchorUnixSeconds >= 1 && nowUnixSeconds >= state.NudgeAnchorUnixSeconds &&
        nowUnixSeconds - state.NudgeAnchorUnixSeconds >= nudgeIntervalDays * SecondsPerDay)
        return ReferralFtueVisual::FingerOnly;
    return ReferralFtueVisual::None;
}

bool ReferralFtueRule::AnchorIsInTheFuture(const ReferralFtueState& state, std::int64_t nowUnixSeconds) {
    return state.NudgeAnchorUnixSeconds > 0 && nowUnixSeconds < state.NudgeAnchorUnixSeconds;
}

bool ReferralFtueRule::ShouldPointAtShare(const ReferralFtueState& state, const ReferralFtueGateInputs& env) {
    // Leaves out MainMenuVisible and DismissedThisSession, unlike DecideMainMenu, so the pointer
    // at Share can show where the main menu is not visible and after a dismissal.
    return env.ConfigEnabled && !state.ShareTapped && !env.RewardViewUp && !env.BlockingPopupUp && !env.LoadingVeilUp &&
           !env.RealTutorialActive;
}

void ReferralFtueSettleGate::Observe(bool menuIsClear, double nowSeconds) {
    // A single blocked observation throws away the time gathered so far. Clear at 10 and blocked
    // at 11.5, the gate needs a full new window from the next clear observation.
    if (!menuIsClear) {
        _isClear = _hasStamp = false;
        return;
    }
    // Only the change from blocked to clear sets the stamp. Restamping at each clear observation
    // would keep moving the start, and the window would not run out under regular polling.
    if (!_isClear) {
        _isClear = _hasStamp = true;
        _clearSince = nowSeconds;
    } else if (nowSeconds < _clearSince) {
        // The clock went back, so the wait restarts from the new time; otherwise the gate would
        // stay unsettled until the clock caught up with the old stamp.
        _clearSince = nowSeconds;
    }
}

bool ReferralFtueSettleGate::IsSettled(double nowSeconds) const {
    if (!_hasStamp || nowSeconds < _clearSince) return false;
    return nowSeconds - _clearSince >= SettleWindowSeconds;
}

namespace {

struct SessionFlag {
    bool set = false;
    int epoch = 0;
    // The epoch is compared on reading, so a mark from an earlier login reads as unset with no
    // call to Clear.
    bool IsSet() const { return set && epoch == ReferralSessionEpoch::Current(); }
    void Mark() {
        set = true;
        epoch = ReferralSessionEpoch::Current();
    }
};

// Two separate types, because base::Global is looked up by type: using SessionFlag for both would
// make a shown prompt count as a dismissed one.
struct ShownFlag : SessionFlag {};
struct DismissedFlag : SessionFlag {};

}  // namespace

bool ReferralFtueImpressions::MainMenuShownThisSession() {
    return base::Global<ShownFlag>().IsSet();
}
void ReferralFtueImpressions::MarkMainMenuShown() {
    base::Global<ShownFlag>().Mark();
}
void ReferralFtueImpressions::Clear() {
    base::Global<ShownFlag>() = {};
}
bool ReferralFtueSession::DismissedThisSession() {
    return base::Global<DismissedFlag>().IsSet();
}
void ReferralFtueSession::MarkDismissed() {
    base::Global<DismissedFlag>().Mark();
}
void ReferralFtueSession::Clear() {
    base::Global<DismissedFlag>() = {};
}

std::string ReferralStreakState::ToString() const {
    return fmt::format("ReferralStreakState(win={}, loss={}, armed={}, kind={})", WinStreak, LossStreak, PopupArmed,
                       base::EnumName(ArmedKind));
}

ReferralStreakOutcome ReferralStreakRule::Apply(const ReferralStreakState& state, bool won, int winThreshold,
                                                int lossThreshold) {
    const ReferralStreakKind kind = won ? ReferralStreakKind::WinStreak : ReferralStreakKind::LossStreak;
    const int threshold = won ? winThreshold : lossThreshold;
    const int before = won ? state.WinStreak : state.LossStreak;
    const int after = before + 1;
    // Fires on the one result that crosses the threshold. With a threshold of 3, going from 2 to 3
    // fires and going from 3 to 4 does not. A threshold of 0 or less switches that kind off.
    const bool fire = threshold > 0 && before < threshold && after >= threshold;
    ReferralStreakState next;
    // A result of one kind ends the run of the other, so a later run starts from zero and can
    // cross its threshold again.
    next.WinStreak = won ? after : 0;
    next.LossStreak = won ? 0 : after;
    // An armed popup outlives results that don't fire, including the end of its run. It stays
    // armed until Disarmed is applied to the state.
    next.PopupArmed = fire || state.PopupArmed;
    // A new crossing replaces the kind that was armed before. Otherwise the old kind is kept while
    // the popup is armed.
    next.ArmedKind = fire ? kind : state.PopupArmed ? state.ArmedKind : ReferralStreakKind::None;
    return {next, fire, fire ? kind : ReferralStreakKind::None};
}

}  // namespace game
