/*
 * Backs the telemetry ports with local files and the preferences store. ProvideDesktopTelemetry
 * binds the implementations, and the classes defined here answer their callbacks through Later
 * instead of from inside the call. Analytics and crash reports meet in AppendLine, which rotates
 * the file, stamps the line and filters it. Remote configuration moves in stages: Fetch parses
 * into _fetched, Activate promotes that to _active and stores it, and Value looks in _active
 * before _defaults, so fetched values stay invisible until they are activated.
 */
#include "telemetry/desktop_telemetry.h"

#include <random>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/log_secrets.h"
#include "base/random.h"
#include "base/strings.h"
#include "engine/assets/content.h"
#include "engine/files/own_file.h"
#include "engine/preferences/preferences.h"
#include "engine/time/timer.h"
#include "platform/analytics_port.h"
#include "platform/app_events_desktop.h"
#include "platform/append_file.h"
#include "platform/device.h"
#include "platform/notices/desktop_notices.h"
#include "platform/ports.h"
#include "platform/remote_config_port.h"

namespace game {
namespace {

using namespace platform;

// 1,048,576 bytes. The size is tested before a line is added, so a file may end up longer than
// this by its last line.
constexpr std::uintmax_t kMaxLogBytes = 1 << 20;
constexpr char kInstanceIdKey[] = "AnalyticsInstanceId";
constexpr char kActivatedValuesKey[] = "RemoteConfigActivated";

// Hands the answer to the timer with no delay, so a port's method does not call its caller back
// directly.
void Later(Action answer) {
    engine::DelayedCall(Owner::WholeRun(), 0, std::move(answer));
}

// A full file becomes NAME.old, so two files are the most that is ever kept.
void AppendLine(const std::string& name, base::JsonObject line) {
    // Without a data folder the line is dropped silently.
    const std::filesystem::path& folder = Device().dataFolder;
    if (folder.empty()) return;
    std::error_code missing;
    // For a file that does not exist yet, file_size sets the error and returns the largest
    // uintmax_t, which exceeds the limit; the test of the error code keeps that from causing a
    // rename. A failed rename is ignored and the line still goes to the full file.
    if (std::filesystem::file_size(folder / name, missing) > kMaxLogBytes && !missing)
        std::filesystem::rename(folder / name, folder / (name + ".old"), missing);
    line["time"] = base::IsoText(base::UtcNow());
    // The filter gets the finished text, so nested parameters and user properties pass through it
    // too.
    platform::AppendToFile(folder / name, base::WithoutSecrets(base::JsonText(line)) + '\n');
}

class FileAnalytics final : public AnalyticsPort {
    void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
        Later([=] { answer(DependencyStatus::Available); });
    }

    // The new GUID is only the default for a missing preference: the first call stores it and
    // later calls read the same one back.
    void FetchInstanceId(std::function<void(InstanceIdAnswer)> answer) override {
        const std::string id = engine::Preferences::GetString(kInstanceIdKey, base::NewGuid());
        engine::Preferences::SetString(kInstanceIdKey, id);
        engine::Preferences::Save();
        Later([=] { answer({.text = id}); });
    }

    void SetCollectionEnabled(bool enabled) override { _enabled = enabled; }
    // The id and the properties share one object, with the id under "id". They are kept even while
    // collection is off, so events logged after it is turned on carry them.
    void SetUserId(std::string_view id) override { _user["id"] = id; }
    void SetUserProperty(std::string_view name, std::string_view value) override { _user[name] = value; }
    void SetSessionTimeout(int /*minutes*/) override {}  // a file has no sessions

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
        base::JsonObject values;
        // The visit stores whichever type the variant holds as a JSON value of that type. Of two
        // parameters with the same name, the later one stays.
        for (const auto& parameter : parameters)
            std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
        if (_enabled) AppendLine("analytics.jsonl", {{"event", name}, {"parameters", values}, {"user", _user}});
    }

    // Events are discarded until SetCollectionEnabled(true) is called.
    bool _enabled = false;
    base::JsonObject _user;
};

class FileCrashReports final : public CrashReportPort, public base::Tracked {
    void ReportUncaughtAsNonFatal() override {
        // Joins both parts into one text: place "Shop/Open" and what "no price" are logged as
        // "Shop/Open: no price".
        base::OnFailure().Subscribe(
            this, [this](std::string_view place, std::string_view what) { Log(fmt::format("{}: {}", place, what)); });
    }

    void Log(std::string_view text) override { AppendLine("crash_reports.jsonl", {{"text", text}}); }
};

// Throws JsonError unless the text is an object.
RemoteValues ParseRemoteValues(std::string_view text) {
    RemoteValues values;
    // Strings lose their quotes and other values keep their JSON form: {"a":"x","b":true} gives a
    // = x and b = true, both as strings.
    for (const auto& [key, value] : base::FromJsonText<std::map<std::string, base::Json>>(text))
        values[key] = value.is_string() ? std::string(value.get_string()) : base::JsonText(value);
    return values;
}

// The data folder's remote_config.json, else the one that ships with the game.
std::string FetchedText() {
    if (auto own = engine::ReadOwnFile(Device().dataFolder / "remote_config.json")) return *own;
    const auto shipped = engine::FindContent("Configs", "RemoteConfig");
    // A missing or unreadable shipped file counts as an empty object, so Fetch then succeeds with
    // no values.
    return (shipped ? base::ReadFile(*shipped) : std::nullopt).value_or("{}");
}

class FileRemoteConfig final : public RemoteConfigPort {
    void SetDefaults(RemoteValues defaults, Action done) override {
        _defaults = std::move(defaults);
        Later(done);
    }

    void Fetch(std::function<void(RemoteFetchInfo)> answer) override {
        RemoteFetchInfo info{.time = base::UtcNow()};
        try {
            // The assignment comes after parsing, so malformed text leaves the result of an
            // earlier fetch in place and only the status tells of the error.
            _fetched = ParseRemoteValues(FetchedText());
        } catch (const base::JsonError&) {
            info.status = RemoteFetchInfo::Status::Error;
        }
        Later([=] { answer(info); });
    }

    void Activate(Action done) override {
        // Unchanged values are not written to the preferences again. With nothing fetched,
        // Activate merely answers.
        if (_fetched && *_fetched != Active()) {
            _active = _fetched;
            // All values are strings by now, so ParseRemoteValues reads this text back unchanged
            // on the next run.
            engine::Preferences::SetString(kActivatedValuesKey, base::ToJsonText(std::map<std::string, std::string>(
                                                                    _active->begin(), _active->end())));
            engine::Preferences::Save();
        }
        Later(done);
    }

    std::optional<std::string> Value(std::string_view key) const override {
        for (const RemoteValues* values : {&Active(), &_defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return std::nullopt;
    }

    // At first, those that an earlier run activated.
    const RemoteValues& Active() const {
        // Loads the stored values on first use, which is why _active is mutable. Stored text that
        // does not parse becomes an empty set, so the dereference below always has a value and the
        // text is not parsed again.
        try {
            if (!_active) _active = ParseRemoteValues(engine::Preferences::GetString(kActivatedValuesKey, "{}"));
        } catch (const base::JsonError&) {
            _active.emplace();
        }
        return *_active;
    }

    RemoteValues _defaults;
    std::optional<RemoteValues> _fetched;
    mutable std::optional<RemoteValues> _active;
};

// A token made at random and kept in the data folder's push_token.txt. No message ever arrives.
class FileMessaging final : public MessagingPort {
    void FetchToken(std::function<void(MessagingTokenAnswer)> answer) override {
        MessagingTokenAnswer result;
        try {
            const std::filesystem::path file = TokenFile();
            result.text = engine::ReadOwnFile(file).value_or("");
            // An empty file counts as no token, so a new one is made and stored.
            if (result.text.empty()) {
                result.text = NewToken();
                base::ReplaceFile(file, result.text);
            }
        } catch (const std::exception& error) {
            // Replaces the whole result, so a new token is not handed out when storing it threw.
            result = {MessagingTokenAnswer::Outcome::Faulted, error.what()};
        }
        Later([=] { answer(result); });
    }

    void DeleteToken(std::function<void(MessagingTokenAnswer)> answer) override {
        MessagingTokenAnswer result;
        std::error_code failure;
        // Removing a file that is not there is no error, so deleting twice also succeeds. The next
        // FetchToken makes a new token.
        std::filesystem::remove(TokenFile(), failure);
        if (failure) result = {MessagingTokenAnswer::Outcome::Faulted, failure.message()};
        Later([=] { answer(result); });
    }

    static std::filesystem::path TokenFile() {
        if (Device().dataFolder.empty()) throw std::runtime_error("the device has no data folder");
        return Device().dataFolder / "push_token.txt";
    }

    // Of the shape that the messaging services give: an id, a colon and a long random part.
    static std::string NewToken() {
        // Holds 64 characters, so the remainder by 64 below reaches each of them and never the
        // terminating zero.
        constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
        // A GUID without dashes has 32 digits, of which 22 are kept; with the 7 fixed characters
        // and 134 random ones the token is 163 long.
        std::string token = base::ReplaceAll(base::NewGuid(), "-", "").substr(0, 22) + ":APA91b";
        std::random_device entropy;
        for (int i = 0; i < 134; ++i) token += kAlphabet[entropy() % 64];
        return token;
    }
};

}  // namespace

void ProvideDesktopTelemetry() {
    Provide<AnalyticsPort, FileAnalytics>();
    Provide<CrashReportPort, FileCrashReports>();
    Provide<MessagingPort, FileMessaging>();
    Provide<LocalNotificationPort, DesktopNotices>();
    // DesktopAppEvents receives Later, the same deferral that the classes above use.
    Provide<AppEventsPort, DesktopAppEvents>(Later);
    Provide<MonotonicClockPort, BootClock>();
    Provide<RemoteConfigPort, FileRemoteConfig>();
}

}  // namespace game
