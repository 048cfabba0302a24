// The managers run against the desktop's services, and are judged by the files that those keep.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/client/api_utils.h"
#include "base/files.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/time/clock.h"
#include "platform/device.h"
#include "platform/ports.h"
#include "platform/remote_config_port.h"
#include "store/device/app_meta_store.h"
#include "support/game_test.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/remote_config_manager.h"
#include "telemetry/sk_ad_network_reader.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

// Drives the analytics, crash and remote config managers inside a started game and checks what
// they leave on disk. Settings go in by replacing remote_config.json and asking for a fetch;
// events and crash texts come back as lines of analytics.jsonl and crash_reports.jsonl, parsed
// afresh at each look. Most tests start the game, wait until both services are up and then act,
// since an event or crash logged sooner is lost. Crash lines can be read at once, while events
// leave over time and have to be waited for.
class TelemetryTest : public support::GameTest {
protected:
    static BrekAnalyticsManager& Analytics() { return *BrekAnalyticsManager::Instance(); }
    static BrekRemoteConfigManager& Remote() { return *BrekRemoteConfigManager::Instance(); }

    void UntilLive() {
        Until([] { return Analytics().IsAnalyticReady() && BrekRemoteConfigManager::IsInit(); });
        Frames(3);
    }

    // Replacing the file changes nothing by itself: the values count once a fetch has read them,
    // so a test can leave a file ready for a later fetch.
    static void WriteRemote(const std::string& json) {
        base::ReplaceFile(platform::Device().dataFolder / "remote_config.json", json);
    }
    // The fetch finishes over the next frames, so a test can read the new values as soon as this
    // returns.
    void FetchRemote(const std::string& json) {
        WriteRemote(json);
        Remote().FectchDataAsync();
        Frames(3);
    }

    // That member of every line, as JSON.
    static Texts Logged(const char* file, const char* member) {
        // A file that does not exist yet gives an empty list, which lets a test poll for the first
        // event.
        Texts values;
        for (const auto& line : base::Split(base::ReadFile(platform::Device().dataFolder / file).value_or(""), '\n')) {
            if (line.empty()) continue;
            const base::Json value = base::ParseJson(line).at(member);
            // A string comes without its quotes and anything else as JSON text, so an object such
            // as the parameters is compared whole, the order of its members included.
            values.push_back(value.is_string() ? std::string(value.get_string()) : base::JsonText(value));
        }
        return values;
    }
    static Texts Events(const char* member = "event") { return Logged("analytics.jsonl", member); }
};

TEST_F(TelemetryTest, EventsLeaveOneASecondAndEarlyOnesNever) {
    StartOnStage();
    ASSERT_FALSE(Analytics().IsAnalyticReady());
    Analytics().AnalyticWithCustomKey(Analytic::MM_SHOP);
    UntilLive();
    // The events must still leave while the game's own time stands still.
    engine::SetTimeScale(0);
    Analytics().LogEventLevel(LevelParam::LEVEL_FAIL, 12, 0, false, "95");
    Analytics().LogPurchaseEvent(PurchaseStatus::SUCCESS, "pack_1");
    Wait(2);
    // The purchase makes two events, one general and one with the pack's name, so three are
    // waiting: two have left after 2 seconds and the third by 4. The shop event from before the
    // service was ready is not among them.
    EXPECT_EQ(Events().size(), 2u);
    Wait(2);
    ASSERT_EQ(Events(), (Texts{"ce_level_fails", "ce_purchase_success", "ce_purchase_success_pack_1"}));
    EXPECT_EQ(
        Events("parameters")[0],
        fmt::format(R"({{"user_id":"","level_number":"12","core_game_play":"1","time_spent":"95","build_number":{}}})",
                    BrekAnalyticsManager::versionCode()));

    const std::string instance = Analytics().GetAppInstanceToken();
    Restart();
    UntilLive();
    EXPECT_EQ(Analytics().GetAppInstanceToken(), instance);
}

TEST_F(TelemetryTest, TheLastBreadcrumbsWaitForTheServiceAndEarlyCrashLogsDoNot) {
    StartOnStage();
    Analytics().LogCustomCrashlytics("Too/Early", std::runtime_error("lost"));
    // One crumb more than is kept: of 1 to 33 the oldest falls out, and 2 to 33 are 32 lines. The
    // exception logged below makes 33, and the one logged too early is missing.
    for (int crumb = 1; crumb <= 33; ++crumb) Analytics().LogCrashlyticsBreadcrumb(std::to_string(crumb));
    UntilLive();
    Analytics().LogCustomCrashlytics("Shop/Buy", std::runtime_error("no till"));
    const Texts log = Logged("crash_reports.jsonl", "text");
    ASSERT_EQ(log.size(), 33u);
    EXPECT_EQ(log.front(), "2");
    EXPECT_EQ(log.back(), "Exception caught in: Shop/Buy: no till");
}

// The device's id signs a guest in: the files that the game writes carry it cut short, as its log does.
TEST_F(TelemetryTest, TheDevicesIdReachesTheAnalyticsAndCrashFilesCutShort) {
    StartOnStage();
    UntilLive();
    const std::string& id = APIUtils::GetDeviceId();
    Analytics().LogEventWithParameter(Analytic::MM_SHOP, {{"user_id", id}});
    // Here the id stands inside a longer message, so it has to be found within the text and not
    // just as a whole value.
    Analytics().LogCustomCrashlytics("Login", std::runtime_error("guest " + id));
    Until([] { return !Events().empty(); });
    EXPECT_EQ(Events("parameters")[0], fmt::format(R"({{"user_id":"{}","build_number":{}}})", base::Hidden(id),
                                                   BrekAnalyticsManager::versionCode()));
    EXPECT_EQ(Logged("crash_reports.jsonl", "text").back(), "Exception caught in: Login: guest " + base::Hidden(id));
}

// A pipe made where the game adds its lines, while it runs, would hold the game at the opening for as long as nothing
// reads it: it is never opened, and the lines go on once a file is there again. The test reads the pipes, so that a
// fault shows as lines in them rather than a game that hangs.
TEST_F(TelemetryTest, APipeMadeWhereTheGameAddsItsLinesIsNeverOpened) {
    StartOnStage();
    UntilLive();
    const std::filesystem::path& folder = platform::Device().dataFolder;
    std::vector<int> readers;
    for (const char* name : {"analytics.jsonl", "crash_reports.jsonl"}) {
        std::filesystem::remove(folder / name);
        ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
        // Without O_NONBLOCK this open would itself wait for a writer. With a reader in place, a
        // writer's open would succeed and its bytes would show below.
        readers.push_back(open((folder / name).c_str(), O_RDONLY | O_NONBLOCK));
        ASSERT_GE(readers.back(), 0);
    }
    Analytics().AnalyticWithCustomKey(Analytic::MM_SHOP);
    Analytics().LogCustomCrashlytics("Shop/Buy", std::runtime_error("into a pipe"));
    Wait(3);
    for (const int reader : readers) {
        char bytes[64];
        // With no writer the read gives 0, and with a writer that sent nothing -1; a positive
        // count means that a line went into the pipe.
        EXPECT_LE(read(reader, bytes, sizeof bytes), 0);
        close(reader);
    }
    for (const char* name : {"analytics.jsonl", "crash_reports.jsonl"}) std::filesystem::remove(folder / name);
    Analytics().AnalyticWithCustomKey(Analytic::MM_START);
    Analytics().LogCustomCrashlytics("Shop/Buy", std::runtime_error("into a file"));
    Until([] { return !Events().empty(); });
    // What was logged while the pipe stood there is dropped, not kept for the new file: neither
    // the shop event nor the first crash text turns up.
    EXPECT_EQ(Events(), Texts{"ce_mm_start"});
    EXPECT_EQ(Logged("crash_reports.jsonl", "text"), Texts{"Exception caught in: Shop/Buy: into a file"});
}

TEST_F(TelemetryTest, ACaughtFailureReachesTheCrashReportOnce) {
    StartOnStage();
    UntilLive();
    Allow("till jammed");
    EXPECT_FALSE(base::Guarded("Shop/Pay", [] { throw std::runtime_error("till jammed"); }));
    // Any second entry, in whatever words, is the same failure written twice.
    const Texts log = Logged("crash_reports.jsonl", "text");
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& text) { return base::Contains(text, "till jammed"); }),
              1);
    // The one entry has the guard's own form, place and message, without the "Exception caught in"
    // that LogCustomCrashlytics puts in front.
    EXPECT_EQ(std::ranges::count(log, "Shop/Pay: till jammed"), 1);
}

TEST_F(TelemetryTest, ATestersDeviceIsLabelledAndCanBeSilenced) {
    StartOnStage();
    UntilLive();
    // The list holds a blank entry and a space after the device's id, so the id matches only if
    // entries are trimmed. The JSON object is left open for each fetch below to close.
    const std::string listed = R"({"brek_analytics_test_device_ids": "a, ,)" + APIUtils::GetDeviceId() + " \"";
    FetchRemote(listed + "}");
    Analytics().AnalyticWithCustomKey(Analytic::MM_SHOP);
    Analytics().AnalyticWithCustomKey(Analytic::MM_START);
    // This returns at the first event, with the second still waiting its turn when the next fetch
    // silences the device.
    Until([] { return !Events().empty(); });
    EXPECT_TRUE(base::Contains(Events("user")[0], R"("user_type":"tester")"));

    FetchRemote(listed + R"(, "brek_analytics_test_devices_enabled": false})");
    Analytics().AnalyticWithCustomKey(Analytic::MM_COLLECTION);
    Wait(4);
    // Silencing drops the waiting start event as well as the collection event logged after it.
    EXPECT_EQ(Events(), Texts{"ce_mm_shop"});
}

TEST_F(TelemetryTest, WithoutTheServiceTheDefaultsHold) {
    // The port has to be gone before the game starts, so that the manager never gets a service to
    // set itself up with.
    BeforeEachStart([] { platform::Provide<platform::RemoteConfigPort>(nullptr); });
    StartOnStage();
    Wait(1);
    EXPECT_FALSE(BrekRemoteConfigManager::IsInit());
    EXPECT_TRUE(Remote().IsTutorialEnabled());
    EXPECT_TRUE(Remote().IsInterstitialEnabled());
    EXPECT_EQ(Remote().GetAdsValue(), "admob");
    EXPECT_EQ(Remote().GetFpsPopupDisplaySeconds(), 7);
}

TEST_F(TelemetryTest, ActivatedValuesOutlastABadFetchAndARestartWithoutInternet) {
    StartOnStage();
    UntilLive();
    FetchRemote(R"({"config_enable_tutorial": false, "brek_fps_threshold": 0, "brek_fps_detection_seconds": 2.5,
                    "enable_local_push_notice": true})");
    EXPECT_TRUE(AppMetaStore::GetFirebaseRemoteConfigFlag("enable_local_push_notice"));
    FetchRemote("{broken");
    // The fetched threshold of 0 is not taken and reads as 30, while the 2.5 seconds from the same
    // fetch hold through the broken one.
    EXPECT_EQ(Remote().GetFpsThreshold(), 30);
    EXPECT_EQ(Remote().GetFpsDetectionSeconds(), 2.5f);

    // Left for the first fetch that succeeds after the restart; until then the tutorial stays off
    // from the values activated before.
    WriteRemote("{}");
    Restart();
    platform::Device().isNetworkReachable = false;
    EXPECT_FALSE(Remote().IsTutorialEnabled());
    int activations = 0;
    BrekRemoteConfigManager::OnConfigActivated().Subscribe(this, [&] { ++activations; });
    Wait(35);
    platform::Device().isNetworkReachable = true;
    Wait(20);
    // The internet's return does not bring a fetch at once: 20 seconds later there is still none,
    // and within the next 40 there is exactly one.
    EXPECT_EQ(activations, 0);
    Wait(40);
    EXPECT_EQ(activations, 1);
    // The new file has no tutorial key, so the default is back: an activation replaces the earlier
    // values and does not merge with them.
    EXPECT_TRUE(Remote().IsTutorialEnabled());
}

TEST(AdNetworks, OnlyEntriesWithAnIdCount) {
    // Three entries, one result: the second has another key and the third an empty id.
    EXPECT_EQ(SKAdNetworkReader::ParseIdentifiers(
                  "<array><dict><key>SKAdNetworkIdentifier</key><string>one.example</string></dict>"
                  "<dict><key>Other</key><string>two.example</string></dict>"
                  "<dict><key>SKAdNetworkIdentifier</key><string></string></dict></array>"),
              Texts{"one.example"});
}

}  // namespace
}  // namespace game
