/*
 * Holds the decisions behind the app events, apart from storage and sending. The first part turns
 * ad, level and purchase facts into events, leaving out those that lack what they need. The gates
 * then combine environment, consent, server switch, SDK and device status into Send, Hold or Drop,
 * which MetaDrain carries out. The last part judges returns from the background and queues
 * callbacks until the SDK is ready, with the time passed in by the caller. The events switch and
 * the force flag are shared through base::Global.
 */
#include "telemetry/meta/logic/meta_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/global.h"
#include "base/strings.h"
#include "base/wait_clock.h"

namespace game {

// ---- Ad contexts ----

namespace MetaAdContext {

// Built on first use and kept for the whole run, as are the other tables, so the returned
// reference stays valid.
const Table& RewardedByFunction() {
    static const Table table = {{"REVIVE_PREDATOR", "RevivePredator"},
                                {"GET_TICKET_LUCKY_SPIN", "LuckySpin"},
                                {"X2_REWARD", "X2Resource"},
                                {"RENT_TOWER", "RentTower"},
                                {"FIREFLY_IN_GAMEPLAY", "FireFly"}};
    return table;
}

// Keyed by the detail of a rewarded ad rather than by its function; Rewarded chooses between the
// tables.
const Table& StartLevelByVariant() {
    static const Table table = {{"CORE_GAMEPLAY_1", "StartLevel_CG1"},
                                {"CORE_GAMEPLAY_2", "StartLevel_CG2"},
                                {"CORE_GAMEPLAY_3", "StartLevel_CG3"},
                                {"CORE_GAMEPLAY_4", "StartLevel_CG4"}};
    return table;
}

const Table& RewardPortalByMiniGame() {
    static const Table table = {{"MINI_STINGFALL", "RewardPortal_SF"},
                                {"MINI_HOOPGRUB", "RewardPortal_HG"},
                                {"MINI_CYCLOPUFF", "RewardPortal_CP"}};
    return table;
}

// Has the same keys as RewardPortalByMiniGame, so the function must pick the table: MINI_HOOPGRUB
// gives RewardPortal_HG in one and StartRewardPortal_HG in the other.
const Table& StartRewardPortalByMiniGame() {
    static const Table table = {{"MINI_STINGFALL", "StartRewardPortal_SF"},
                                {"MINI_HOOPGRUB", "StartRewardPortal_HG"},
                                {"MINI_CYCLOPUFF", "StartRewardPortal_CP"}};
    return table;
}

const Table& InterstitialByFunction() {
    static const Table table = {{"ZQ_WIN_BACK_TO_MAIN_MENU", "WinBackToMainMenu"},
                                {"ZQ_WIN_BACK_TO_MAP", "WinBackToMap"},
                                {"ZQ_WIN_CLICK_RETRY", "WinClickRetry"},
                                {"ZQ_WIN_CLICK_NEXT", "WinClickNext"},
                                {"ZQ_LOSE_BACK_TO_MAIN_MENU", "LoseBackToMainMenu"},
                                {"ZQ_LOSE_BACK_TO_MAP", "LoseBackToMap"},
                                {"ZQ_LOSE_CLICK_RETRY", "LoseClickRetry"},
                                {"CLOSE_MINI_GAME_SF", "CloseMiniGame_SF"},
                                {"CLOSE_MINI_GAME_HG", "CloseMiniGame_HG"},
                                {"CLOSE_MINI_GAME_CP", "CloseMiniGame_CP"}};
    return table;
}

// In the order of the tables as they are written, which a map does not keep.
const std::vector<std::string>& MappedFunctions() {
    // Kept by hand: 8 rewarded functions, three of which are resolved through the variant and
    // mini-game tables, then 10 interstitial ones. A function added to a table has to be added
    // here too.
    static const std::vector<std::string> functions = {
        "REVIVE_PREDATOR",           "GET_TICKET_LUCKY_SPIN", "X2_REWARD",           "RENT_TOWER",
        "FIREFLY_IN_GAMEPLAY",       StartGameReward,         GetTicketPlayMiniGame, StartRewardPortal,
        "ZQ_WIN_BACK_TO_MAIN_MENU",  "ZQ_WIN_BACK_TO_MAP",    "ZQ_WIN_CLICK_RETRY",  "ZQ_WIN_CLICK_NEXT",
        "ZQ_LOSE_BACK_TO_MAIN_MENU", "ZQ_LOSE_BACK_TO_MAP",   "ZQ_LOSE_CLICK_RETRY", "CLOSE_MINI_GAME_SF",
        "CLOSE_MINI_GAME_HG",        "CLOSE_MINI_GAME_CP"};
    return functions;
}

// An absent key and a key that is not in the table give the same empty result. The match is exact,
// including case.
std::optional<std::string> Find(const Table& table, std::optional<std::string_view> key) {
    if (!key) return std::nullopt;
    const auto found = table.find(*key);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

// A context that was not found becomes Unknown, with the flag telling it apart from a mapped one,
// so an ad with a new function still yields a usable context.
MetaAdShowContext Build(std::optional<std::string> context, std::string_view adType) {
    const bool known = context.has_value();
    return {known ? std::move(*context) : std::string(Unknown), std::string(adType), known};
}

MetaAdShowContext Rewarded(std::string_view function, std::string_view rewardItem, std::string_view detail) {
    // Three functions need a second argument to be told apart: StartGameReward with detail
    // CORE_GAMEPLAY_2 becomes StartLevel_CG2, while X2_REWARD alone becomes X2Resource. An
    // unlisted detail or item gives Unknown and does not fall through to the function table.
    if (function == StartGameReward) return Build(Find(StartLevelByVariant(), detail), RewardedAdType);
    if (function == GetTicketPlayMiniGame) return Build(Find(RewardPortalByMiniGame(), rewardItem), RewardedAdType);
    if (function == StartRewardPortal) return Build(Find(StartRewardPortalByMiniGame(), rewardItem), RewardedAdType);
    return Build(Find(RewardedByFunction(), function), RewardedAdType);
}

MetaAdShowContext Interstitial(std::string_view function) {
    return Build(Find(InterstitialByFunction(), function), InterstitialAdType);
}

}  // namespace MetaAdContext

// ---- Events ----

namespace {
// A null context is allowed and reads as Unknown.
std::string ContextOf(const MetaAdShowContext* context) {
    return context ? context->Context : MetaAdContext::Unknown;
}
}  // namespace

MetaEvent MetaAdEvents::RewardedAdWatched(const MetaAdShowContext* context) {
    return MetaEvent::AppEvent(
        MetaEventNames::RewardedAdWatched, std::nullopt,
        {{MetaEventNames::AdContext, ContextOf(context)}, {MetaEventNames::AdType, MetaAdContext::RewardedAdType}});
}

std::optional<MetaEvent> MetaAdEvents::AdImpression(std::int64_t micros, std::string_view currency,
                                                    const MetaAdShowContext* context, std::string_view adType) {
    // Zero or negative revenue makes no event.
    if (micros < 1) return std::nullopt;
    std::string type(adType);
    // The caller's ad type wins; the context's type only fills in for a blank one.
    if (base::IsBlank(type)) type = context ? context->AdType : MetaAdContext::Unknown;
    MetaEventParameters parameters = {{MetaEventNames::AdContext, ContextOf(context)}, {MetaEventNames::AdType, type}};
    // A blank currency is left out instead of being sent as an empty parameter.
    if (!base::IsBlank(currency)) parameters[MetaEventNames::Currency] = std::string(currency);
    // The cast comes before the division, so fractions of a unit survive.
    return MetaEvent::AppEvent(MetaEventNames::AdImpression, static_cast<double>(micros) / MicrosPerUnit,
                               std::move(parameters));
}

// Must name the same levels as EventNameOf, which returns a name for just these two.
bool MetaLevelEvents::IsTrackedLevel(int level) {
    return level == WinEventLevel || level == AchievedEventLevel;
}

std::optional<std::string> MetaLevelEvents::EventNameOf(int level) {
    if (level == AchievedEventLevel) return MetaEventNames::LevelAchieved;
    if (level == WinEventLevel) return MetaEventNames::CeFbLevel1Win;
    return std::nullopt;
}

std::optional<MetaEvent> MetaLevelEvents::ForFirstClear(int level, const std::string& accountDbName) {
    const std::optional<std::string> name = EventNameOf(level);
    if (!name) return std::nullopt;
    const std::string key = MetaOneTimeKey::Build(*name, accountDbName);
    // Without a key the drain could not recognize a repeat, so no event is made. The key combines
    // event name and account, which makes the first clear count once for each account.
    if (key.empty()) return std::nullopt;
    return MetaEvent::AppEvent(*name, std::nullopt, {{MetaEventNames::Level, std::to_string(level)}}, key);
}

MetaPurchaseSkip MetaPurchaseEvents::TryBuild(const std::string& productId, std::optional<double> storePrice,
                                              const std::string& storeCurrency, std::optional<double> uiUsdPrice,
                                              std::optional<MetaEvent>& purchase) {
    // Cleared first, so that a skipped purchase never leaves the caller with an older event.
    purchase.reset();
    if (base::IsBlank(productId)) return MetaPurchaseSkip::BlankProductId;
    double amount = 0;
    std::string currency;
    // Price and currency are taken as a pair and never mixed. A store price of 4.99 with " EUR "
    // gives 4.99 EUR; the same price with a blank currency and a UI price of 5.99 gives 5.99 in
    // UsdCurrency. Zero, negative and NaN prices fail the comparison and count as missing.
    if (storePrice && *storePrice > 0 && !base::IsBlank(storeCurrency)) {
        amount = *storePrice;
        currency = base::Trim(storeCurrency);
    } else if (uiUsdPrice && *uiUsdPrice > 0) {
        amount = *uiUsdPrice;
        currency = UsdCurrency;
    } else {
        return MetaPurchaseSkip::NoUsablePrice;
    }
    purchase = MetaEvent::Purchase(amount, currency, {{MetaEventNames::ContentId, productId}});
    return MetaPurchaseSkip::None;
}

// ---- Gates ----

MetaConsentDecision MetaConsentPolicy::Evaluate(MetaPlatform platform, MetaAttStatus attStatus,
                                                MetaGdprState gdprState) {
    // Denied blocks sending whatever the platform. Otherwise events may go out, and the tracking
    // flag is on only for an authorized iOS device; its being off does not block anything here.
    if (gdprState == MetaGdprState::Denied) return {.sendBlocked = true};
    return {.AdvertiserTrackingEnabled = attStatus == MetaAttStatus::Authorized && platform == MetaPlatform::IOS};
}

MetaEventsSwitch MetaEventsSwitchRule::Resolve(bool answeredThisLaunch,
                                               const std::optional<std::map<std::string, bool>>& globalStatus) {
    // No answer yet is Unknown, which holds events, while an answer without a status or without
    // the flag is Off, which drops them.
    if (!answeredThisLaunch) return MetaEventsSwitch::Unknown;
    if (!globalStatus) return MetaEventsSwitch::Off;
    const auto found = globalStatus->find(FlagKey);
    return found != globalStatus->end() && found->second ? MetaEventsSwitch::On : MetaEventsSwitch::Off;
}

MetaEventsSwitchState& MetaEventsSwitchState::Current() {
    return base::Global<MetaEventsSwitchState>();
}

void MetaEventsSwitchState::TakeIn(const std::optional<std::map<std::string, bool>>& globalStatus) {
    try {
        // Passing true marks this launch as answered, so the switch never stays Unknown after this
        // call. A failure counts as Off, so that events are not held waiting for an answer that
        // has already come.
        Current().Switch = MetaEventsSwitchRule::Resolve(true, globalStatus);
    } catch (const std::exception&) {
        Current().Switch = MetaEventsSwitch::Off;
    }
}

bool MetaSendEnvironmentPolicy::Allows(std::optional<std::string_view> serverName, bool isEditor,
                                       bool isDevelopmentBuild) {
    // An absent name is refused before it is read. Otherwise only the production name passes,
    // whatever its case and surrounding spaces.
    if (!serverName || isEditor || isDevelopmentBuild) return false;
    return base::EqualsIgnoreCase(base::Trim(*serverName), ProductionServerName);
}

MetaDispatchDecision MetaDispatchRule::Decide(const MetaEvent* event, const MetaDispatchGates& gates) {
    using enum MetaDispatchDecision;
    // The order matters: lasting refusals come before conditions that may still change. With
    // consent denied and the switch Unknown the event is dropped, not held. An Off switch likewise
    // drops it without waiting for the SDK. Hold leaves an outbox row at the head, so the rows
    // behind it wait as well.
    if (!event || !gates.EnvironmentAllowed() || !gates.ConsentAllowed()) return Drop;
    if (gates.EventsSwitch == MetaEventsSwitch::Unknown) return Hold;
    if (gates.EventsSwitch == MetaEventsSwitch::Off) return Drop;
    if (!gates.SdkReady || !gates.StatusResolved) return Hold;
    switch (gates.DeviceStatus) {
        // AlreadySent counts only for an event with a one-time key; events without one may be
        // repeated.
        case MetaDeviceTestStatus::NotTest: return !event->OneTimeKey.empty() && gates.AlreadySent ? Drop : Send;
        case MetaDeviceTestStatus::Test: return Drop;
        // A status that is neither of the two is treated as not yet known, so the event waits.
        default: return Hold;
    }
}

// Returns a reference, so callers both read and set the flag through it. The local struct gives it
// a type of its own within base::Global.
bool& MetaForceSend::Enabled() {
    struct Flag {
        bool enabled = false;
    };
    return base::Global<Flag>().enabled;
}

MetaDispatchGates MetaForceSend::Apply(MetaDispatchGates gates, bool enabled) {
    if (!enabled) return gates;
    // Overrides environment, switch and device status only. Blocked consent still drops an event,
    // an SDK that is not ready still holds it, and a one-time event already sent is not repeated.
    gates.environmentBlocked = false;
    gates.EventsSwitch = MetaEventsSwitch::On;
    gates.StatusResolved = true;
    gates.DeviceStatus = MetaDeviceTestStatus::NotTest;
    return gates;
}

bool MetaOutboxPolicy::ShouldDropAfterFailedAttempt(int attempts) {
    // Reaching the limit is enough: the attempt that brings the count to MaxSendAttempts is the
    // last.
    return attempts >= MaxSendAttempts;
}

// ---- Activation and readiness ----

void MetaActivationRule::OnPause(double nowSeconds, bool fullScreenAdOpen) {
    // A second pause without a resume between them is ignored, so the time of the first one
    // stands.
    if (std::exchange(_paused, true)) return;
    // A pause under a full-screen ad records no time, so the return from it never counts as an
    // activation.
    _pausedAtSeconds = fullScreenAdOpen ? std::nullopt : std::optional(nowSeconds);
}

bool MetaActivationRule::OnResume(double nowSeconds) {
    _paused = false;
    // Takes the time out as it reads it, so a second resume without a new pause returns false. An
    // absence of exactly MinBackgroundSeconds is long enough.
    const std::optional<double> pausedAt = std::exchange(_pausedAtSeconds, std::nullopt);
    return pausedAt && nowSeconds - *pausedAt >= MinBackgroundSeconds;
}

// True for the first caller alone, which then has to start the SDK and report through Complete.
bool MetaSdkReadyGate::TryStart() {
    if (_state != MetaSdkInitState::NotStarted) return false;
    _state = MetaSdkInitState::Initializing;
    return true;
}

void MetaSdkReadyGate::WhenReady(Callback onReady, Callback onFailed, double nowSeconds, double timeoutSeconds) {
    // Once the outcome is known the callback runs at once, inside this call. Until then, even
    // before TryStart, the caller waits in the list.
    if (_state == MetaSdkInitState::Ready) return SafeInvoke(onReady);
    if (_state == MetaSdkInitState::Failed) return SafeInvoke(onFailed);
    _waiters.push_back({std::move(onReady), std::move(onFailed), nowSeconds + timeoutSeconds});
}

void MetaSdkReadyGate::Complete(bool success) {
    // The first outcome stands; later calls change nothing.
    if (_state == MetaSdkInitState::Ready || _state == MetaSdkInitState::Failed) return;
    _state = success ? MetaSdkInitState::Ready : MetaSdkInitState::Failed;
    // The state is set and the list emptied before any callback runs, so one that calls WhenReady
    // is answered directly and does not alter the list being walked.
    for (const Waiter& waiter : std::exchange(_waiters, {})) SafeInvoke(success ? waiter.OnReady : waiter.OnFailed);
}

// Fails the waiters whose time is up and returns how many there were. A wait begun at 10 with a
// timeout of 5 expires at Tick(15). The state is untouched, so the SDK may still become ready for
// the others, but an expired waiter will not hear of it.
int MetaSdkReadyGate::Tick(double nowSeconds) {
    std::vector<Waiter> expired;
    std::erase_if(_waiters, [&](Waiter& waiter) {
        if (waiter.DeadlineSeconds > nowSeconds) return false;
        expired.push_back(std::move(waiter));
        return true;
    });
    // Earliest deadline first; equal deadlines keep the order in which they were registered. The
    // callbacks run after removal, so they may add new waiters.
    std::ranges::stable_sort(expired, {}, &Waiter::DeadlineSeconds);
    for (const Waiter& waiter : expired) SafeInvoke(waiter.OnFailed);
    return static_cast<int>(expired.size());
}

// An empty callback is allowed, and a std::exception from one goes to the handler, if there is
// one, so the remaining waiters still get their call.
void MetaSdkReadyGate::SafeInvoke(const Callback& callback) const {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& error) {
        if (_onCallbackException) _onCallbackException(error);
    }
}

StopwatchMonotonicClock::StopwatchMonotonicClock() {
    _startMs = base::WaitNowMs();
}

double StopwatchMonotonicClock::NowSeconds() {
    // Seconds since construction, with 2500 ms read as 2.5. The maximum with the last reading
    // keeps the result from ever going back, even if the clock beneath does.
    _last = std::max(_last, static_cast<double>(base::WaitNowMs() - _startMs) / 1000.0);
    return _last;
}

void ManualMonotonicClock::Advance(double seconds) {
    // Written as a negation so that NaN is refused along with negative values; zero is accepted.
    if (!(seconds >= 0))
        throw std::out_of_range(fmt::format("seconds ({}): A monotonic clock cannot move backwards.", seconds));
    _seconds += seconds;
}

}  // namespace game
