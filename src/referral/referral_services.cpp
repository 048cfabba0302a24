/*
 * Talks to the back end for the referral centre: it fetches the configuration, enters a friend's
 * code, sends three kinds of claim and polls the home badges. A call takes its endpoint's gate,
 * then Begin makes a Flight with a time cap; the request's callbacks and the cap compete to settle
 * it, which reopens the gate. The login epoch kept in the Flight shows whether an answer still
 * belongs to the current session. An accepted configuration goes through
 * ReferralConfigAcceptance::Accept into the session, the saved values, the badges and finally the
 * listeners. Tabs, persisters and readers share one ConfigState.
 */
#include "referral/referral_services.h"

#include <fmt/format.h>

#include <memory>

#include "backend/client/api_utils.h"
#include "backend/push/push_scheduler.h"
#include "backend/push/referral_session.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/economy/economy_port.h"
#include "core/player/offline_mode_gate.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "platform/device.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_share.h"
#include "store/device/app_meta_store.h"
#include "telemetry/push/logic/push_token_text.h"

namespace game {
namespace {

using RS = RequestString;

// One request on its way. Whichever of the answer, the error, the time-out and the 12 s cap comes first settles it.
struct Flight {
    // Taken when the Flight is made, before the request goes out, so a login change while it is
    // under way makes the epoch stale.
    int epoch = ReferralSessionEpoch::Current();
    bool delivered = false;
    engine::Job cap;

    // True when this is the first settling; the gate is then free again.
    bool Settle(ReferralSubmitGate& gate) {
        // Later arrivals stop here. Without this, an answer after the cap would call the caller
        // twice and could free a gate that a newer request already holds.
        if (delivered) return false;
        delivered = true;
        cap.Stop();
        // The gate opens before the caller hears the result, so a result callback can start the
        // next request on the same endpoint.
        gate.Complete();
        return true;
    }
};

// The cap's warning is the service's own text, the seconds and what follows; an empty text leaves it to `onCap`.
std::shared_ptr<Flight> Begin(std::string noCallbackWarning, std::function<void(Flight&)> onCap,
                              std::string_view warningTail = {}) {
    auto flight = std::make_shared<Flight>();
    // The job belongs to the whole run and not to a screen, so closing the referral centre does
    // not cancel the cap and leave the gate shut.
    flight->cap = engine::DelayedCall(
        base::Owner::WholeRun(), static_cast<float>(ReferralSubmitGate::HardCapSeconds),
        [flight, warning = std::move(noCallbackWarning), tail = std::string(warningTail), onCap = std::move(onCap)] {
            if (flight->delivered) return;
            // With a cap of 12 the line reads "no callback within 12s; reporting NoResponse and
            // reopening the gate." followed by the tail, if there is one.
            if (!warning.empty())
                base::LogWarning("{}{}s; reporting NoResponse and reopening the gate.{}", warning,
                                 ReferralSubmitGate::HardCapSeconds, tail);
            // Begin does not settle the flight itself: onCap has to do so, or the gate stays
            // taken.
            onCap(*flight);
        });
    return flight;
}

std::string Url(std::string_view path) {
    return APIConfig::Instance()->GetURI(path);
}

template <class T>
void Deliver(const std::function<void(T)>& onResult, T result) {
    // An empty callback is allowed, for a caller that wants the request but not its result.
    if (onResult) onResult(std::move(result));
}

struct ConfigState {
    ReferralSubmitGate gate;
    // The last accepted configuration, kept as a copy. TryFetch can hand it out when the accept
    // gate turns a newer answer down.
    std::optional<ReferralConfigResponse> last;
    // Kept apart from codePersister below: this one serves a code read from the configuration, the
    // other a code read from the invite tab. Both fall back to the same AppMetaStore setter.
    std::function<void(const std::string&)> ownCodePersister;
    base::Event<const ReferralConfigResponse&> onAccepted;
    std::function<bool()> cacheFlag;
    std::function<bool()> pushProbe;
    std::optional<ReferralJoinRewardsTab> joinTab;
    std::optional<ReferralInviteFriendsTab> inviteTab;
    std::function<void(const std::string&)> codePersister;
    std::function<void(bool)> referredPersister;
    std::function<bool()> referredReader;
};

ConfigState& Config() {
    return base::Global<ConfigState>();
}

// Each endpoint has a gate of its own.
struct EnterCodeGate : ReferralSubmitGate {};
// An empty type is enough, because base::Global is looked up by type: distinct names give distinct
// gates, whereas asking for ReferralSubmitGate itself would give one gate shared by these
// endpoints.
struct JoinClaimGate : ReferralSubmitGate {};
struct ActivityClaimGate : ReferralSubmitGate {};
struct InviteClaimGate : ReferralSubmitGate {};
struct BadgeGate : ReferralSubmitGate {};

}  // namespace

bool ReferralDeviceIsReachable() {
    return platform::Device().isNetworkReachable;
}

// Without a response the counts are written as 0, so a failed fetch and an empty configuration
// differ only in the outcome.
std::string ReferralConfigResult::ToString() const {
    return fmt::format("ReferralConfigResult(Outcome={}, Rungs={}, Invitees={}, Pending={})", base::EnumName(Outcome),
                       Response ? Response->joinMissions.size() : 0, Response ? Response->invitedUsers.size() : 0,
                       Response ? Response->pendingRewards.size() : 0);
}

// ---- The configuration ----

ReferralSubmitGate& ReferralConfigService::Gate() {
    return Config().gate;
}

std::optional<ReferralConfigResponse>& ReferralConfigService::Last() {
    return Config().last;
}

std::function<void(const std::string&)>& ReferralConfigService::OwnCodePersister() {
    return Config().ownCodePersister;
}

void ReferralConfigService::PersistOwnCode(const ReferralConfigBody* body) {
    // A body without a usable code leaves the saved one as it was.
    const std::optional<std::string> code = ReferralOwnCode::FromConfigBody(body);
    if (!code) return;
    try {
        // A persister that has been set replaces the store entirely. A failed write is only
        // logged, so that Accept can go on with its remaining steps.
        OwnCodePersister() ? OwnCodePersister()(*code) : AppMetaStore::SetOwnReferralCode(*code);
    } catch (const std::exception& error) {
        base::LogWarning("[ReferralConfigService] QVT-6022 — could not persist the own referral code: {}",
                         error.what());
    }
}

// True means that the request was sent, not that it succeeded. On false the gate was busy and
// onResult is never called.
bool ReferralConfigService::TryFetch(std::function<void(ReferralConfigResult)> onResult) {
    if (!Gate().TryBegin(engine::RealTime())) return false;
    // Numbered at sending time, so that the accept gate can judge an answer by when it was asked
    // for and not by when it arrived.
    const std::int64_t seq = ReferralConfigAcceptGate::IssueSequence();
    // One function shared by the cap and the three request callbacks, so that they all settle and
    // deliver in the same way.
    auto finish = std::make_shared<std::function<void(Flight&, ReferralConfigResult)>>(
        [onResult](Flight& flight, ReferralConfigResult result) {
            // Settling comes before the epoch check, so a stale answer still stops the cap and
            // frees the gate although the caller hears nothing.
            if (!flight.Settle(Gate())) return;
            if (ReferralSessionEpoch::IsStale(flight.epoch)) {
                base::LogWarning(
                    "[ReferralConfigService] QVT-5983 — dropping a referral/config answer from a previous login "
                    "session. It would otherwise credit one account's pending rewards against another's store.");
                return;
            }
            Deliver(onResult, std::move(result));
        });
    auto flight = Begin("[ReferralConfigService] QVT-5983 — no callback within ",
                        [finish](Flight& flight) { (*finish)(flight, {ReferralConfigOutcome::NoResponse}); });
    APIUtils::GetAPI<std::optional<ReferralConfigResponse>>(
        base::Owner::WholeRun(), nullptr, Url(RS::REFERRAL_CONFIG_V2),
        [flight, finish, seq](std::optional<ReferralConfigResponse> answer) {
            // An answer after the cap must not reach Accept: the caller has already been told
            // NoResponse, and the session would change behind that result.
            if (flight->delivered) return;
            // Unknown stands unless a branch below replaces it. For a stale epoch none does, and
            // finish then drops the result anyway.
            ReferralConfigResult result{ReferralConfigOutcome::Unknown};
            if (!answer) {
                base::LogWarning(
                    "[ReferralConfigService] QVT-5983 — 200 with no body. Showing generic failure copy rather than an "
                    "empty tab.");
            } else if (!ReferralSessionEpoch::IsStale(flight->epoch)) {
                // Accept copies the body into the store, so the answer can be moved into the
                // result afterwards; moving it first would leave Accept with an emptied body.
                if (ReferralConfigAcceptance::Accept(&*answer, flight->epoch, seq)) {
                    // The accept gate turned this answer down, but a configuration accepted since
                    // the last retirement is held. The caller gets that one as a success, not a
                    // failure over data it can still show.
                    result = {ReferralConfigOutcome::Success, std::move(answer)};
                } else if (Last() && ReferralConfigAcceptGate::AcceptedSinceRetirement()) {
                    result = {ReferralConfigOutcome::Success, Last()};
                }
            }
            (*finish)(*flight, std::move(result));
        },
        [flight, finish] { (*finish)(*flight, {ReferralConfigOutcome::NoResponse}); },
        [flight, finish](ErrorResponse error) {
            (*finish)(*flight,
                      {error.status == 401 ? ReferralConfigOutcome::SessionExpired : ReferralConfigOutcome::Unknown});
        });
    return true;
}

// The three readers are asked on each call, so the choice of channel can change between two
// accepted configurations.
bool ReferralBadgeChannel::FromConfig() {
    return ReferralBadgeSourceRule::UsesConfigChannel(ReferralConfigCacheFlag::IsOn(), BrekOfflineModeGate::IsEnabled(),
                                                      ReferralPushRunningProbe::IsRunning());
}

// The one way for a configuration to take effect. The order matters: the session is filled first,
// since the referred flag and the badges below are read back from it.
bool ReferralConfigAcceptance::Accept(const ReferralConfigResponse* body, int epoch, std::int64_t seq) {
    // The null check comes first, so a missing body never reaches the gate with its sequence
    // number. A refusal leaves the session, the stored copy and the badges untouched.
    if (!body || !ReferralConfigAcceptGate::TryAccept(epoch, seq)) return false;
    ReferralConfigSessionHydrator::Apply(*body);
    ReferralConfigService::Last() = *body;
    ReferralConfigService::PersistOwnCode(body);
    // Reads the flag from the session just hydrated; before Apply it would save the previous
    // state.
    ReferralAttributionStore::Remember(ReferralSession::Current().IsReferred());
    if (ReferralBadgeChannel::FromConfig()) {
        ReferralBadgeFlags flags;
        // The statuses come from the session and not only from the body. When nothing can be
        // derived, the flags already held stay.
        if (ReferralBadgeFromConfig::TryDerive(body, &ReferralSession::Current().MilestoneStatusByCode(), flags))
            ReferralBadgeState::Current().ApplyServerFlags(flags);
    }
    // Raised last, so that a listener finds the session, Last and the badges already updated.
    Config().onAccepted.Raise(*body);
    return true;
}

base::Event<const ReferralConfigResponse&>& ReferralConfigAcceptance::OnAccepted() {
    return Config().onAccepted;
}

// Installs the default whenever the slot is empty, so assigning an empty function brings the
// default back at the next access.
std::function<bool()>& ReferralConfigCacheFlag::Reader() {
    if (!Config().cacheFlag) Reset();
    return Config().cacheFlag;
}

void ReferralConfigCacheFlag::Reset() {
    // Reads the setting at call time, so a later change in APIConfig counts without another Reset.
    Config().cacheFlag = [] { return APIConfig::Instance()->ReferralConfigCacheFlow; };
}

std::function<bool()>& ReferralPushRunningProbe::Reader() {
    if (!Config().pushProbe) Reset();
    return Config().pushProbe;
}

void ReferralPushRunningProbe::Reset() {
    // No scheduler counts as not running, the same as one that exists but is not ticking.
    Config().pushProbe = [] { return PushScheduler::Instance() && PushScheduler::Instance()->IsTicking(); };
}

// A reference into the shared state: a later SetJoinRewards or Clear changes what it shows, so a
// caller that needs the tab for longer should copy it.
const std::optional<ReferralJoinRewardsTab>& ReferralRuntimeData::JoinRewards() {
    return Config().joinTab;
}

const std::optional<ReferralInviteFriendsTab>& ReferralRuntimeData::InviteFriends() {
    return Config().inviteTab;
}

void ReferralRuntimeData::SetJoinRewards(std::optional<ReferralJoinRewardsTab> tab) {
    Config().joinTab = std::move(tab);
}

// Also saves the player's own code, which outlasts the tab: passing no tab, or one with a blank
// code, replaces the tab but leaves the saved code alone.
void ReferralRuntimeData::SetInviteFriends(std::optional<ReferralInviteFriendsTab> tab) {
    Config().inviteTab = std::move(tab);
    if (!Config().inviteTab || base::IsBlank(Config().inviteTab->MyReferralCode)) return;
    try {
        // Only the saved copy is trimmed: " AB12 " is stored as "AB12", while the tab keeps the
        // text as it came.
        const std::string code(base::Trim(Config().inviteTab->MyReferralCode));
        CodePersister() ? CodePersister()(code) : AppMetaStore::SetOwnReferralCode(code);
    } catch (const std::exception& error) {
        base::LogWarning("[Referral] could not persist own referral code: {}", error.what());
    }
}

// Drops both tabs without going through the setters, so no code is written and the saved one
// remains.
void ReferralRuntimeData::Clear() {
    Config().joinTab.reset();
    Config().inviteTab.reset();
}

std::function<void(const std::string&)>& ReferralRuntimeData::CodePersister() {
    return Config().codePersister;
}

// Puts the default store back for saving the code; the tabs are left to Clear.
void ReferralRuntimeData::Reset() {
    Config().codePersister = {};
}

std::function<void(bool)>& ReferralAttributionStore::Persister() {
    return Config().referredPersister;
}

std::function<bool()>& ReferralAttributionStore::Reader() {
    return Config().referredReader;
}

void ReferralAttributionStore::Reset() {
    Config().referredPersister = {};
    Config().referredReader = {};
}

// Failures are caught here because Accept and EnterCode call this partway through their updates;
// an exception would skip the steps after it, such as the listeners or the caller's result.
void ReferralAttributionStore::Remember(bool isReferred) {
    try {
        Persister() ? Persister()(isReferred) : AppMetaStore::SetIsReferred(isReferred);
    } catch (const std::exception& error) {
        base::LogWarning("[Referral] referred-flag persistence — could not persist the referred flag: {}",
                         error.what());
    }
}

// Reads the saved flag and not the session, so it can answer before any configuration has been
// accepted.
bool ReferralAttributionStore::IsReferredPersisted() {
    try {
        return Reader() ? Reader()() : AppMetaStore::GetIsReferred();
    } catch (const std::exception& error) {
        base::LogWarning(
            "[Referral] referred-flag persistence — could not read the referred flag, treating the player as not "
            "referred: {}",
            error.what());
        return false;
    }
}

// Gives a tab with no rows, so a screen has something to bind without server data. A null config,
// or one without this section, leaves the placeholder at its default.
ReferralJoinRewardsTab ReferralEmptyTabs::JoinRewards(const ReferralCenterConfig* config) {
    ReferralJoinRewardsTab tab;
    if (config && config->JoinRewards) tab.FriendCodePlaceholder = config->JoinRewards->FriendCodePlaceholder;
    return tab;
}

// As with the join tab, only display settings are copied; the player's code and missions are not
// filled from the config.
ReferralInviteFriendsTab ReferralEmptyTabs::InviteFriends(const ReferralCenterConfig* config) {
    ReferralInviteFriendsTab tab;
    if (config && config->InviteFriends) {
        tab.StackNoteText = config->InviteFriends->StackNoteText;
        tab.DefaultAvatar = config->InviteFriends->DefaultAvatar;
    }
    return tab;
}

// ---- Code entry ----

std::string ReferralEnterCodeResult::ToString() const {
    return fmt::format("ReferralEnterCodeResult(Outcome={}, Unlocked={})", base::EnumName(Outcome),
                       JoinMissionsUpdated.size());
}

ReferralSubmitGate& ReferralEnterCodeService::Gate() {
    return base::Global<EnterCodeGate>();
}

void ReferralEnterCodeService::EnterCode(const std::string& rawCode,
                                         std::function<void(ReferralEnterCodeResult)> onResult) {
    // A busy gate ends the call silently: onResult is not called, so a caller that shows a waiting
    // state has to check the gate before it calls.
    if (!Gate().TryBegin(engine::RealTime())) return;
    const auto finish = [onResult](Flight& flight, ReferralEnterCodeResult result) {
        if (!flight.Settle(Gate())) return;
        // Checked before anything is written, because the results below go into the current
        // session, which after a switch belongs to another account.
        const bool stale = ReferralSessionEpoch::IsStale(flight.epoch);
        if (stale) {
            base::LogWarning(
                "[ReferralEnterCodeService] QVT-5953 — a submit answered after an account switch; the result is still "
                "delivered, but nothing is hydrated into the new session.");
        } else if (result.Outcome == ReferralEnterCodeOutcome::Success) {
            // The session is updated before Deliver, so the caller's handler already sees the
            // player as referred and the missions with their new statuses.
            ReferralSession::Current().ApplyReferredBy(result.ReferredBy);
            ReferralAttributionStore::Remember(true);
            for (const JoinMissionUpdateDto& update : result.JoinMissionsUpdated)
                ReferralSession::Current().ApplyMissionStatus(update.missionCode, update.status);
            // The answer brings only the missions it changed, so the rest of the configuration is
            // asked for again.
            ReferralConfigRefreshRequest::RequestRefresh();
        } else if (result.Outcome == ReferralEnterCodeOutcome::AlreadyReferred &&
                   !ReferralSession::Current().IsReferred()) {
            // The refusal carries no inviter, so an empty one is applied to mark the session. The
            // check above keeps this from wiping the details of an inviter already known.
            ReferralSession::Current().ApplyReferredBy(ReferredByDto());
            ReferralAttributionStore::Remember(true);
        }
        // Runs for a stale session too, unlike in the claims, so the caller can leave its waiting
        // state.
        Deliver(onResult, std::move(result));
    };
    auto flight = Begin("[ReferralEnterCodeService] QVT-5982 — no callback within ",
                        [finish](Flight& flight) { finish(flight, {ReferralEnterCodeOutcome::NoResponse}); });
    // Built before sending, and passed on even when empty: a missing device id does not stop the
    // attempt.
    platform::HttpHeaders headers = ReferralDeviceHeader::Build(APIUtils::GetDeviceId(), APIUtils::X_DEVICE_ID);
    if (headers.empty()) {
        base::LogWarning(
            "[ReferralEnterCodeService] the device id is unavailable; the attempt is submitted without the device "
            "header, so the server's per-device entry cap cannot apply to it.");
    } else {
        // The device id is a guest's only credential, so only its end is written down.
        base::Log("[ReferralEnterCodeService] enter-code submit: x-device-id={}, code={}",
                  PushTokenRedaction::Tail(APIUtils::GetDeviceId()), rawCode);
    }
    APIUtils::PostAPI<std::optional<EnterCodeResponse>>(
        base::Owner::WholeRun(), EnterCodeRequest{rawCode}, Url(RS::REFERRAL_ENTER_CODE),
        [flight, finish](std::optional<EnterCodeResponse> answer) {
            // Without an inviter the answer counts as Unknown and nothing is hydrated, even if it
            // lists updated missions.
            if (!answer || !answer->referredBy) {
                // Silent after the cap, which has already logged this flight as failed.
                if (!flight->delivered)
                    base::LogWarning(
                        "[ReferralEnterCodeService] QVT-5982 — 200 with no referredBy. The contract says it is never "
                        "null on this endpoint, so this is a server or parse problem; showing generic failure copy "
                        "instead of a partial success.");
                return finish(*flight, {ReferralEnterCodeOutcome::Unknown});
            }
            finish(*flight, {ReferralEnterCodeOutcome::Success, answer->referredBy, answer->joinMissionsUpdated});
        },
        [flight, finish] { finish(*flight, {ReferralEnterCodeOutcome::NoResponse}); },
        [flight, finish](ErrorResponse error) { finish(*flight, {ReferralEnterCodeErrors::Resolve(error.error)}); },
        headers);
}

// ---- Claims ----

namespace {

std::string GroupOf(const std::optional<PendingRewardDto>& pending) {
    return pending ? pending->rewardGroup : "<none>";
}

}  // namespace

std::string ReferralClaimResult::ToString() const {
    return fmt::format("ReferralClaimResult(Outcome={}, MissionCode={}, Granted={}, PendingGroup={})",
                       base::EnumName(Outcome), MissionCode, Granted, GroupOf(PendingReward));
}

std::string ReferralActivityClaimResult::ToString() const {
    return fmt::format("ReferralActivityClaimResult(Outcome={}, MilestoneCode={}, Granted={}, PendingGroup={})",
                       base::EnumName(Outcome), MilestoneCode, Granted, GroupOf(PendingReward));
}

std::string ReferralInviteMissionClaimResult::ToString() const {
    return fmt::format(
        "ReferralInviteMissionClaimResult(Outcome={}, MissionCode={}, ClaimCountSent={}, Uuid={}, "
        "PendingGroup={})",
        base::EnumName(Outcome), MissionCode, ClaimCountSent, EchoedRequestUuid, GroupOf(PendingReward));
}

namespace {

// The three claims share how they settle: a stale answer is dropped, the rest reach the caller.
template <class Result>
auto ClaimFinisher(ReferralSubmitGate& gate, std::string staleWarning, std::function<void(Result)> onResult) {
    // The gate is held by reference and used when the answer comes, so it has to outlive the
    // request. The callers pass gates from base::Global and not local ones.
    return [&gate, staleWarning = std::move(staleWarning), onResult](Flight& flight, Result result) {
        if (!flight.Settle(gate)) return;
        if (ReferralSessionEpoch::IsStale(flight.epoch)) return base::LogWarning("{}", staleWarning);
        Deliver(onResult, std::move(result));
    };
}

// The shared path of the join and activity claims. The member pointer picks the economy call, make
// builds a result that already carries the claimed code, and resolve turns the server's error text
// into an outcome. The caller must have taken the gate with TryBegin, since this function only
// releases it.
template <class Result, class Outcome, class Request>
void SendRewardClaim(ReferralSubmitGate& gate,
                     void (EconomyPort::*claim)(const Request&, EconomyAnswer<ReferralJoinRewardsClaimResponse>),
                     Request request, std::string tag, std::function<Result(Outcome)> make,
                     Outcome (*resolve)(std::string_view), std::function<void(Result)> onResult,
                     std::string_view what) {
    auto finish = ClaimFinisher<Result>(
        gate,
        fmt::format("{}dropping {} answer from a previous login session. It would otherwise credit one account's "
                    "pending reward against another's store.",
                    tag, what),
        std::move(onResult));
    auto flight = Begin(tag + "no callback within ",
                        [finish, make](Flight& flight) { finish(flight, make(Outcome::NoResponse)); });
    (Economy().*claim)(
        request,
        {.done =
             [flight, finish, make](const ReferralJoinRewardsClaimResponse& answer) {
                 // Checked here as well as in Settle, because the refresh request below would
                 // otherwise still go out for an answer that came after the cap.
                 if (flight->delivered) return;
                 // Asked for whether or not the reward was granted, as either answer may mean that
                 // the cached configuration is behind the server.
                 if (!ReferralSessionEpoch::IsStale(flight->epoch)) ReferralConfigRefreshRequest::RequestRefresh();
                 // Success says only that a usable answer came. Whether this call granted anything
                 // is in Granted, so a handler has to look at both.
                 Result result = make(Outcome::Success);
                 result.Granted = answer.granted;
                 result.PendingReward = answer.pendingReward;
                 finish(*flight, std::move(result));
             },
         .refused =
             [flight, finish, make, resolve, tag](const EconomyRefusal& no) {
                 using Kind = EconomyRefusal::Kind;
                 // A time-out is kept apart from an error: the server may have carried out the
                 // claim, so NoResponse must not be read as a refusal.
                 if (no.kind == Kind::TimedOut) return finish(*flight, make(Outcome::NoResponse));
                 // The 401 is tested before the text, so a rejected session is reported as expired
                 // whatever reason comes with it.
                 if (no.kind == Kind::Error)
                     return finish(*flight, make(no.status == 401 ? Outcome::SessionExpired : resolve(no.why)));
                 // The refusal kinds handled above have returned by now; what is left is treated
                 // as an answer with no body.
                 if (!flight->delivered)
                     base::LogWarning(
                         "{}200 with no body. Showing generic failure copy rather than marking a rung claimed on "
                         "nothing.",
                         tag);
                 finish(*flight, make(Outcome::Unknown));
             }});
}

}  // namespace

ReferralSubmitGate& ReferralClaimService::Gate() {
    return base::Global<JoinClaimGate>();
}

// On false the gate is busy and onResult is never called. On true one result follows, unless the
// login session changes first.
bool ReferralClaimService::TryClaim(const std::string& missionCode, std::function<void(ReferralClaimResult)> onResult) {
    if (!Gate().TryBegin(engine::RealTime())) return false;
    SendRewardClaim<ReferralClaimResult, ReferralClaimOutcome>(
        Gate(), &EconomyPort::ClaimReferralJoinReward, ClaimJoinRewardRequest{missionCode},
        "[ReferralClaimService] QVT-5984 — ",
        [missionCode](ReferralClaimOutcome outcome) { return ReferralClaimResult{outcome, false, {}, missionCode}; },
        &ReferralClaimErrors::Resolve, std::move(onResult), "a join-rewards/claim");
    return true;
}

ReferralSubmitGate& ReferralActivityClaimService::Gate() {
    return base::Global<ActivityClaimGate>();
}

// Works like the join claim but on its own gate, so a milestone and a join reward can be claimed
// at the same time.
bool ReferralActivityClaimService::TryClaim(const std::string& milestoneCode,
                                            std::function<void(ReferralActivityClaimResult)> onResult) {
    if (!Gate().TryBegin(engine::RealTime())) return false;
    SendRewardClaim<ReferralActivityClaimResult, ReferralActivityClaimOutcome>(
        Gate(), &EconomyPort::ClaimReferralMilestone, ClaimActivityPointsRequest{milestoneCode},
        "[ReferralActivityClaimService] QVT-5994 — ",
        [milestoneCode](ReferralActivityClaimOutcome outcome) {
            return ReferralActivityClaimResult{outcome, false, {}, milestoneCode};
        },
        &ReferralActivityClaimErrors::Resolve, std::move(onResult), "an activity-points/claim");
    return true;
}

ReferralSubmitGate& ReferralInviteMissionClaimService::Gate() {
    return base::Global<InviteClaimGate>();
}

// The caller supplies requestUuid and should send the same one when it retries after NoResponse.
// False means that nothing was sent, because of a bad argument or a busy gate.
bool ReferralInviteMissionClaimService::TryClaim(const std::string& missionCode, int claimCount,
                                                 const std::string& requestUuid,
                                                 std::function<void(ReferralInviteMissionClaimResult)> onResult) {
    constexpr char kTag[] = "[ReferralInviteMissionClaimService] QVT-5995 — ";
    // Both argument checks come before TryBegin: once the gate is taken only a flight reopens it,
    // and a refused claim never makes one.
    if (missionCode.empty()) {
        base::LogWarning(
            "{}refusing a claim with no missionCode. The server answers that with a 400 (bean validation), and "
            "spending the single-flight gate on a request that cannot succeed would block the row the player actually "
            "tapped.",
            kTag);
        return false;
    }
    // 1 is the lowest count that goes out; 0 and negative numbers stop here.
    if (claimCount < 1) {
        base::LogWarning(
            "{}refusing a claim with claimCount={}. It must be >= 1: a 0 is a 400, not a status, and a badge of 0 "
            "means "
            "the row is LOCKED and untappable. Send the number the badge was drawing.",
            kTag, claimCount);
        return false;
    }
    if (!Gate().TryBegin(engine::RealTime())) return false;
    using Outcome = ReferralInviteClaimOutcome;
    // The code and the count go into each outcome, so a handler can tell which tap a failure
    // belongs to without keeping its own note.
    const auto make = [missionCode, claimCount](Outcome outcome) {
        ReferralInviteMissionClaimResult result;
        result.Outcome = outcome;
        result.MissionCode = missionCode;
        result.ClaimCountSent = claimCount;
        return result;
    };
    auto finish = ClaimFinisher<ReferralInviteMissionClaimResult>(
        Gate(),
        std::string(kTag) +
            "dropping an invite-missions/claim answer from a previous login session. It would otherwise credit one "
            "account's pending reward against another's store.",
        std::move(onResult));
    // The added tail is for this claim alone, since it is the one that sends a request id of its
    // own.
    auto flight = Begin(
        std::string(kTag) + "no callback within ",
        [finish, make](Flight& flight) { finish(flight, make(Outcome::NoResponse)); },
        " The tap's requestUUID must be KEPT: the claim may have committed, and a retry under a fresh id would be a "
        "brand-new claim.");
    Economy().ClaimReferralInviteMission(
        {missionCode, claimCount, requestUuid},
        {.done =
             [flight, finish, make](const ReferralInviteMissionClaimResponse& answer) {
                 // An answer after the cap is ignored whole: the caller already has NoResponse,
                 // and the missing reward can be settled by a retry under the same id.
                 if (flight->delivered) return;
                 // Here the body's status decides the outcome, so an answered request can still be
                 // a failed claim. The two other claims report Success for an answer with a body.
                 ReferralInviteMissionClaimResult result = make(ReferralInviteClaimStatuses::Resolve(answer.status));
                 // The id comes from the answer and not from the request, so the caller can
                 // compare it with the one it is waiting for.
                 result.EchoedRequestUuid = answer.requestUUID;
                 result.DisplayReward = answer.displayReward;
                 result.PendingReward = answer.pendingReward;
                 result.MissionState = answer.missionState;
                 // Narrower than in the other claims: a refresh is asked for only when the outcome
                 // says that the cached configuration can no longer be relied on, and not after an
                 // account switch.
                 if (!ReferralSessionEpoch::IsStale(flight->epoch) &&
                     ReferralInviteClaimErrors::ShouldGiveUpCachedConfig(result.Outcome))
                     ReferralConfigRefreshRequest::RequestRefresh();
                 finish(*flight, std::move(result));
             },
         .refused =
             [flight, finish, make, kTag](const EconomyRefusal& no) {
                 using Kind = EconomyRefusal::Kind;
                 // The outcome for which the request id must survive, as the claim may already be
                 // committed.
                 if (no.kind == Kind::TimedOut) return finish(*flight, make(Outcome::NoResponse));
                 // Only the HTTP status decides here; the error text is not used, unlike in
                 // SendRewardClaim.
                 if (no.kind == Kind::Error)
                     return finish(*flight, make(ReferralInviteClaimErrors::ResolveHttp(no.status)));
                 if (!flight->delivered)
                     base::LogWarning(
                         "{}200 with no body. Showing generic failure copy rather than settling a tier on nothing.",
                         kTag);
                 finish(*flight, make(Outcome::Unknown));
             }});
    return true;
}

// ---- The medallion's poll ----

ReferralSubmitGate& ReferralBadgeService::Gate() {
    return base::Global<BadgeGate>();
}

// True means that a poll was sent. False covers no network, a call too soon after the last one and
// a poll still under way; in none of these do the flags or the throttle change.
bool ReferralBadgeService::TryRefresh() {
    if (!ReferralDeviceIsReachable()) return false;
    const double now = engine::RealTime();
    ReferralBadgeState& badges = ReferralBadgeState::Current();
    // The throttle is asked before the gate: the other way round, a throttled call would take the
    // gate and return without a flight to reopen it.
    if (!badges.Throttle.ShouldCall(now) || !Gate().TryBegin(now)) return false;
    // Settles and logs in one step, so only the first failure of a flight is written and the flags
    // are not touched.
    const auto fail = [](Flight& flight, std::string_view reason) {
        if (flight.Settle(Gate()))
            base::LogWarning(
                "[ReferralBadgeService] QVT-5996 — badge poll failed ({}); keeping the flags already held.", reason);
    };
    // The empty warning keeps Begin silent, because fail writes its own line, "no callback within
    // 12s" for a cap of 12.
    auto flight = Begin({}, [fail](Flight& flight) {
        fail(flight, fmt::format("no callback within {}s", ReferralSubmitGate::HardCapSeconds));
    });
    // Marked at sending and not at success, so a poll that fails also counts and a broken
    // connection is not asked again at once.
    badges.Throttle.MarkCalled(now);
    APIUtils::GetAPI<std::optional<HomeBadgeResponse>>(
        base::Owner::WholeRun(), nullptr, Url(RS::GET_HOME),
        [flight](std::optional<HomeBadgeResponse> answer) {
            // Nothing has to be done before settling here, so this one test covers both a late
            // answer and the release of the gate.
            if (!flight->Settle(Gate())) return;
            if (ReferralSessionEpoch::IsStale(flight->epoch))
                return base::LogWarning(
                    "[ReferralBadgeService] QVT-5996 — dropping a /home answer from a previous login session; it would "
                    "paint this account's medallion from another account's ladders.");
            if (!answer)
                return base::LogWarning(
                    "[ReferralBadgeService] QVT-5996 — 200 with no body; keeping the flags already held.");
            // Reached only with a body from the current session. The failure paths return earlier,
            // so a failed poll never clears a badge.
            ReferralBadgeState::Current().ApplyServerFlags(ReferralBadgeFlags::From(&*answer));
        },
        [flight, fail] { fail(*flight, "no response"); },
        [flight, fail](ErrorResponse error) {
            // Both texts go only to the log; a 401 here does not report an expired session to a
            // caller, since the poll has no result callback.
            fail(*flight, error.status == 401 ? "401, session token rejected" : "server or transport failure");
        });
    return true;
}

}  // namespace game
