/*
 * Takes one tap on the medallion from the first check to an open centre or a message. TryShow
 * marks the flow active, arms the hard stop and then opens from the cache, asks for a token and
 * fetches, or reports that there is no network. The later steps check that the flow is still
 * active, because a timer, an abort or an answer may have ended it in between. EndFlow is the
 * common way out, and its result tells a caller whether it was the one that ended the flow. A
 * fetched answer is put in the hand-off slot before the view opens, so that the view can take it
 * from there.
 */
#include "referral/referral_entry_gate.h"

#include "backend/client/api_utils.h"
#include "backend/session/guest_online_gate.h"
#include "base/global.h"
#include "base/log.h"
#include "core/constants.h"
#include "engine/scene/signals.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "referral/referral_texts.h"
#include "ui/popups/popup_manager.h"

namespace game {
namespace {

// The epoch and the time are stamped on publishing, so that TryConsume can refuse an answer that
// belongs to an earlier login or has waited too long.
struct HandoffSlot {
    std::optional<ReferralConfigResult> payload;
    bool fromCache = false;
    int epoch = 0;
    double publishedAt = 0;
};

struct GateState {
    ReferralEntryGate::Seams seams;
    bool flowActive = false;
    bool veilShown = false;
    engine::Job hardStop;
};

GateState& Gate() {
    return base::Global<GateState>();
}

void OnFetchResult(const ReferralConfigResult& result);

// Fills only the seams that are empty, so it can run again and again and leaves a replaced seam
// alone. It has to run before the seams are called, since calling an empty std::function throws.
void EnsureSeams() {
    ReferralEntryGate::Seams& s = Gate().seams;
    if (!s.IsReachable) s.IsReachable = &ReferralDeviceIsReachable;
    if (!s.IsCacheFlowOn) s.IsCacheFlowOn = [] { return APIConfig::Instance()->ReferralConfigCacheFlow; };
    if (!s.TokenGate) s.TokenGate = [](auto onReady, auto onAbort) { GuestOnlineGate::EnsureToken(onReady, onAbort); };
    if (!s.Fetcher) s.Fetcher = [] { return ReferralConfigService::TryFetch(&OnFetchResult); };
    if (!s.IsConfigLoadInFlight) s.IsConfigLoadInFlight = &ReferralConfigService::IsInFlight;
    if (!s.PollScheduler)
        s.PollScheduler = [](std::function<void()> next) {
            engine::DelayedCall(base::Owner::WholeRun(), static_cast<float>(ReferralEntryGate::SharedLoadPollSeconds),
                                std::move(next));
        };
    if (!s.ViewOpener)
        s.ViewOpener = [] {
            engine::SendSignal(base::EnumName(BrekConstant::SignalCategory::MainMenu),
                               base::EnumName(BrekConstant::Signal::PortalReferral));
        };
    if (!s.MessagePresenter)
        s.MessagePresenter = [](const std::string& title, const std::string& body) {
            ReferralText::ShowMessage(title, body);
        };
    if (!s.ReauthHook)
        s.ReauthHook = [] {
            if (APIUtils::OnUnauthorized()) APIUtils::OnUnauthorized()();
        };
}

void ShowVeil() {
    Gate().veilShown = true;
    if (BrekPopupManager* popups = BrekPopupManager::Existing()) popups->ShowLoading();
}

// The flag is taken and cleared in one step, so a second call does nothing. A flow that never
// raised the veil, such as one served from the cache, does not take down a loading screen that
// somebody else put up.
void HideVeil() {
    if (!std::exchange(Gate().veilShown, false)) return;
    if (BrekPopupManager* popups = BrekPopupManager::Existing()) popups->HideLoading();
}

// Returns true only to the caller that ended an active flow. The hard stop, the fetch answer and
// Block all rely on this: whichever comes first acts on it, and the others get false and stay
// silent.
bool EndFlow() {
    if (!Gate().flowActive) return false;
    Gate().flowActive = false;
    Gate().hardStop.Stop();
    HideVeil();
    return true;
}

// An expired session and a silent server show the player the same message. The re-login for the
// former is started by OnFetchResult, not here.
void Present(ReferralEntryBlockReason reason) {
    switch (reason) {
        case ReferralEntryBlockReason::NoNetwork: return Gate().seams.MessagePresenter("NOTICE", "NETWORK_REQUIRED");
        case ReferralEntryBlockReason::ServerNoResponse:
        case ReferralEntryBlockReason::SessionExpired:
            return Gate().seams.MessagePresenter("ERROR", "SERVER_NO_RESPONSE");
        case ReferralEntryBlockReason::None: return;
    }
}

// Stops the previous countdown first, so a new call restarts the 14 s instead of leaving two
// timers that could each end a flow.
void ArmHardStop() {
    Gate().hardStop.Stop();
    Gate().hardStop =
        engine::DelayedCall(base::Owner::WholeRun(), static_cast<float>(ReferralEntryGate::HardStopSeconds), [] {
            if (!EndFlow()) return;
            base::LogWarning(
                "[ReferralEntryGate] no answer within {}s; taking the veil down, ending the tap and telling the "
                "player. "
                "Something on the way in was dropped without a callback — either the config load (a stale login epoch "
                "is the one path that does that) or the token mint's login SDK.",
                ReferralEntryGate::HardStopSeconds);
            Present(ReferralEntryBlockReason::ServerNoResponse);
        });
}

void Open() {
    EnsureSeams();
    Gate().seams.ViewOpener();
}

// The load that was waited for belonged to another caller, so its answer does not come to the gate
// and the gate has to fetch for itself. If the fetch is refused again, the flow ends with a
// message and does not go back to waiting.
void RetryFetchAfterSharedLoad() {
    if (!Gate().flowActive) return;
    if (Gate().seams.Fetcher()) {
        // Checked again because an answer given inside Fetcher has already ended the flow, and a
        // timer armed now could end a later one.
        if (Gate().flowActive) ArmHardStop();
    } else if (EndFlow()) {
        Present(ReferralEntryBlockReason::ServerNoResponse);
    }
}

// Polls until the other load is over or the budget is used up, and then fetches in both cases. The
// 60 polls of 0.2 s come to 12 s, which is less than the 14 s of the hard stop.
void WaitForSharedLoad(int pollsLeft) {
    if (!Gate().flowActive) return;
    if (pollsLeft < 1 || !Gate().seams.IsConfigLoadInFlight()) return RetryFetchAfterSharedLoad();
    Gate().seams.PollScheduler([pollsLeft] { WaitForSharedLoad(pollsLeft - 1); });
}

// A refused fetch is treated as a sign that another load is running, so the veil goes up and the
// gate waits for that load. The hard stop armed at the tap keeps running meanwhile; a fetch that
// was sent restarts it.
void BeginFetch() {
    if (!Gate().flowActive) return;
    if (!Gate().seams.Fetcher()) {
        ShowVeil();
        return WaitForSharedLoad(ReferralEntryGate::SharedLoadPollBudget);
    }
    if (Gate().flowActive) {
        ShowVeil();
        ArmHardStop();
    }
}

// An answer that comes after the hard stop or an abort finds no active flow and is dropped, so the
// centre does not open long after the player gave up on it.
void OnFetchResult(const ReferralConfigResult& result) {
    if (!EndFlow()) return;
    const ReferralEntryDecision decision =
        ReferralEntryPolicy::ForOutcome(result.IsOk(), result.Outcome == ReferralConfigOutcome::SessionExpired);
    if (decision.ShouldOpen) {
        ReferralEntryHandoff::Publish(result, false);
        return Open();
    }
    if (decision.NeedsReauth) Gate().seams.ReauthHook();
    Present(decision.Reason);
}

}  // namespace

// ---- The hand-off ----

double ReferralEntryHandoff::Now() {
    return engine::RealTime();
}

// A failed result empties the slot instead of filling it, so an older answer cannot be taken in
// its place.
void ReferralEntryHandoff::Publish(const ReferralConfigResult& result, bool fromCache,
                                   std::optional<double> nowSeconds) {
    if (!result.IsOk()) return Clear();
    base::Global<HandoffSlot>() = {result, fromCache, ReferralSessionEpoch::Current(), nowSeconds.value_or(Now())};
}

std::optional<ReferralConfigResult> ReferralEntryHandoff::TryConsume(bool* fromCache,
                                                                     std::optional<double> nowSeconds) {
    if (fromCache) *fromCache = false;
    // The slot is emptied before its content is judged. An answer can therefore be taken once at
    // most, and a stale one is gone after the first try.
    HandoffSlot slot = std::exchange(base::Global<HandoffSlot>(), {});
    if (!slot.payload) return std::nullopt;
    if (!ReferralEntryHandoffFreshness::IsUsable(slot.publishedAt, nowSeconds.value_or(Now()),
                                                 ReferralSessionEpoch::IsStale(slot.epoch)))
        return std::nullopt;
    if (fromCache) *fromCache = slot.fromCache;
    return slot.payload;
}

void ReferralEntryHandoff::Clear() {
    base::Global<HandoffSlot>() = {};
}

bool ReferralEntryHandoff::HasPayload() {
    return base::Global<HandoffSlot>().payload.has_value();
}

// ---- The gate ----

ReferralEntryGate::Seams& ReferralEntryGate::Collaborators() {
    // Handed out as it stands, without the defaults, so a seam can still be empty here until
    // TryShow, Block or Open has run.
    return Gate().seams;
}

void ReferralEntryGate::TryShow() {
    EnsureSeams();
    if (Gate().flowActive) return;
    Gate().flowActive = true;
    // Armed before the way in is chosen, so that the wait for a token is covered too and not just
    // the fetch.
    ArmHardStop();
    const bool reachable = ReferralEntryPolicy::ForReachability(Gate().seams.IsReachable()).ShouldOpen;
    const auto& cached = ReferralConfigService::Last();
    switch (ReferralOpenRule::Decide(Gate().seams.IsCacheFlowOn(), reachable, cached.has_value())) {
        case OpenDecision::FromCache:
            ReferralEntryHandoff::Publish({ReferralConfigOutcome::Success, cached}, true);
            // The flow stays active while the opener runs, so a TryShow made from inside it
            // returns at once.
            Open();
            EndFlow();
            return;
        // An aborted token request ends the flow without a message from the gate.
        case OpenDecision::Fetch: return Gate().seams.TokenGate(&BeginFetch, [] { EndFlow(); });
        case OpenDecision::NetworkRequired: EndFlow(); return Present(ReferralEntryBlockReason::NoNetwork);
    }
}

void ReferralEntryGate::AbortFlow() {
    EndFlow();
}

void ReferralEntryGate::Block(ReferralEntryBlockReason reason) {
    EnsureSeams();
    if (EndFlow()) Present(reason);
}

bool ReferralEntryGate::IsFlowActive() {
    return Gate().flowActive;
}

bool ReferralEntryGate::IsVeilShown() {
    return Gate().veilShown;
}

void ReferralEntryGate::Reset() {
    // The timer is stopped before its handle is overwritten. The seams are emptied as well, and
    // EnsureSeams fills them again on the next tap.
    Gate().hardStop.Stop();
    Gate() = {};
}

}  // namespace game
