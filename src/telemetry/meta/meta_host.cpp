// The app-event service's host: its start, its outbox and the hooks that fill it.
#include <fmt/format.h>

#include "base/calendar.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/config/config_manager.h"
#include "core/config/menu_tables.h"
#include "core/util/startup_timing.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/scene/register.h"
#include "engine/scene/scenes.h"
#include "engine/time/clock.h"
#include "platform/app_events_port.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/settings.h"
#include "store/device/app_meta_store.h"
#include "store/device/meta_device_status.h"
#include "store/device/meta_event_row_codec.h"
#include "store/user/snapshot_store.h"
#include "telemetry/meta/meta_hooks.h"
#include "telemetry/meta/meta_sdk.h"

namespace game {
namespace {

#ifdef VERDIMERE_DEVELOPMENT_BUILD
// In a development build EnvironmentAllowed answers false without reading the platform settings,
// so Log stores no event unless force-send is on.
constexpr bool kDevelopmentBuild = true;
#else
constexpr bool kDevelopmentBuild = false;
#endif

// ---- The service's port for the drain ----

class MetaSdkSender final : public IMetaSdkPort {
public:
    static constexpr char Tag[] = "[MetaSdkSender] ";

    explicit MetaSdkSender(std::function<bool()> advertiserTrackingEnabled)
        : _advertiserTrackingEnabled(std::move(advertiserTrackingEnabled)) {}

    // Hands the tracking answer to the service, on iOS only. A failure is logged and swallowed
    // here, so the event or activation that triggered it still goes out.
    void GiveTracking() {
        if (MetaAttSource::Platform() != MetaPlatform::IOS) return;
        try {
            const bool tracking = _advertiserTrackingEnabled();
            platform::Use<platform::AppEventsPort>().SetAdvertiserTrackingEnabled(tracking);
            // Remembered only after the port has taken it. When the call throws, the catch empties
            // the field, and the next event or activation hands the answer over again.
            _givenTracking = tracking;
        } catch (const std::exception& error) {
            _givenTracking.reset();
            base::LogWarning("{}SetAdvertiserTrackingEnabled failed: {}", Tag, error.what());
        }
    }

    // Runs before each activation, event and purchase. If false was given last and the answer is
    // now true, true is handed over; the next call finds them equal and does nothing.
    void GiveTrackingIfChanged() {
        if (MetaAttSource::Platform() != MetaPlatform::IOS) return;
        try {
            if (!_givenTracking || *_givenTracking != _advertiserTrackingEnabled()) GiveTracking();
        } catch (const std::exception& error) {
            // GiveTracking catches its own errors, so what lands here comes from asking for the
            // answer during the comparison.
            base::LogWarning("{}reading the tracking answer failed: {}", Tag, error.what());
        }
    }

    void ActivateApp() override {
        GiveTrackingIfChanged();
        platform::Use<platform::AppEventsPort>().ActivateApp();
    }
    void LogAppEvent(const std::string& name, std::optional<double> value,
                     const MetaEventParameters& parameters) override {
        GiveTrackingIfChanged();
        // An absent value stays absent instead of turning into 0. A present one is narrowed to
        // float, which the port takes, so digits beyond float precision are lost. What the port
        // throws passes on to the caller.
        platform::Use<platform::AppEventsPort>().LogAppEvent(
            name, value ? std::optional(static_cast<float>(*value)) : std::nullopt, parameters);
    }
    void LogPurchase(double amount, const std::string& currency, const MetaEventParameters& parameters) override {
        GiveTrackingIfChanged();
        platform::Use<platform::AppEventsPort>().LogPurchase(static_cast<float>(amount), currency, parameters);
    }

private:
    std::function<bool()> _advertiserTrackingEnabled;
    std::optional<bool> _givenTracking;
};

class OutboxPort final : public IMetaOutboxPort {
public:
    std::optional<MetaOutboxItem> Peek() override {
        const std::optional<MetaOutboxRow> row = AppMetaStore::PeekMetaEventHead();
        if (!row) return std::nullopt;
        // The row's number and attempts travel beside the decoded event, so the drain can still
        // name the row to Delete or BumpAttempts.
        return MetaOutboxItem{row->Seq, MetaEventRowCodec::TryFromRow(*row), row->Attempts};
    }
    bool Delete(std::int64_t seq) override { return AppMetaStore::DeleteMetaEvent(seq); }
    bool CompleteSend(std::int64_t seq, const std::string& key) override {
        return AppMetaStore::CompleteMetaEventSend(seq, key, base::UnixNowMs());
    }
    bool IsOneTimeSent(const std::string& key) override { return AppMetaStore::IsMetaOneTimeSent(key); }
    int BumpAttempts(std::int64_t seq) override { return AppMetaStore::BumpMetaEventAttempts(seq); }
    int DeleteAll() override { return AppMetaStore::DeleteAllMetaEvents(); }
};

class GatesPort final : public IMetaGatesProvider {
public:
    // Reads every gate anew for each question and does not look at the event, so a changed switch,
    // consent or device status counts from the next send on. An unknown environment counts as not
    // allowed. The last argument, alreadySent, is a fixed false here; the drain can ask about
    // one-time keys through IsOneTimeSent of the outbox port.
    MetaDispatchGates GatesFor(const MetaEvent& /*event*/) override {
        const MetaDeviceResolution status = MetaDeviceStatus::Current().Evaluate(engine::RealTime());
        const std::optional<bool> environment = BrekMetaAnalytics::EnvironmentAllowed();
        return MetaForceSend::Apply(MetaDispatchGates::Of(
            environment.value_or(false), BrekMetaAnalytics::CurrentConsent().AllowSend(),
            MetaEventsSwitchState::Current().Switch, BrekMetaSdk::IsReady(), status.resolved, status.status, false));
    }
};

// The state shared by the three components and the free functions. The callbacks of sender and
// gates reach it again through TheHost, so they must not run while it is still being built.
struct Host {
    MetaSdkReadyGate gate{[](const std::exception& error) { base::LogError("[BrekMetaSdk] {}", error.what()); }};
    MetaSdkSender sender{[] { return BrekMetaAnalytics::CurrentConsent().AdvertiserTrackingEnabled; }};
    OutboxPort outbox;
    GatesPort gates;
    // Holds the addresses of outbox, sender and gates. It must stay declared after them, so that
    // it is built last and destroyed first of the four, and the Host must not be copied or moved.
    MetaDrain drain{&outbox, &sender, &gates,
                    [](const std::exception& error) { base::LogWarning("[BrekMetaAnalytics] {}", error.what()); }};
    // Empty until EnvironmentAllowed is first asked; after that the answer stays the same for the
    // whole run.
    std::optional<bool> environmentAllowed;
    std::optional<MetaAttStatus> attStatus;
    base::Event<> attChanged;
    MetaActivationRule activationRule;
    PlatformMonotonicClock clock;
    std::function<bool()> isFullScreenAdOpen;
    std::function<std::optional<double>(const std::string&)> shopUsdPrice;
    // The speed to go back to. It also marks that the game is hidden: empty means that nothing has
    // to be restored.
    std::optional<float> timeScaleWhileHidden;
};

Host& TheHost() {
    return base::Global<Host>();
}

template <class T>
void Ensure(const char* name) {
    // Makes Install repeatable: a second call finds the component and creates no second node.
    // WhenReady relies on this, as it installs on each call.
    if (engine::FindComponent<T>(true)) return;
    engine::Node* node = engine::Node::Create(name);
    node->KeepAcrossScenes();
    node->Add<T>();
}

// The service covers the game, and the battle stops; shown again, it runs on as it ran before, paused or fast.
void OnHideGame(bool hidden) {
    std::optional<float>& kept = TheHost().timeScaleWhileHidden;
    if (hidden) {
        // Only the first hide keeps the speed. At speed 2, a hide keeps 2 and sets 0; a second
        // hide would read 0, and keeping that would leave the game frozen once shown. A show with
        // no hide before it changes nothing.
        if (!kept) kept = engine::TimeScale();
        engine::SetTimeScale(0);
    } else if (kept) {
        engine::SetTimeScale(*kept);
        kept.reset();
    }
}

// The service calls this back after Init. Either branch completes the gate, so the waiters get an
// answer before their deadline.
void OnServiceReady() {
    StartupTiming::Mark("fbInitDone");
    const double began = StartupTiming::Now();
    auto& service = platform::Use<platform::AppEventsPort>();
    if (!service.IsInitialized()) {
        base::LogError("[BrekMetaSdk] Failed to initialize the Facebook SDK.");
        TheHost().gate.Complete(false);
    } else {
        try {
            // Comes before the gate opens, so automatic logging has been turned off by the time
            // IsReady lets the first event through. If the call fails, the gate opens all the
            // same.
            service.SetAutoLogAppEventsEnabled(false);
        } catch (const std::exception& error) {
            base::LogWarning("[BrekMetaSdk] SetAutoLogAppEventsEnabled failed: {}", error.what());
        }
        TheHost().gate.Complete(true);
    }
    StartupTiming::AddDuration("fbCallback", StartupTiming::Now() - began);
}

void StartService() {
    // Only the caller that wins TryStart goes on, so Init is not called a second time.
    if (!TheHost().gate.TryStart()) return;
    try {
        StartupTiming::Mark("fbInitStart");
        const double began = StartupTiming::Now();
        // Should Init call OnServiceReady before it returns, the callback's time is counted in
        // both durations, and fbInitDone is marked before fbInitReturned.
        platform::Use<platform::AppEventsPort>().Init(OnServiceReady, OnHideGame);
        StartupTiming::AddDuration("fbStart", StartupTiming::Now() - began);
        StartupTiming::Mark("fbInitReturned");
    } catch (const std::exception& error) {
        base::LogError("[BrekMetaSdk] FB.Init threw: {}", error.what());
        // Tells the waiters at once that the start failed; otherwise they would sit until their
        // timeout.
        TheHost().gate.Complete(false);
    }
}

const engine::StartUpHook kInstall(engine::StartUp::AfterFirstScene, "BrekMeta", [] {
    // Goes first so that the launch's activation request is already in the drain when
    // BrekMetaAnalytics begins to tick. The drain lives in the Host and needs no component for
    // that.
    BrekMetaActivation::Install();
    BrekMetaAnalytics::Install();
    BrekMetaSdk::Install();
});

}  // namespace

REGISTER_COMPONENT(BrekMetaSdk);
REGISTER_COMPONENT(BrekMetaAnalytics);
REGISTER_COMPONENT(BrekMetaActivation);

// ---- BrekMetaSdk ----

MetaSdkReadyGate& BrekMetaSdk::Gate() {
    return TheHost().gate;
}

void BrekMetaSdk::Install() {
    Ensure<BrekMetaSdk>("BrekMetaSdk");
}

bool BrekMetaSdk::IsReady() {
    return TheHost().gate.IsReady();
}

void BrekMetaSdk::WhenReady(std::function<void()> onReady, std::function<void()> onFailed) {
    // The gate's deadlines are checked in Update, so without a component a waiter could miss its
    // timeout. The time passed here and the one in Update must come from the same clock: a caller
    // at 20 s is given up at about 35 s.
    Install();
    TheHost().gate.WhenReady(std::move(onReady), std::move(onFailed), engine::RealTime(), ReadyTimeoutSeconds);
}

void BrekMetaSdk::OnCreate() {
    // A duplicate removes its whole node and leaves before StartService; the component that was
    // found first carries on.
    if (engine::FindComponent<BrekMetaSdk>(true) != this) return GetNode()->Destroy();
    StartService();
}

void BrekMetaSdk::Update() {
    if (const int failed = TheHost().gate.Tick(engine::RealTime()); failed >= 1)
        base::LogWarning("[BrekMetaSdk] SDK not ready after {}s, {} caller(s) told it failed.", ReadyTimeoutSeconds,
                         failed);
}

// ---- BrekMetaAnalytics ----

MetaDrain& BrekMetaAnalytics::Drain() {
    return TheHost().drain;
}

std::optional<bool> BrekMetaAnalytics::EnvironmentAllowed() {
    std::optional<bool>& known = TheHost().environmentAllowed;
    // Worked out on the first call and kept, so a later change of the environment setting is not
    // noticed. Allows gets the name of the enum value as the server name, so renaming that value
    // can change the answer.
    if (!known) {
        known = kDevelopmentBuild ? false
                                  : MetaSendEnvironmentPolicy::Allows(base::EnumName(platform::Settings().environment),
                                                                      false, kDevelopmentBuild);
    }
    return known;
}

// Evaluated afresh on each call, so a new tracking answer counts from the next event on. The GDPR
// state is fixed at NoConsentPlatform.
MetaConsentDecision BrekMetaAnalytics::CurrentConsent() {
    return MetaConsentPolicy::Evaluate(MetaAttSource::Platform(), MetaAttSource::Current(),
                                       MetaGdprState::NoConsentPlatform);
}

void BrekMetaAnalytics::Install() {
    Ensure<BrekMetaAnalytics>("BrekMetaAnalytics");
}

void BrekMetaAnalytics::OnCreate() {
    if (engine::FindComponent<BrekMetaAnalytics>(true) != this) return GetNode()->Destroy();
    // Passes a changed answer on at once when the service is ready. Before that nothing is lost:
    // the first send hands it over through GiveTrackingIfChanged. The subscription is keyed by
    // this component, and OnDestroy must end it.
    MetaAttSource::Changed().Subscribe(this, [] {
        if (BrekMetaSdk::IsReady()) TheHost().sender.GiveTracking();
    });
}

void BrekMetaAnalytics::OnDestroy() {
    MetaAttSource::Changed().Unsubscribe(this);
}

void BrekMetaAnalytics::OnApplicationPause(bool paused) {
    if (!paused) MetaAttSource::Refresh();
}

void BrekMetaAnalytics::Update() {
    // Counts real time, so the outbox is still sent while the time scale is 0. The excess is
    // dropped, not carried over: two frames of 0.3 s give 0.6, one tick runs, and the count starts
    // again from 0.
    _sinceTickSec += engine::RealDeltaTime();
    if (_sinceTickSec < TickIntervalSeconds) return;
    _sinceTickSec = 0;
    RunTick();
}

void BrekMetaAnalytics::RunTick() {
    try {
        if (!EnvironmentAllowed()) return;
        const double now = engine::RealTime();
        // Starts at 0, so the first tick that gets here prunes. At 10 s the next prune is set for
        // 310 s, and it is set before the call, so a prune that throws is not repeated every half
        // second.
        if (now >= _nextPruneAtSec) {
            _nextPruneAtSec = now + PruneIntervalSeconds;
            AppMetaStore::PruneMetaEvents(base::UnixNowMs());
        }
        const double began = StartupTiming::Now();
        const MetaDrainResult result = Drain().Tick();
        // Reached only when Tick returned, so the time recorded is that of the first tick that did
        // not throw.
        if (!std::exchange(_firstTickTimed, true))
            StartupTiming::AddDuration("meta:firstTick", StartupTiming::Now() - began);
        constexpr char Tag[] = "[BrekMetaAnalytics] ";
        // Of the outcomes, the three in which something was given up are logged; the rest pass
        // silently.
        if (result.Outcome == MetaDrainOutcome::EventFailedDropped)
            base::LogWarning("{}event {} dropped after {} failed sends.", Tag, result.Seq, result.Attempts);
        if (result.Outcome == MetaDrainOutcome::EventUnreadableDeleted)
            base::LogWarning("{}event {} could not be read and was deleted unsent.", Tag, result.Seq);
        if (result.Outcome == MetaDrainOutcome::ActivationFailedDropped)
            base::LogWarning("{}app activation dropped after {} failed sends.", Tag, result.Attempts);
    } catch (const std::exception& error) {
        base::LogWarning("[BrekMetaAnalytics] tick failed: {}", error.what());
    }
}

// ---- BrekMetaActivation ----

void BrekMetaActivation::Install() {
    try {
        MetaAnalytics::RequestActivation();
        Ensure<BrekMetaActivation>("BrekMetaActivation");
    } catch (const std::exception& error) {
        base::LogWarning("[BrekMetaActivation] install failed: {}", error.what());
    }
}

// Replaces the query given before. While none is set, a pause counts as one without an ad.
void BrekMetaActivation::SetFullScreenAdQuery(std::function<bool()> isFullScreenAdOpen) {
    TheHost().isFullScreenAdOpen = std::move(isFullScreenAdOpen);
}

void BrekMetaActivation::OnCreate() {
    // A duplicate would feed each pause and resume a second time into the one activation rule in
    // the Host.
    if (engine::FindComponent<BrekMetaActivation>(true) != this) GetNode()->Destroy();
}

void BrekMetaActivation::OnApplicationPause(bool paused) {
    try {
        Host& host = TheHost();
        if (paused) {
            // The ad is asked about when the pause begins, since it may be closed again by the
            // time the game resumes. Both readings come from host.clock: with no ad, away from 100
            // s to 159 s asks for nothing, while back at 160 s reaches the 60 s limit.
            host.activationRule.OnPause(host.clock.NowSeconds(), host.isFullScreenAdOpen && host.isFullScreenAdOpen());
        } else if (host.activationRule.OnResume(host.clock.NowSeconds())) {
            MetaAnalytics::RequestActivation();
        }
    } catch (const std::exception& error) {
        base::LogWarning("[BrekMetaActivation] pause handling failed: {}", error.what());
    }
}

// ---- The tracking answer ----

namespace MetaAttSource {

MetaPlatform Platform() {
    // Whatever is not iOS counts as Android here; MetaPlatform::Other is not returned.
    return platform::Device().platform == platform::Platform::Ios ? MetaPlatform::IOS : MetaPlatform::Android;
}

// No device that this game is built for asks the player yet, so the system's answer is always NotDetermined.
std::optional<MetaAttStatus> ReadSystem() {
    return MetaAttStatus::NotDetermined;
}

void Set(MetaAttStatus status) {
    // The new status is stored before the event is raised, so a handler that calls Current sees
    // it. With nothing held yet, even NotDetermined counts as a change; once Current has filled it
    // in, setting NotDetermined again is silent.
    const std::optional<MetaAttStatus> previous = std::exchange(TheHost().attStatus, status);
    if (previous == status) return;
    try {
        Changed().Raise();
    } catch (const std::exception& error) {
        base::LogWarning("[MetaAttSource] an ATT change handler threw: {}", error.what());
    }
}

MetaAttStatus Current() {
    std::optional<MetaAttStatus>& held = TheHost().attStatus;
    // Fills in the first status without raising Changed.
    if (!held) held = ReadSystem().value_or(MetaAttStatus::NotDetermined);
    return *held;
}

void Refresh() {
    if (const auto status = ReadSystem()) Set(*status);
}

void OnStatusReceived(std::string_view status) {
    try {
        // A text that names no known status is not stored; the system is asked instead.
        if (const auto known = base::ParseEnum<MetaAttStatus>(status, true)) return Set(*known);
        Refresh();
    } catch (const std::exception& error) {
        base::LogWarning("[MetaAttSource] handling the ATT answer failed: {}", error.what());
    }
}

base::Event<>& Changed() {
    return TheHost().attChanged;
}

}  // namespace MetaAttSource

double PlatformMonotonicClock::NowSeconds() {
    if (!_platformFailed) {
        try {
            return platform::Use<platform::MonotonicClockPort>().NowSeconds();
        } catch (const std::exception& error) {
            // The failure sticks: the platform's clock is not tried again, so later readings come
            // from one source and the warning is logged once.
            _platformFailed = true;
            base::LogWarning("[PlatformMonotonicClock] platform clock failed, using the stopwatch: {}", error.what());
        }
    }
    return _fallback.NowSeconds();
}

// ---- Logging an event ----

namespace MetaAnalytics {

void Log(const std::optional<MetaEvent>& event) {
    try {
        if (!event) return;
        // An activation is kept by the drain and not as a row of the outbox, so none of the checks
        // below apply to it at this point.
        if (event->Kind == MetaEventKind::ActivateApp) return BrekMetaAnalytics::Drain().RequestActivation();
        // Force-send passes over the environment, the switch and the test-device status, but not
        // the consent check.
        const bool forced = MetaForceSend::Enabled();
        if (!forced && BrekMetaAnalytics::EnvironmentAllowed() == false) return;
        if (!BrekMetaAnalytics::CurrentConsent().AllowSend()) return;
        // Only the definite answers Off and Test discard the event here. While either is still
        // Unknown the event is stored, and GatesFor reads both again when it is about to be sent.
        if (!forced && (MetaEventsSwitchState::Current().Switch == MetaEventsSwitch::Off ||
                        MetaDeviceStatus::Current().Effective() == MetaDeviceTestStatus::Test))
            return;
        // An event without a key may repeat and skips this question.
        if (!event->OneTimeKey.empty() && AppMetaStore::IsMetaOneTimeSent(event->OneTimeKey)) return;
        const auto row = MetaEventRowCodec::TryToRow(*event, base::UnixNowMs());
        if (!row) return base::LogWarning("[MetaAnalytics] {} cannot be stored and is not sent.", event->Name);
        AppMetaStore::EnqueueMetaEvent(*row);
    } catch (const std::exception& error) {
        base::LogWarning("[MetaAnalytics] logging a Meta event failed: {}", error.what());
    }
}

void RequestActivation() {
    // Catches everything itself, so asking for an activation cannot keep BrekMetaActivation from
    // being installed.
    try {
        BrekMetaAnalytics::Drain().RequestActivation();
    } catch (const std::exception& error) {
        base::LogWarning("[MetaAnalytics] requesting an app activation failed: {}", error.what());
    }
}

}  // namespace MetaAnalytics

// ---- The hooks ----

void MetaAdHooks::LogRewardedWatched(const MetaAdShowContext& context) {
    try {
        MetaAnalytics::Log(MetaAdEvents::RewardedAdWatched(&context));
    } catch (const std::exception& error) {
        base::LogWarning("[MetaAdHooks] rewarded ad watched not logged: {}", error.what());
    }
}

void MetaAdHooks::LogAdImpression(std::int64_t micros, std::string_view currency, const MetaAdShowContext& context,
                                  std::string_view adType) {
    try {
        const std::optional<MetaEvent> event = MetaAdEvents::AdImpression(micros, currency, &context, adType);
        // Warns only when an event was built. A blank currency does not hold the event back.
        if (event && base::IsBlank(currency))
            base::LogWarning("[MetaAdHooks] AdMob gave no currency for a paid {} ad; fb_currency is left out.", adType);
        MetaAnalytics::Log(event);
    } catch (const std::exception& error) {
        base::LogWarning("[MetaAdHooks] ad impression not logged: {}", error.what());
    }
}

void MetaLevelWinHook::OnFirstClear(int level) {
    constexpr char Tag[] = "[MetaLevelWinHook] ";
    try {
        // Checked before the account, so clearing an untracked level such as 2 causes no warning
        // when no account is open.
        if (!MetaLevelEvents::IsTrackedLevel(level)) return;
        const std::string& account = SnapshotStore::OpenDbName();
        if (base::IsBlank(account))
            return base::LogWarning(
                "{}level {} cleared with no account open; its one-time Meta event cannot be kept "
                "to once per player and is not logged.",
                Tag, level);
        MetaAnalytics::Log(MetaLevelEvents::ForFirstClear(level, account));
    } catch (const std::exception& error) {
        base::LogWarning("{}logging the level {} Meta event failed: {}", Tag, level, error.what());
    }
}

namespace {

// " 1.99 " is 1.99; nothing that is not a number above zero.
std::optional<double> ParseUsd(std::string_view text) {
    const std::string digits(base::Trim(text));
    if (digits.empty()) return std::nullopt;
    try {
        std::size_t used = 0;
        const double value = std::stod(digits, &used);
        // The whole text must be read as a number: "1.99 USD" stops after 4 of 8 characters and
        // gives no price. Written as !(value > 0), the test turns away NaN as well as zero and
        // negatives.
        if (used != digits.size() || !(value > 0)) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        // Text that is no number, or one out of range, simply means no price and is not worth a
        // warning.
        return std::nullopt;
    }
}

std::optional<double> UiUsdPrice(const std::string& productId, const std::string& itemId) {
    try {
        // The shop's own price wins. The config table is read only when no lookup is set or it has
        // no price for this product.
        if (const auto& lookup = TheHost().shopUsdPrice) {
            if (const std::optional<double> price = lookup(productId)) return price;
        }
        // Throws when the item id does not begin with a number; the catch below turns that into a
        // warning and no price. Missing tables or a missing row give no price without a warning.
        const int id = std::stoi(itemId);
        auto* tables = ConfigManager::Instance();
        const auto* row = tables ? tables->ConfigShop().GetDataById(id) : nullptr;
        return row ? ParseUsd(row->price) : std::nullopt;
    } catch (const std::exception& error) {
        base::LogWarning("[MetaPurchaseHook] reading the Shop price of '{}' failed: {}", productId, error.what());
        return std::nullopt;
    }
}

}  // namespace

void MetaPurchaseHook::LogFreshCredit(const std::string& productId, const std::string& itemId,
                                      const MetaStoreProduct* product) {
    try {
        std::optional<MetaEvent> purchase;
        // An unknown product is passed as no store price and an empty currency, which leaves the
        // US dollar price as the only one. That price is looked up every time, even when the store
        // gave its own.
        const MetaPurchaseSkip skip = MetaPurchaseEvents::TryBuild(
            productId, product ? product->localizedPrice : std::nullopt, product ? product->isoCurrencyCode : "",
            UiUsdPrice(productId, itemId), purchase);
        // Log would pass over an empty event without a word, so the reason, such as NoUsablePrice,
        // is written out here.
        if (skip != MetaPurchaseSkip::None)
            return base::LogWarning("[MetaPurchaseHook] purchase of '{}' not logged: {}.", productId,
                                    base::EnumName(skip));
        MetaAnalytics::Log(purchase);
    } catch (const std::exception& error) {
        base::LogWarning("[MetaPurchaseHook] logging the purchase of '{}' failed: {}", productId, error.what());
    }
}

void MetaPurchaseHook::SetShopUsdPrice(std::function<std::optional<double>(const std::string&)> lookup) {
    // Replaces the lookup set before; an empty function leaves only the config table.
    TheHost().shopUsdPrice = std::move(lookup);
}

}  // namespace game
