/*
 * Writes each app event as one JSON object on a line of its own at the end of a log in the data
 * folder. Init must have answered first, as every event goes through Write, which throws until
 * then. Write also starts a new log once the old one has grown too big, and throws when the line
 * cannot be added.
 */
#include "platform/app_events_desktop.h"

#include <stdexcept>

#include "base/calendar.h"
#include "base/json.h"
#include "platform/append_file.h"
#include "platform/device.h"

namespace platform {
namespace {

// 1,048,576 bytes. It is checked before a line is added, so the file may end up longer by that
// line.
constexpr std::uintmax_t kMaxLogBytes = 1 << 20;

}  // namespace

void DesktopAppEvents::Init(std::function<void()> onInitComplete, std::function<void(bool)> /*onHideGame*/) {
    _later([this, onInitComplete] {
        _initialized = true;
        if (onInitComplete) onInitComplete();
    });
}

void DesktopAppEvents::ActivateApp() {
    Write("activate", "fb_mobile_activate_app", std::nullopt, "", {});
}

void DesktopAppEvents::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                   const std::map<std::string, std::string>& parameters) {
    Write("event", name, valueToSum, "", parameters);
}

void DesktopAppEvents::LogPurchase(float amount, const std::string& currency,
                                   const std::map<std::string, std::string>& parameters) {
    Write("purchase", "fb_mobile_purchase", amount, currency, parameters);
}

void DesktopAppEvents::Write(const std::string& kind, const std::string& name, std::optional<float> value,
                             const std::string& currency, const std::map<std::string, std::string>& parameters) const {
    if (!_initialized) throw std::logic_error("the app-event service is not initialised");
    const std::filesystem::path& folder = Device().dataFolder;
    if (folder.empty()) throw std::runtime_error("the device has no data folder");
    const std::filesystem::path file = folder / "app_events.jsonl";
    std::error_code missing;
    // For a file that is not there, file_size gives the largest possible number and sets the
    // error, so the second test is what prevents a rename on the first event.
    if (std::filesystem::file_size(file, missing) > kMaxLogBytes && !missing)
        std::filesystem::rename(file, folder / "app_events.jsonl.old", missing);
    // The tracking flag is noted on each line as it stands at that moment.
    base::JsonObject line{{"time", base::IsoText(base::UtcNow())},
                          {"kind", kind},
                          {"name", name},
                          {"parameters", base::ToJson(parameters)},
                          {"tracking", _tracking}};
    // Value and currency are left out when there is none, so an activation has neither key.
    if (value) line["value"] = *value;
    if (!currency.empty()) line["currency"] = currency;
    if (!AppendToFile(file, base::JsonText(line) + '\n'))
        throw std::runtime_error("app_events.jsonl cannot be written");
}

}  // namespace platform
