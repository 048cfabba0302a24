// The game's one way to the analytics and crash-report services. It brings them up once a run and sends one event a
// second. Until they are up, events and crash logs are dropped and breadcrumbs wait.
//
//     BrekAnalyticsManager::Instance()->AnalyticWithOneParam(Analytic::TOWER_BOOST, AnalyticParam::TOWER_CODE, code);
#pragma once

#include <deque>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "core/player/login_type.h"
#include "core/singleton.h"
#include "platform/analytics_port.h"
#include "telemetry/logic/analytic.h"

namespace game {

// An Analytic member, or any text.
struct AnalyticName {
    AnalyticName(Analytic member) : text(base::EnumName(member)) {}
    AnalyticName(std::string name) : text(std::move(name)) {}
    AnalyticName(std::string_view name) : text(name) {}
    AnalyticName(const char* name) : text(name) {}

    std::string text;
};

using AnalyticParameters = std::vector<platform::AnalyticsParameter>;

struct EventFirebase {
    std::string EventName;
    AnalyticParameters Parameters;
};

class BrekAnalyticsManager : public RunLongManager<BrekAnalyticsManager> {
public:
    static constexpr char SessionCountKey[] = "SessionCount";
    static constexpr char USER_PROPERTY_USER_TYPE[] = "user_type";
    static constexpr char USER_TYPE_TESTER[] = "tester";
    static constexpr char USER_TYPE_PLAYER[] = "player";
    static constexpr size_t MaxBufferedBreadcrumbs = 32;

    // Never null: where no scene has brought one, this makes it.
    static BrekAnalyticsManager* Instance();

    Event<> OnCheckAndFixDependenciesStatusDone;  // the services are available

    // ---- Any event ----
    void AnalyticWithCustomKey(AnalyticName eventName) { LogEventWithParameter(std::move(eventName), {}); }
    void LogEventWithParameter(AnalyticName eventName, AnalyticParameters parameters);
    void AnalyticWithOneParam(AnalyticName eventName, AnalyticParam key, std::string_view value);
    void AnalyticWithOneParam(AnalyticName eventName, AnalyticParam key, int value);
    void AnalyticWithTwoParam(AnalyticName eventName, AnalyticParam key1, std::string_view value1, AnalyticParam key2,
                              std::string_view value2);
    void AnalyticWithTwoParam(AnalyticName eventName, AnalyticParam key1, int value1, AnalyticParam key2,
                              std::string_view value2);

    // ---- Events of a fixed shape ----
    void LogEventLevel(LevelParam levelParam, int level, int coreGamePlay, bool isWin = true,
                       std::string_view timeSpent = "0");
    void LogSession();
    void LogDailyCheckin(int day);
    void LogPurchaseEvent(PurchaseStatus purchaseStatus, std::string_view productId);
    void LogEventLogIn(LoginType loginType);
    void LogSkipTutorial(int level, bool skipFromGamePlay);
    void LogFinishTutorialEvent(int stepCompleted, bool isGamePlayTutorial);
    void LogFpsEvent(Analytic eventEnum);

    // ---- Crash reports ----
    void LogCustomCrashlytics(std::string_view functionName, const std::exception& exception);
    void LogCrashlyticsBreadcrumb(std::string_view message);

    bool IsAnalyticReady() const { return _isInit; }
    bool IsTestDevice() const { return _isTestDevice; }
    const std::string& GetAppInstanceToken() const { return _appInstanceId; }
    engine::Future<platform::InstanceIdAnswer> GetAnalyticsInstanceId();
    std::string GetFirebaseToken() const;
    static int versionCode();

    // Labels the device a tester's or a player's, as the remote configuration says.
    void RefreshTestDeviceLabeling();
    static std::set<std::string> ParseTestDeviceIds(std::string_view raw);

    void OnCreate() override;
    void Start() override;

private:
    void OnDependenciesChecked(platform::DependencyStatus status);
    void HookMessaging();
    engine::Routine Initialize();
    void GoLive();
    void FlushBreadcrumbs();
    void InvokeRepeatingLogFirebaseEvent();

    platform::DependencyStatus _dependencyStatus = platform::DependencyStatus::UnavailableOther;
    std::string _appInstanceId;
    bool _isInit = false;
    bool _isTestDevice = false;
    bool _suppressEvents = false;
    std::deque<EventFirebase> _queue;
    std::deque<std::string> _pendingBreadcrumbs;
};

}  // namespace game
