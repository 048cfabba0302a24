// remote KEY=VALUE ...: the operators change these remote values now, and the running game fetches them.
#include "base/files.h"
#include "base/json.h"
#include "base/strings.h"
#include "platform/device.h"
#include "play/script.h"
#include "telemetry/remote_config_manager.h"

namespace support {
namespace {

void ChangeRemoteValues(play::Driver& driver, const play::Arguments& args) {
    if (!driver.IsRunning()) throw play::StepFailed("the game must be running to hear of remote values");
    const std::filesystem::path file = platform::Device().dataFolder / "remote_config.json";
    // Starts from what the file already holds, so keys that the step does not name keep their
    // values; without a file it starts empty.
    base::JsonObject values;
    if (const auto text = base::ReadFile(file)) values = base::ParseJson(*text).as_object();
    for (const std::string& word : args.words) {
        // Splits at the first equals sign, so "a=b=c" stores "b=c" under "a". Values are stored as
        // JSON strings, even numbers.
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) throw play::StepFailed("a remote value is KEY=VALUE");
        values[word.substr(0, equals)] = word.substr(equals + 1);
    }
    // Written only after every word has parsed, so a malformed one leaves the file as it was, and
    // before the fetch is asked for.
    base::ReplaceFile(file, base::JsonText(values));
    game::BrekRemoteConfigManager::Instance()->FectchDataAsync();
}

const play::Step kRemote("remote", play::Step::kAnyNumber, ChangeRemoteValues);

}  // namespace
}  // namespace support
