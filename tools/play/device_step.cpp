// device Phone|Tablet|Tv: before the first frame, the kind of device the game is told it runs on. On a TV there is no
// touch: the remote's arrows move the focus, Enter presses and Escape steps back.
#include "base/named_enum.h"
#include "platform/device.h"
#include "play/script.h"

namespace play {
namespace {

const Step kDevice("device", 1, [](Driver& driver, const Arguments& args) {
    const auto kind = base::ParseEnum<platform::DeviceKind>(args.Text(0), true);
    if (!kind) throw StepFailed("a device is Phone, Tablet or Tv");
    if (driver.IsRunning()) throw StepFailed("the game has already started");
    driver.options.settings.device = *kind;
});

}  // namespace
}  // namespace play
