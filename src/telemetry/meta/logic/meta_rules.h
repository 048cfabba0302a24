// The rules of the app events that the game reports: where an ad was shown, the events of ads, first level clears and
// purchases, whether an event may go now, wait or never go, when a long stay away asks for a new activation, and the
// gate behind which the service starts. Plain data and pure functions, besides the few holders named so.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/named_enum.h"
#include "store/logic/meta_device_test_status.h"
#include "store/logic/meta_event.h"

namespace game {

NAMED_ENUM(MetaPlatform, Other, Android, IOS);
NAMED_ENUM(MetaAttStatus, NotDetermined, Restricted, Denied, Authorized);
NAMED_ENUM(MetaGdprState, NoConsentPlatform, Granted, Denied);
NAMED_ENUM(MetaEventsSwitch, Unknown, On, Off);
NAMED_ENUM(MetaDispatchDecision, Hold, Send, Drop);
NAMED_ENUM(MetaPurchaseSkip, None, BlankProductId, NoUsablePrice);
NAMED_ENUM(MetaSdkInitState, NotStarted, Initializing, Ready, Failed);

namespace MetaEventNames {
inline constexpr char ActivateAppName[] = "fb_mobile_activate_app";
inline constexpr char CeFbLevel1Win[] = "ce_fb_level_1_win";
inline constexpr char LevelAchieved[] = "fb_mobile_level_achieved";
inline constexpr char RewardedAdWatched[] = "ce_fb_rewarded_ad_watched";
inline constexpr char AdImpression[] = "AdImpression";
inline constexpr char Level[] = "fb_level";
inline constexpr char ContentId[] = "fb_content_id";
inline constexpr char Currency[] = "fb_currency";
inline constexpr char AdContext[] = "ad_context";
inline constexpr char AdType[] = "ad_type";
}  // namespace MetaEventNames

// Where an ad was shown, as the ad_context of its events.
struct MetaAdShowContext {
    std::string Context;
    std::string AdType;  // "Rewarded" or "Interstitial"
    bool IsKnown = false;
};

namespace MetaAdContext {
inline constexpr char Unknown[] = "Unknown";
inline constexpr char RewardedAdType[] = "Rewarded";
inline constexpr char InterstitialAdType[] = "Interstitial";
inline constexpr char StartGameReward[] = "START_GAME_REWARD";
inline constexpr char GetTicketPlayMiniGame[] = "GET_TICKET_PLAY_MINIGAME";
inline constexpr char StartRewardPortal[] = "START_REWARD_PORTAL";

using Table = std::map<std::string, std::string, std::less<>>;
const Table& RewardedByFunction();
const Table& StartLevelByVariant();
const Table& RewardPortalByMiniGame();
const Table& StartRewardPortalByMiniGame();
const Table& InterstitialByFunction();
const std::vector<std::string>& MappedFunctions();

std::optional<std::string> Find(const Table& table, std::optional<std::string_view> key);
MetaAdShowContext Build(std::optional<std::string> context, std::string_view adType);
MetaAdShowContext Rewarded(std::string_view function, std::string_view rewardItem, std::string_view detail);
MetaAdShowContext Interstitial(std::string_view function);
}  // namespace MetaAdContext

namespace MetaAdEvents {
inline constexpr double MicrosPerUnit = 1'000'000;
MetaEvent RewardedAdWatched(const MetaAdShowContext* context);
std::optional<MetaEvent> AdImpression(std::int64_t micros, std::string_view currency, const MetaAdShowContext* context,
                                      std::string_view adType);
}  // namespace MetaAdEvents

namespace MetaLevelEvents {
inline constexpr int WinEventLevel = 1;
inline constexpr int AchievedEventLevel = 5;
bool IsTrackedLevel(int level);
std::optional<std::string> EventNameOf(int level);
std::optional<MetaEvent> ForFirstClear(int level, const std::string& accountDbName);
}  // namespace MetaLevelEvents

namespace MetaPurchaseEvents {
inline constexpr char UsdCurrency[] = "USD";
MetaPurchaseSkip TryBuild(const std::string& productId, std::optional<double> storePrice,
                          const std::string& storeCurrency, std::optional<double> uiUsdPrice,
                          std::optional<MetaEvent>& purchase);
}  // namespace MetaPurchaseEvents

struct MetaConsentDecision {
    bool sendBlocked = false;
    bool AdvertiserTrackingEnabled = false;
    bool AllowSend() const { return !sendBlocked; }
};

namespace MetaConsentPolicy {
MetaConsentDecision Evaluate(MetaPlatform platform, MetaAttStatus attStatus, MetaGdprState gdprState);
}

namespace MetaEventsSwitchRule {
inline constexpr char FlagKey[] = "meta-events-enabled";
MetaEventsSwitch Resolve(bool answeredThisLaunch, const std::optional<std::map<std::string, bool>>& globalStatus);
}  // namespace MetaEventsSwitchRule

// The back end's switch for app events, taken in from the version check. Unknown until then.
struct MetaEventsSwitchState {
    MetaEventsSwitch Switch = MetaEventsSwitch::Unknown;

    static MetaEventsSwitchState& Current();
    static void ResetCurrent() { Current() = {}; }
    static void TakeIn(const std::optional<std::map<std::string, bool>>& globalStatus);
};

namespace MetaSendEnvironmentPolicy {
inline constexpr char ProductionServerName[] = "PRODUCTION";
bool Allows(std::optional<std::string_view> serverName, bool isEditor, bool isDevelopmentBuild);
}  // namespace MetaSendEnvironmentPolicy

struct MetaDispatchGates {
    bool environmentBlocked = false;
    bool consentBlocked = false;
    MetaEventsSwitch EventsSwitch = MetaEventsSwitch::Unknown;
    bool SdkReady = false;
    bool StatusResolved = false;
    MetaDeviceTestStatus DeviceStatus = MetaDeviceTestStatus::Unknown;
    bool AlreadySent = false;

    static MetaDispatchGates Of(bool environmentAllowed, bool consentAllowed, MetaEventsSwitch eventsSwitch,
                                bool sdkReady, bool statusResolved, MetaDeviceTestStatus deviceStatus,
                                bool alreadySent) {
        return {!environmentAllowed, !consentAllowed, eventsSwitch, sdkReady,
                statusResolved,      deviceStatus,    alreadySent};
    }
    bool EnvironmentAllowed() const { return !environmentBlocked; }
    bool ConsentAllowed() const { return !consentBlocked; }
};

namespace MetaDispatchRule {
MetaDispatchDecision Decide(const MetaEvent* event, const MetaDispatchGates& gates);
}

// Nothing in the game sets it; when set, the environment, the switch and the test-device answer are passed over.
struct MetaForceSend {
    static bool& Enabled();
    static MetaDispatchGates Apply(MetaDispatchGates gates, bool enabled);
    static MetaDispatchGates Apply(const MetaDispatchGates& gates) { return Apply(gates, Enabled()); }
};

namespace MetaOutboxPolicy {
inline constexpr std::int64_t MaxAgeMs = 7'776'000'000;
inline constexpr int MaxSendAttempts = 3;
bool ShouldDropAfterFailedAttempt(int attempts);
}  // namespace MetaOutboxPolicy

// A stay away of a minute or more asks for a new activation; one caused by a full-screen ad never does.
class MetaActivationRule {
public:
    static constexpr double MinBackgroundSeconds = 60.0;
    void OnPause(double nowSeconds, bool fullScreenAdOpen);
    bool OnResume(double nowSeconds);

private:
    bool _paused = false;
    std::optional<double> _pausedAtSeconds;
};

// The service starts once; whoever needs it waits here, at most until a deadline.
class MetaSdkReadyGate {
public:
    using Callback = std::function<void()>;
    struct Waiter {
        Callback OnReady;
        Callback OnFailed;
        double DeadlineSeconds = 0;
    };

    explicit MetaSdkReadyGate(std::function<void(const std::exception&)> onCallbackException = {})
        : _onCallbackException(std::move(onCallbackException)) {}

    bool TryStart();
    void WhenReady(Callback onReady, Callback onFailed, double nowSeconds, double timeoutSeconds);
    void Complete(bool success);
    int Tick(double nowSeconds);  // how many were told that it failed

    MetaSdkInitState State() const { return _state; }
    bool IsReady() const { return _state == MetaSdkInitState::Ready; }
    std::size_t PendingCount() const { return _waiters.size(); }

private:
    void SafeInvoke(const Callback& callback) const;

    MetaSdkInitState _state = MetaSdkInitState::NotStarted;
    std::vector<Waiter> _waiters;
    std::function<void(const std::exception&)> _onCallbackException;
};

// Seconds that never decrease.
class IMonotonicClock {
public:
    virtual ~IMonotonicClock() = default;
    virtual double NowSeconds() = 0;
};

// Seconds by the wait clock since it was made, which go on while the device sleeps; for when the platform's clock
// fails.
class StopwatchMonotonicClock final : public IMonotonicClock {
public:
    StopwatchMonotonicClock();
    double NowSeconds() override;

private:
    std::int64_t _startMs = 0;
    double _last = 0;  // what it said last: it never says less
};

class ManualMonotonicClock final : public IMonotonicClock {
public:
    explicit ManualMonotonicClock(double seconds = 0) : _seconds(seconds) {}
    double NowSeconds() override { return _seconds; }
    void Advance(double seconds);  // throws std::out_of_range for a negative amount

private:
    double _seconds;
};

}  // namespace game
