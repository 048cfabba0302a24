/*
 * Fetches the remote switches and numbers, activates them and hands them out through typed
 * getters. Once the analytics dependency check is done, Init registers the defaults, listens for
 * pushed updates and starts a fetch. A successful fetch and a pushed update both lead to Activate
 * and then to AnnounceActivation, which stores the local-push switch and raises OnConfigActivated.
 * The getters read through Text, which takes the service's value where the key may be asked for
 * and the built-in default otherwise.
 */
#include "telemetry/remote_config_manager.h"

#include "base/log.h"
#include "base/strings.h"
#include "engine/scene/register.h"
#include "platform/ports.h"
#include "platform/remote_config_port.h"
#include "platform/settings.h"
#include "store/device/app_meta_store.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/reminders/local_notification_manager.h"

namespace game {

using platform::RemoteConfigPort;
using platform::Use;

namespace {

using Manager = BrekRemoteConfigManager;

constexpr float kRetrySeconds = 30;  // game time

// Held through base::Global rather than in the manager, so that the static IsInit and
// OnConfigActivated work without an instance.
struct State {
    bool isInit = false;
    Event<> onConfigActivated;
};

// Used twice: Init hands the whole table to the service, and Text falls back on it directly. Every
// key that a getter reads needs a row here. The bool defaults become "true" or "false", which Flag
// understands.
const std::pair<std::string, std::string> kDefaults[] = {
    {Manager::CONFIG_ENABLE_TUTORIAL, "true"},
    {Manager::CONFIG_ENABLE_ADS, "admob"},
    {Manager::CONFIG_ENABLE_INTERSTITIAL_ADS, "true"},
    {Manager::CONFIG_ENABLE_SKIP_DOWNLOAD_OPEN_STORY, "true"},
    {Manager::CONFIG_FPS_THRESHOLD, fmt::to_string(Manager::FPS_THRESHOLD_DEFAULT)},
    {Manager::CONFIG_FPS_DETECTION_SECONDS, fmt::to_string(Manager::FPS_DETECTION_SECONDS_DEFAULT)},
    {Manager::CONFIG_FPS_POPUP_DISPLAY_SECONDS, fmt::to_string(Manager::FPS_POPUP_DISPLAY_SECONDS_DEFAULT)},
    {Manager::CONFIG_FPS_SETTINGS_CLOSE_BUFFER_SECONDS,
     fmt::to_string(Manager::FPS_SETTINGS_CLOSE_BUFFER_SECONDS_DEFAULT)},
    {Manager::CONFIG_ANALYTICS_TEST_DEVICE_IDS, Manager::TEST_DEVICE_IDS_DEFAULT},
    {Manager::CONFIG_ANALYTICS_TEST_DEVICES_ENABLED, fmt::to_string(Manager::TEST_DEVICES_ENABLED_DEFAULT)},
    {Manager::CONFIG_ENABLE_LOCAL_PUSH_NOTICE, fmt::to_string(Manager::ENABLE_LOCAL_PUSH_NOTICE_DEFAULT)},
    {Manager::CONFIG_ENABLE_INTRO, fmt::to_string(Manager::ENABLE_INTRO_DEFAULT)},
};

// The first four switches are read from the very first frame, when the service holds only what an earlier run
// activated.
bool MayAskService(std::string_view key) {
    // Until Init has finished, the other keys get their defaults: enable_intro reads "false" even
    // if an earlier run activated "true".
    return Manager::IsInit() || key == Manager::CONFIG_ENABLE_TUTORIAL || key == Manager::CONFIG_ENABLE_ADS ||
           key == Manager::CONFIG_ENABLE_INTERSTITIAL_ADS || key == Manager::CONFIG_ENABLE_SKIP_DOWNLOAD_OPEN_STORY;
}

// The key must have a row in kDefaults even when the service has a value, because the argument of
// value_or is evaluated either way and dereferences the search result.
std::string Text(std::string_view key) {
    const auto* service = platform::TryUse<RemoteConfigPort>();
    const auto remote = service && MayAskService(key) ? service->Value(key) : std::nullopt;
    return remote.value_or(std::ranges::find(kDefaults, key, &std::pair<std::string, std::string>::first)->second);
}

// "1" and "true" in any letter case mean on. Other text, such as "yes" or an empty value, means
// off and does not bring back the default.
bool Flag(std::string_view key) {
    const std::string text = Text(key);
    return text == "1" || base::EqualsIgnoreCase(text, "true");
}

// Text that does not parse counts as 0, and 0 or less gives the fallback. With a fallback of 30,
// "45" gives 45, while "0", "-5" and "abc" give 30, so a remote 0 cannot switch a limit off.
float SafeFloat(std::string_view key, float fallback) {
    const float value = base::ParseFloat(Text(key)).value_or(0);
    return value > 0 ? value : fallback;
}

}  // namespace

REGISTER_COMPONENT(BrekRemoteConfigManager);

BrekRemoteConfigManager* BrekRemoteConfigManager::Instance() {
    return InstanceOrNew();
}

bool BrekRemoteConfigManager::IsInit() {
    return base::Global<State>().isInit;
}

bool BrekRemoteConfigManager::IsDevServer() {
    return platform::Settings().environment == platform::Environment::DEV;
}

Event<>& BrekRemoteConfigManager::OnConfigActivated() {
    return base::Global<State>().onConfigActivated;
}

void BrekRemoteConfigManager::OnCreate() {
    if (Register()) OnConfigActivated().Subscribe(this, &Manager::ApplyLocalPushGate);
}

void BrekRemoteConfigManager::OnEnable() {
    BrekAnalyticsManager::Instance()->OnCheckAndFixDependenciesStatusDone.Subscribe(this, &Manager::Init);
}

// The flag drops first, so the keys that wait for it read their defaults until the service has
// taken the table. Without a service it stays false and the defaults hold.
void BrekRemoteConfigManager::Init() {
    base::Global<State>().isInit = false;
    auto* service = platform::TryUse<RemoteConfigPort>();
    if (!service) return;
    service->SetDefaults({std::begin(kDefaults), std::end(kDefaults)}, base::Owned(this, [this] {
                             base::Log("RemoteConfig configured and ready!");
                             Use<RemoteConfigPort>().onUpdate.Subscribe(this, &Manager::OnUpdatePushed);
                             FectchDataAsync();
                             base::Global<State>().isInit = true;
                         }));
}

void BrekRemoteConfigManager::FectchDataAsync() {
    // Stopping the old timer keeps a direct call from leaving a second retry waiting. While the
    // network is unreachable, each retry arms the next one.
    _retry.Stop();
    if (platform::Device().isNetworkReachable) {
        Use<RemoteConfigPort>().Fetch(
            base::Owned(this, [this](const platform::RemoteFetchInfo& info) { OnFetched(info); }));
    } else {
        base::Log("[BrekRemoteConfigManager] Skipping fetch — internet unreachable. Retry in 30s.");
        _retry = After(kRetrySeconds, [this] { FectchDataAsync(); }, engine::Clock::Game);
    }
}

void BrekRemoteConfigManager::OnFetched(const platform::RemoteFetchInfo& info) {
    using enum platform::RemoteFetchInfo::Status;
    if (info.status == Pending) base::LogError("Latest Fetch call still pending.");
    if (info.status == Throttled) base::LogError("Fetch throttled until {}", base::IsoText(info.time));
    if (info.status == Error) base::LogError("Fetch failed for unknown reason");
    // The other statuses leave the active values as they were and start no retry here; the timer
    // serves only an unreachable network.
    if (info.status != Success) return;
    // The info is copied into the callback, since the reference need not outlive this call.
    Use<RemoteConfigPort>().Activate(base::Owned(this, [this, info] {
        base::Log("Remote data loaded and ready (last fetch time {}).", base::IsoText(info.time));
        if (IsDevServer()) LogActivatedRemoteConfigValues("fetch completed");
        AnnounceActivation();
    }));
}

void BrekRemoteConfigManager::OnUpdatePushed(const platform::RemoteUpdate& update) {
    if (!update.error.empty()) return base::LogError("[RemoteConfig]: Error occured while listening: {}", update.error);
    base::Log("[RemoteConfig]: Updated key: {}", base::Join(update.keys, ", "));
    Use<RemoteConfigPort>().Activate(base::Owned(this, [this] {
        base::Log("[RemoteConfig]: new data fetched and ready to use");
        AnnounceActivation();
    }));
}

void BrekRemoteConfigManager::AnnounceActivation() {
    // The order matters: the reminders read the switch from the device database, and
    // ApplyLocalPushGate runs on the event. Raised first, the event would let them plan by the old
    // switch.
    PersistLocalPushFlagsToAppMeta();
    OnConfigActivated().Raise();
}

void BrekRemoteConfigManager::PersistLocalPushFlagsToAppMeta() {
    // A failed write is logged and goes no further, so AnnounceActivation still raises the event.
    try {
        const bool enabled = IsLocalPushNoticeEnabled();
        AppMetaStore::UpsertFirebaseRemoteConfigFlags({{CONFIG_ENABLE_LOCAL_PUSH_NOTICE, enabled}});
        if (IsDevServer())
            base::Log("[RemoteConfig] local-push flags saved to app_meta.db — {}={}", CONFIG_ENABLE_LOCAL_PUSH_NOTICE,
                      enabled ? "True" : "False");
    } catch (const std::exception& error) {
        base::LogError("[RemoteConfig] persist local-push flags failed: {}", error.what());
    }
}

void BrekRemoteConfigManager::LogActivatedRemoteConfigValues(std::string_view source) const {
    std::vector<std::string> pairs;
    for (const auto& [key, fallback] : kDefaults) pairs.push_back(key + "=" + Text(key));
    base::Log("[RemoteConfig] {} — values: {}", source, base::Join(pairs, ", "));
}

void BrekRemoteConfigManager::ApplyLocalPushGate() {
    // Not forced, so several activations in one UTC day keep to the limit of one planning a day.
    BrekLocalNotificationManager::EnsureRemindersScheduled(false);
}

bool BrekRemoteConfigManager::IsTutorialEnabled() const {
    return Flag(CONFIG_ENABLE_TUTORIAL);
}

// Returned as text because the default is a word, which Flag would read as off.
std::string BrekRemoteConfigManager::GetAdsValue() const {
    return Text(CONFIG_ENABLE_ADS);
}

bool BrekRemoteConfigManager::IsInterstitialEnabled() const {
    return Flag(CONFIG_ENABLE_INTERSTITIAL_ADS);
}

bool BrekRemoteConfigManager::IsSkipDownloadFromLoginScreen() const {
    return Flag(CONFIG_ENABLE_SKIP_DOWNLOAD_OPEN_STORY);
}

float BrekRemoteConfigManager::GetFpsThreshold() const {
    return SafeFloat(CONFIG_FPS_THRESHOLD, FPS_THRESHOLD_DEFAULT);
}

float BrekRemoteConfigManager::GetFpsDetectionSeconds() const {
    return SafeFloat(CONFIG_FPS_DETECTION_SECONDS, FPS_DETECTION_SECONDS_DEFAULT);
}

float BrekRemoteConfigManager::GetFpsPopupDisplaySeconds() const {
    return SafeFloat(CONFIG_FPS_POPUP_DISPLAY_SECONDS, FPS_POPUP_DISPLAY_SECONDS_DEFAULT);
}

float BrekRemoteConfigManager::GetFpsSettingsCloseBufferSeconds() const {
    return SafeFloat(CONFIG_FPS_SETTINGS_CLOSE_BUFFER_SECONDS, FPS_SETTINGS_CLOSE_BUFFER_SECONDS_DEFAULT);
}

std::string BrekRemoteConfigManager::GetTestDeviceIdsRaw() const {
    return Text(CONFIG_ANALYTICS_TEST_DEVICE_IDS);
}

bool BrekRemoteConfigManager::IsTestDevicesEnabled() const {
    return Flag(CONFIG_ANALYTICS_TEST_DEVICES_ENABLED);
}

bool BrekRemoteConfigManager::IsLocalPushNoticeEnabled() const {
    return Flag(CONFIG_ENABLE_LOCAL_PUSH_NOTICE);
}

bool BrekRemoteConfigManager::IsIntroEnabled() const {
    return Flag(CONFIG_ENABLE_INTRO);
}

}  // namespace game
