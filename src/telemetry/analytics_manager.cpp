/*
 * Game code's log calls build a name and parameters and meet in LogEventWithParameter, which
 * queues them for a repeating timer to hand to the analytics port. Start sets that timer going,
 * then runs a chain: dependency check, messaging hooks, instance ID fetch, and GoLive, which sets
 * _isInit. The logging methods test that flag, so a failure anywhere in the chain leaves events
 * off. Remote configuration can later label the device a tester's and suppress its events, both at
 * the queue's entrance and at its exit.
 */
#include "telemetry/analytics_manager.h"

#include "base/build_info.h"
#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/player/data_manager.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/version_code.h"
#include "telemetry/push/push_token_session.h"
#include "telemetry/remote_config_manager.h"

namespace game {

using platform::AnalyticsParameter;
using platform::AnalyticsPort;
using platform::CrashReportPort;
using platform::InstanceIdAnswer;
using platform::Use;

namespace {

// Stands in for the instance ID when the fetch is cancelled or fails, and Initialize compares
// against it.
constexpr char kUnknownId[] = "unknowId";
constexpr float kSendIntervalSeconds = 1;  // real time
constexpr int kSessionTimeoutMinutes = 30;

// Turns an enum member into a parameter key, so AnalyticParam::TOWER_CODE becomes "tower_code".
template <class E>
std::string LowerName(E member) {
    return base::ToLower(base::EnumName(member));
}

// With no player data manager yet, the parameter is still sent, with an empty value.
AnalyticsParameter UserId() {
    const BrekDataManager* player = BrekDataManager::Instance();
    return {"user_id", player ? player->GetUserData()->UserCode() : ""};
}

// The level goes out as text, unlike the int overloads below, which keep a number.
AnalyticsParameter LevelNumber(int level) {
    return {"level_number", std::to_string(level)};
}

AnalyticsParameter Date() {
    return {"date", base::FormatTime(base::UtcNow(), "MM/dd/yyyy HH:mm:ss")};
}

AnalyticsParameter AppVersion() {
    return {"app_version_number", fmt::format("v{}.{}", base::Version(), BrekAnalyticsManager::versionCode())};
}

}  // namespace

REGISTER_COMPONENT(BrekAnalyticsManager);

BrekAnalyticsManager* BrekAnalyticsManager::Instance() {
    return InstanceOrNew();
}

int BrekAnalyticsManager::versionCode() {
    return platform::VersionCode::GetVersionCode();
}

// Subscribes only when Register succeeds. A configuration activated before GoLive has no effect
// here, because the handler returns early until _isInit is set; GoLive therefore calls it once
// itself.
void BrekAnalyticsManager::OnCreate() {
    if (Register())
        BrekRemoteConfigManager::OnConfigActivated().Subscribe(this, &BrekAnalyticsManager::RefreshTestDeviceLabeling);
}

void BrekAnalyticsManager::Start() {
    // The timer can start before the services are known to exist: nothing enters the queue until
    // _isInit is set, so early ticks find it empty and never touch the port.
    Repeat(0, kSendIntervalSeconds, [this] { InvokeRepeatingLogFirebaseEvent(); }, engine::Clock::Real);
    auto* service = platform::TryUse<AnalyticsPort>();
    // A missing port takes the same path as a failed check, so the status is recorded and logged
    // in one place.
    if (!service) return OnDependenciesChecked(platform::DependencyStatus::UnavailableMissing);
    service->CheckDependencies(
        base::Owned(this, [this](platform::DependencyStatus status) { OnDependenciesChecked(status); }));
}

void BrekAnalyticsManager::OnDependenciesChecked(platform::DependencyStatus status) {
    _dependencyStatus = status;
    // Any other status ends the start-up here: no messaging hooks, no Initialize, and the done
    // event is not raised.
    if (status != platform::DependencyStatus::Available)
        return base::Log("Could not resolve all Firebase dependencies: {}", base::EnumName(status));
    HookMessaging();
    Run(Initialize());
    // Tells listeners that the services are available, not that Initialize has succeeded;
    // IsAnalyticReady may still be false at this point.
    OnCheckAndFixDependenciesStatusDone.Raise();
}

void BrekAnalyticsManager::HookMessaging() {
    if (auto* messaging = platform::TryUse<platform::MessagingPort>()) {
        messaging->onTokenReceived.Subscribe(this,
                                             [](const std::string& token) { PushTokenSession::TokenReceived(token); });
        messaging->onMessageReceived.Subscribe(
            this, [](const std::string& sender) { base::Log("Received a new message from: {}", sender); });
    } else {
        base::LogWarning("[BrekAnalyticsManager] messaging subscription failed (no service)");
    }
    // Runs whether or not messaging exists, and after the subscriptions, so the token handler is
    // already in place when the session hears that the services are ready.
    PushTokenSession::NotifyFirebaseReady();
}

std::string BrekAnalyticsManager::GetFirebaseToken() const {
    return PushTokenSession::LastFetchedToken();
}

engine::Routine BrekAnalyticsManager::Initialize() {
    try {
        base::Log("Enabling data collection.");
        Use<AnalyticsPort>().SetCollectionEnabled(true);
        const InstanceIdAnswer answer = co_await GetAnalyticsInstanceId();
        // A cancelled or faulted fetch is thrown to the catch below, which logs it and leaves
        // _isInit false.
        if (answer.outcome != InstanceIdAnswer::Outcome::Completed) throw std::runtime_error(answer.text);
        if (_appInstanceId == kUnknownId) co_return base::LogError("App instance ID - unknown");
        GoLive();
    } catch (const std::exception& error) {
        base::LogError("Error during Firebase initialization: {}", error.what());
    }
}

// The callback stores the ID before it completes the future, so a caller that awaits the answer
// can read _appInstanceId straight afterwards. The lambda holds its own copy of the future, which
// shares its state with the one returned.
engine::Future<InstanceIdAnswer> BrekAnalyticsManager::GetAnalyticsInstanceId() {
    const engine::Future<InstanceIdAnswer> future;
    Use<AnalyticsPort>().FetchInstanceId(base::Owned(this, [this, future](const InstanceIdAnswer& answer) {
        using enum InstanceIdAnswer::Outcome;
        _appInstanceId = answer.outcome == Completed ? answer.text : kUnknownId;
        if (answer.outcome == Cancelled) base::LogError("App instance ID fetch was canceled.");
        if (answer.outcome == Faulted) base::LogError("Encounted an error fetching app instance ID {}", answer.text);
        if (answer.outcome == Completed) base::Log("App instance ID: {}", answer.text);
        future.Set(answer);
    }));
    return future;
}

void BrekAnalyticsManager::GoLive() {
    base::Log("Set user properties.");
    AnalyticsPort& service = Use<AnalyticsPort>();
    service.SetUserProperty("sign_up_method", "Google");
    // The analytics user is the app instance; the player's own code travels separately, as the
    // "user_id" parameter of the events that include it.
    service.SetUserId(_appInstanceId);
    service.SetSessionTimeout(kSessionTimeoutMinutes);
    Use<CrashReportPort>().ReportUncaughtAsNonFatal();
    base::Log("Analytic Init app instanceId:{}!!!!!!!", _appInstanceId);
    // Must come before RefreshTestDeviceLabeling, which does nothing while this is false. From
    // here on breadcrumbs go straight to the crash service instead of the buffer.
    _isInit = true;
    FlushBreadcrumbs();
    RefreshTestDeviceLabeling();
}

// Empties the member before sending, so no crumb can be sent twice. Exceptions stop here;
// otherwise they would reach Initialize's catch and GoLive would skip the device labeling.
void BrekAnalyticsManager::FlushBreadcrumbs() {
    try {
        for (const std::string& crumb : std::exchange(_pendingBreadcrumbs, {})) Use<CrashReportPort>().Log(crumb);
    } catch (const std::exception& error) {
        base::LogWarning("[BrekAnalyticsManager] flushing buffered Crashlytics breadcrumbs failed ({}: {}) — ignored.",
                         detail::ClassName(typeid(error)), error.what());
    }
}

// Takes at most one event a tick, oldest first, so a burst of ten needs about ten seconds to
// leave.
void BrekAnalyticsManager::InvokeRepeatingLogFirebaseEvent() {
    if (_queue.empty()) return;
    EventFirebase event = std::move(_queue.front());
    _queue.pop_front();
    // Tested after the pop, so events queued before suppression began are discarded one by one
    // instead of being sent once it ends.
    if (_suppressEvents) return;
    event.Parameters.push_back({"build_number", versionCode()});
    // The prefix and lower case are applied only here: DAILY_CHECKIN is sent as
    // "ce_daily_checkin".
    Use<AnalyticsPort>().LogEvent("ce_" + base::ToLower(event.EventName), event.Parameters);
}

// Trims each piece and drops blanks and duplicates: " a, b,,a" yields {"a", "b"}.
std::set<std::string> BrekAnalyticsManager::ParseTestDeviceIds(std::string_view raw) {
    std::set<std::string> ids;
    for (const std::string& piece : base::Split(raw, ',')) ids.emplace(base::Trim(piece));
    ids.erase("");
    return ids;
}

void BrekAnalyticsManager::RefreshTestDeviceLabeling() {
    if (!_isInit) return;
    const auto* remote = BrekRemoteConfigManager::IsInit() ? BrekRemoteConfigManager::Instance() : nullptr;
    // Without an initialised remote configuration the device counts as a player's.
    _isTestDevice = remote && ParseTestDeviceIds(remote->GetTestDeviceIdsRaw()).contains(platform::Device().uniqueId);
    // The test on _isTestDevice also guards the pointer, since it can be true only when remote is
    // not null. A tester's events flow only while the configuration enables test devices.
    _suppressEvents = _isTestDevice && !remote->IsTestDevicesEnabled();
    Use<AnalyticsPort>().SetUserProperty(USER_PROPERTY_USER_TYPE, _isTestDevice ? USER_TYPE_TESTER : USER_TYPE_PLAYER);
}

// Before GoLive this drops the report altogether, local log line included, whereas a breadcrumb
// would be buffered.
void BrekAnalyticsManager::LogCustomCrashlytics(std::string_view functionName, const std::exception& exception) {
    if (!_isInit) return;
    const std::string text = fmt::format("Exception caught in: {}: {}", functionName, exception.what());
    base::LogError("{}", text);
    Use<CrashReportPort>().Log(text);
}

void BrekAnalyticsManager::LogCrashlyticsBreadcrumb(std::string_view message) {
    if (message.empty()) return;
    if (_isInit) return Use<CrashReportPort>().Log(message);
    // At 32 waiting crumbs the oldest makes room, so the buffer holds the latest ones.
    if (_pendingBreadcrumbs.size() == MaxBufferedBreadcrumbs) _pendingBreadcrumbs.pop_front();
    _pendingBreadcrumbs.emplace_back(message);
}

// Every event method ends here. The readiness test comes first, so an empty name is reported only
// when events are flowing.
void BrekAnalyticsManager::LogEventWithParameter(AnalyticName eventName, AnalyticParameters parameters) {
    if (!_isInit || _suppressEvents) return;
    if (eventName.text.empty()) return base::LogError("NULL VALUE - Log Event With Parameters");
    _queue.push_back({std::move(eventName.text), std::move(parameters)});
}

void BrekAnalyticsManager::AnalyticWithOneParam(AnalyticName eventName, AnalyticParam key, std::string_view value) {
    LogEventWithParameter(eventName, {{LowerName(key), std::string(value)}});
}

void BrekAnalyticsManager::AnalyticWithOneParam(AnalyticName eventName, AnalyticParam key, int value) {
    LogEventWithParameter(eventName, {{LowerName(key), value}});
}

void BrekAnalyticsManager::AnalyticWithTwoParam(AnalyticName eventName, AnalyticParam key1, std::string_view value1,
                                                AnalyticParam key2, std::string_view value2) {
    LogEventWithParameter(eventName, {{LowerName(key1), std::string(value1)}, {LowerName(key2), std::string(value2)}});
}

void BrekAnalyticsManager::AnalyticWithTwoParam(AnalyticName eventName, AnalyticParam key1, int value1,
                                                AnalyticParam key2, std::string_view value2) {
    LogEventWithParameter(eventName, {{LowerName(key1), value1}, {LowerName(key2), std::string(value2)}});
}

void BrekAnalyticsManager::LogEventLevel(LevelParam levelParam, int level, int coreGamePlay, bool isWin,
                                         std::string_view timeSpent) {
    // A value without a name is ignored, as it would give an event without one.
    if (base::EnumName(levelParam).empty()) return;
    // The game-play index is sent counting from one, so 0 becomes "1".
    AnalyticParameters parameters{UserId(), LevelNumber(level), {"core_game_play", std::to_string(coreGamePlay + 1)}};
    // A start carries neither result nor time, a fail carries the time, and an end carries both.
    if (levelParam == LevelParam::LEVEL_END) parameters.push_back({"result", isWin ? "WIN" : "LOSE"});
    if (levelParam != LevelParam::LEVEL_START) parameters.push_back({"time_spent", std::string(timeSpent)});
    LogEventWithParameter(levelParam == LevelParam::LEVEL_FAIL ? "LEVEL_FAILS" : base::EnumName(levelParam),
                          parameters);
}

// The stored count rises even when the event itself is dropped; LogPurchaseEvent reads it for its
// "session" parameter.
void BrekAnalyticsManager::LogSession() {
    engine::Preferences::SetInt(SessionCountKey, engine::Preferences::GetInt(SessionCountKey) + 1);
    LogEventWithParameter(Analytic::SESSION_START, {UserId()});
}

// Queues two events with the same parameters, one common to all days and one for the day: day 3
// adds DAILY_CHECKIN_DAY_3.
void BrekAnalyticsManager::LogDailyCheckin(int day) {
    const AnalyticParameters parameters{UserId(), Date(), AppVersion()};
    LogEventWithParameter(Analytic::DAILY_CHECKIN, parameters);
    LogEventWithParameter(fmt::format("DAILY_CHECKIN_DAY_{}", day), parameters);
}

void BrekAnalyticsManager::LogPurchaseEvent(PurchaseStatus purchaseStatus, std::string_view productId) {
    if (base::EnumName(purchaseStatus).empty()) return;
    const std::string name = fmt::format("PURCHASE_{}", base::EnumName(purchaseStatus));
    const AnalyticParameters parameters{
        UserId(),
        {"product_id", std::string(productId)},
        {"session", fmt::format("session_{}", engine::Preferences::GetInt(SessionCountKey))},
        Date(),
        AppVersion()};
    LogEventWithParameter(name, parameters);
    // A success is logged a second time with the product in its name, as PURCHASE_SUCCESS_
    // followed by the product ID; other statuses give one event.
    if (purchaseStatus == PurchaseStatus::SUCCESS)
        LogEventWithParameter(fmt::format("{}_{}", name, productId), parameters);
}

void BrekAnalyticsManager::LogEventLogIn(LoginType loginType) {
    // The login type is in the key, and the value is a fixed filler.
    LogEventWithParameter(Analytic::INTRO_LOGIN_STEP, {{"login_" + LowerName(loginType), "none"}});
}

void BrekAnalyticsManager::LogSkipTutorial(int level, bool skipFromGamePlay) {
    LogEventWithParameter(Analytic::CLICK_SKIP_TUTORIAL,
                          {UserId(), LevelNumber(level), {"skip_from", skipFromGamePlay ? "game_play" : "main_menu"}});
}

// Both tutorials share one event name; the key tells which was finished and the value gives the
// step.
void BrekAnalyticsManager::LogFinishTutorialEvent(int stepCompleted, bool isGamePlayTutorial) {
    const auto key =
        isGamePlayTutorial ? AnalyticParam::TUTORIAL_GAMEPLAY_COMPLETED : AnalyticParam::TUTORIAL_MENU_COMPLETED;
    LogEventWithParameter(Analytic::GAMEPLAY_FINISH_TUTORIAL, {UserId(), {LowerName(key), stepCompleted}});
}

void BrekAnalyticsManager::LogFpsEvent(Analytic eventEnum) {
    LogEventWithParameter(eventEnum,
                          {UserId(), LevelNumber(BrekDataManager::Instance()->GetUserData()->CurrentPlayLevel())});
}

}  // namespace game
