/*
 * Holds the referral work that runs outside the screens: submitting the code from the install
 * referrer, fetching the player's own code ahead of need, building the share text and clearing the
 * programme's state at a new login. The install flow goes from RunOnce through Start and
 * OnReferrer to Judge, and keeps its attempts and its consumed mark in AppMetaStore. The
 * asynchronous steps carry the session epoch they began with, so that an answer can be told apart
 * from one of the current login. A start-up hook connects the login reset and the install flow to
 * the session code.
 */
#include "referral/referral_flows.h"

#include <fmt/format.h>

#include "backend/push/referral_session.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/frame.h"
#include "engine/time/timer.h"
#include "platform/install_referrer.h"
#include "platform/ports.h"
#include "referral/logic/referral_badges.h"
#include "referral/logic/referral_ladders.h"
#include "referral/logic/referral_share.h"
#include "referral/referral_entry_gate.h"
#include "referral/referral_texts.h"
#include "store/device/app_meta_store.h"
#include "telemetry/analytics_manager.h"

namespace game {
namespace {

constexpr char kTag[] = "[QVT-5953] ";

struct InstallFlowState {
    ReferralInstallFlow::Hooks hooks;
    bool hasRun = false;
};

// Fills the empty hooks on use and keeps those already set. Collaborators returns the same hooks
// without this step, so there they can still be empty.
ReferralInstallFlow::Hooks& InstallHooks() {
    ReferralInstallFlow::Hooks& hooks = base::Global<InstallFlowState>().hooks;
    if (!hooks.Source) hooks.Source = [] { return platform::TryUse<platform::InstallReferrerPort>(); };
    if (!hooks.Submitter) hooks.Submitter = &ReferralEnterCodeService::EnterCode;
    if (!hooks.Reachable) hooks.Reachable = &ReferralDeviceIsReachable;
    if (!hooks.Analytics)
        hooks.Analytics = [](Analytic event) {
            if (BrekAnalyticsManager* analytics = BrekAnalyticsManager::Instance())
                analytics->AnalyticWithCustomKey(event);
        };
    return hooks;
}

void Report(Analytic event) {
    InstallHooks().Analytics(event);
}

// Decides whether the referrer is finished with. On a retry verdict it stays unconsumed if the
// session has changed or attempts remain, and is consumed once the attempts are used up. On any
// other verdict it is consumed, whether the code was accepted or not, and only a success is
// reported as an attribution.
void Judge(const ReferralEnterCodeResult& result, int epoch, int spent) {
    using Policy = ReferralInstallReferrerPolicy;
    const bool stale = ReferralSessionEpoch::IsStale(epoch);
    const std::string outcome(base::EnumName(result.Outcome));
    if (Policy::Decide(result.Outcome, stale) == Policy::Verdict::Retry) {
        if (stale || !Policy::AttemptsExhausted(spent)) {
            return base::Log(
                "{}install referrer undecided ({}, stale={}); attempt {} of {} spent, will retry on a later "
                "launch.",
                kTag, outcome, stale ? "True" : "False", spent, Policy::MaxAttempts);
        }
        base::Log("{}install referrer undecided ({}) and out of attempts; consuming.", kTag, outcome);
        return AppMetaStore::MarkInstallReferrerConsumed();
    }
    if (result.Outcome == ReferralEnterCodeOutcome::Success) Report(Analytic::REFERRAL_ATTRIBUTED);
    base::Log("{}install referrer judged ({}); consuming.", kTag, outcome);
    AppMetaStore::MarkInstallReferrerConsumed();
}

// Sorts out the referrer text before anything is sent. A text with no code, a code of the wrong
// shape or a refusal by the policy consumes the referrer for good; a missing network leaves it as
// it was. The stored state and the session are read again here, because they may have changed
// since Start asked for the text.
void OnReferrer(const std::string& text, int epoch) {
    const InstallReferrerState state = AppMetaStore::GetInstallReferrerState();
    const bool referred = ReferralSession::Current().IsReferred();
    const std::optional<std::string> code = ReferralInstallReferrerParser::TryParseCode(text);
    if (!code) {
        base::Log("{}no referral code in the install referrer (organic install); consuming.", kTag);
        return AppMetaStore::MarkInstallReferrerConsumed();
    }
    if (!ReferralCodeShape::Fits(*code)) {
        // What came is not a code that any player was given, and the back end is not asked about it.
        base::LogWarning("{}the install referrer's {} is not a referral code ({} bytes); consuming.", kTag,
                         ReferralReferrerParam::Key, code->size());
        return AppMetaStore::MarkInstallReferrerConsumed();
    }
    if (!ReferralInstallReferrerPolicy::ShouldSubmit(state.Consumed, state.Attempts, referred, true)) {
        base::Log("{}policy refused the submit (consumed={}, attempts={}, referred={}); consuming.", kTag,
                  state.Consumed ? "True" : "False", state.Attempts, referred ? "True" : "False");
        return AppMetaStore::MarkInstallReferrerConsumed();
    }
    // Checked before the attempt is counted, so a launch without a network costs none of the
    // limited attempts.
    if (!InstallHooks().Reachable()) {
        return base::Log(
            "{}no network on this launch; leaving the install referrer unsubmitted and unspent for a later "
            "one.",
            kTag);
    }
    // Uses the count from before the increment, so the opened link is reported with the first
    // submit and not again with the retries.
    if (state.Attempts == 0) Report(Analytic::REFERRAL_LINK_OPENED);
    // Counted before the request goes out, so a submit whose answer never arrives still uses up an
    // attempt and cannot be repeated without end.
    const int spent = AppMetaStore::IncrementInstallReferrerAttempts();
    base::Log("{}submitting the install referrer code (attempt {} of {}).", kTag, spent,
              ReferralInstallReferrerPolicy::MaxAttempts);
    InstallHooks().Submitter(*code, [epoch, spent](const ReferralEnterCodeResult& result) {
        // The answer may come after RunOnce has returned, where its catch can no longer help, so
        // errors are caught here.
        try {
            Judge(result, epoch, spent);
        } catch (const std::exception& error) {
            base::LogWarning("{}install-referrer submit result could not be handled: {}", kTag, error.what());
        }
    });
}

// Goes through the stored reasons to stop before it asks the platform for the referrer. Running
// out of attempts ends the flow without touching the consumed mark, while a player who is already
// referred has the referrer consumed unread.
void Start() {
    const InstallReferrerState state = AppMetaStore::GetInstallReferrerState();
    if (state.Consumed) return base::Log("{}install referrer already consumed; nothing to do.", kTag);
    if (ReferralInstallReferrerPolicy::AttemptsExhausted(state.Attempts))
        return base::Log("{}install referrer out of attempts ({}); not reading it again.", kTag, state.Attempts);
    if (ReferralSession::Current().IsReferred()) {
        base::Log("{}player is already referred; consuming the install referrer unread.", kTag);
        return AppMetaStore::MarkInstallReferrerConsumed();
    }
    platform::InstallReferrerPort* source = InstallHooks().Source();
    if (!source) return base::Log("{}install referrer unavailable; leaving it unread for a later launch.", kTag);
    // Taken before the fetch, so that a login during the fetch or the submit that follows makes
    // the result stale when Judge looks at it.
    const int epoch = ReferralSessionEpoch::Current();
    source->Fetch(
        [epoch](const std::string& text) {
            try {
                OnReferrer(text, epoch);
            } catch (const std::exception& error) {
                base::LogWarning("{}install-referrer answer could not be handled: {}", kTag, error.what());
            }
        },
        [] { base::Log("{}install referrer unavailable; leaving it unread for a later launch.", kTag); });
}

// pendingEpoch names the session whose warm-up is waiting for its delay or its answer; it is empty
// when none is.
struct WarmupState {
    ReferralOwnCodeWarmup warmup;
    std::optional<int> pendingEpoch;
};

}  // namespace

ReferralInstallFlow::Hooks& ReferralInstallFlow::Collaborators() {
    // Hooks set here before RunOnce replace the defaults, since InstallHooks fills only the empty
    // ones.
    return base::Global<InstallFlowState>().hooks;
}

void ReferralInstallFlow::RunOnce() {
    InstallFlowState& state = base::Global<InstallFlowState>();
    if (state.hasRun) return;
    // Set before Start, so a run that throws is not repeated by a later call in the same process.
    state.hasRun = true;
    try {
        Start();
    } catch (const std::exception& error) {
        base::LogWarning("{}install-referrer attribution aborted: {}", kTag, error.what());
    }
}

void ReferralInstallFlow::Reset() {
    // Allows RunOnce to run again and drops the hooks. The attempts and the consumed mark in
    // AppMetaStore are not touched.
    base::Global<InstallFlowState>() = {};
}

// ---- The own code ----

bool ReferralOwnCodeWarmupTrigger::HasOwnCode() {
    return ReferralShareText::ResolveCode().has_value();
}

bool ReferralOwnCodeWarmupTrigger::DeviceIsReachable() {
    return ReferralDeviceIsReachable();
}

// Schedules one deferred fetch of the configuration when the player's own code is not known yet.
// The conditions are tested now, to avoid a useless timer, and once more when the delay is over.
void ReferralOwnCodeWarmupTrigger::TryWarmUp() {
    WarmupState& state = base::Global<WarmupState>();
    const int epoch = ReferralSessionEpoch::Current();
    // Compared by epoch and not merely by presence, so a mark left by an earlier login does not
    // hold back the warm-up of the new one.
    if (state.pendingEpoch == epoch) return;
    if (!state.warmup.ShouldFetch(HasOwnCode(), epoch, DeviceIsReachable())) return;
    state.pendingEpoch = epoch;
    engine::DelayedCall(base::Owner::WholeRun(), static_cast<float>(ReferralOwnCodeWarmup::EntryDeferralSeconds), [] {
        WarmupState& state = base::Global<WarmupState>();
        // Read again instead of being captured, because a login during the delay changes the
        // epoch, and the code or the network may have changed too.
        const int epoch = ReferralSessionEpoch::Current();
        const bool wanted = state.warmup.ShouldFetch(HasOwnCode(), epoch, DeviceIsReachable());
        if (wanted) ReferralFlowLog::Trace(fmt::format("own-code warm-up fetches the configuration (epoch {})", epoch));
        const bool sent = wanted && ReferralConfigService::TryFetch([epoch](const ReferralConfigResult& result) {
                              WarmupState& state = base::Global<WarmupState>();
                              state.pendingEpoch.reset();
                              // Only a successful answer marks the epoch as attempted, so a failed
                              // one does not count as this session's attempt.
                              if (result.IsOk()) state.warmup.MarkAttempted(epoch);
                          });
        // Without a request no callback will clear the mark, and later calls in this epoch would
        // stop at the pending check.
        if (!sent) state.pendingEpoch.reset();
    });
}

// ---- The share text ----

namespace {

struct ShareTextHooks {
    std::function<std::string(std::string_view)> localizer;
    std::function<std::string()> persistedCode;
};

// Texts come from the hook when one is set and from ReferralText otherwise.
std::string Localized(std::string_view key) {
    const auto& localizer = base::Global<ShareTextHooks>().localizer;
    return localizer ? localizer(key) : ReferralText::Text(key);
}

}  // namespace

std::function<std::string(std::string_view)>& ReferralShareText::Localizer() {
    return base::Global<ShareTextHooks>().localizer;
}

std::function<std::string()>& ReferralShareText::PersistedCode() {
    return base::Global<ShareTextHooks>().persistedCode;
}

void ReferralShareText::Reset() {
    // Emptying both hooks brings back the defaults: ReferralText for the texts and AppMetaStore
    // for the stored code.
    base::Global<ShareTextHooks>() = {};
}

// Prefers the code in the loaded invite tab and falls back on the stored one, through the hook if
// it is set. A blank code counts as none and the edges are trimmed, so " AB12 " gives "AB12". A
// failed read is logged and also gives none, so callers need not catch it. HasOwnCode uses the
// same answer to decide on the warm-up.
std::optional<std::string> ReferralShareText::ResolveCode() {
    if (const auto& tab = ReferralRuntimeData::InviteFriends(); tab && !base::IsBlank(tab->MyReferralCode))
        return std::string(base::Trim(tab->MyReferralCode));
    try {
        const std::string stored = PersistedCode() ? PersistedCode()() : AppMetaStore::GetOwnReferralCode();
        if (base::IsBlank(stored)) return std::nullopt;
        return std::string(base::Trim(stored));
    } catch (const std::exception& error) {
        base::LogWarning("[Referral] could not read the persisted own referral code: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReferralShareText::Build(const ReferralCenterConfig* config, std::string_view captionKey) {
    return Build(config, captionKey, ResolveCode());
}

std::optional<std::string> ReferralShareText::Build(const ReferralCenterConfig* config, std::string_view captionKey,
                                                    const std::optional<std::string>& code) {
    // Without a configuration or its share package there are no label keys to look up, so there is
    // no text.
    if (!config || !config->SharePackage) return std::nullopt;
    const ReferralSharePackageSettings& share = *config->SharePackage;
    const ReferralShareLabels labels{Localized(share.AndroidLabelKey), Localized(share.IosLabelKey),
                                     Localized(share.CodeLabelKey), Localized(share.CodeHintKey)};
    // A missing code is passed on as an empty string, and the package builder decides what becomes
    // of it.
    return ReferralSharePackage::Build(Localized(captionKey), code.value_or(""), share.AndroidPackageId,
                                       share.PlayStoreUrlFormat, share.AppStoreUrl, labels);
}

std::optional<std::string> ReferralShareText::ForResultScreen(const ReferralCenterConfig* config) {
    // Build makes the same check, but the caption key is read from the package before Build is
    // called, so a null has to be caught here first.
    if (!config || !config->SharePackage) return std::nullopt;
    return Build(config, config->SharePackage->ResultCaptionKey, ResolveCode());
}

// ---- A new login ----

void ReferralLoginReset::ClearForNewLoginSession() {
    // Bumped first, so that answers still under way from the old login already count as stale
    // while the stores below are being emptied.
    ReferralSessionEpoch::Bump();
    ReferralFlowLog::Trace(fmt::format("a new login session begins (epoch {})", ReferralSessionEpoch::Current()));
    ReferralSession::Current().Clear();
    ReferralRuntimeData::Clear();
    ReferralConfigService::ClearLast();
    ReferralConfigRefreshRequest::Clear();
    ReferralConfigRefreshCycle::Clear();
    ReferralInviteClaimTickets::Clear();
    ReferralBadgeState::Current().Clear();
    ReferralEntryHandoff::Clear();
    // Ends a medallion flow begun under the old login and takes its veil down, without a message
    // to the player.
    ReferralEntryGate::AbortFlow();
    // Has to follow the Clear of the same request above, which would otherwise wipe the refresh
    // that is armed here for the new session.
    if (ReferralConfigCacheFlag::IsOn()) ReferralConfigRefreshRequest::Arm();
}

namespace {

// The back end's sign-in and push reach the programme through these, and the logic's traces go nowhere in a release.
const engine::StartUpHook kInstaller(engine::StartUp::BeforeFirstScene, "ReferralLogicTraceInstaller", [] {
    ReferralLogicTrace::Sink() = [](const std::string&) {};
    // Set before the first scene, so the hooks are in place by the time a scene can start a login.
    ReferralSessionHooks& hooks = ReferralSessionHooks::Installed();
    hooks.clearForNewLoginSession = &ReferralLoginReset::ClearForNewLoginSession;
    hooks.runInstallReferrer = &ReferralInstallFlow::RunOnce;
    hooks.accept = [](const ReferralConfigResponse& body, int epoch, std::int64_t seq) {
        return ReferralConfigAcceptance::Accept(&body, epoch, seq);
    };
});

}  // namespace

}  // namespace game
