// device Phone|Tablet|Tv: before the first frame, the kind of device the game is told it runs on. On a TV there is no
// touch: the remote's arrows move the focus, Enter presses and Escape steps back.
// focus TARGET: fails unless the remote's focus is on that control.
#include <fmt/format.h>

#include "base/named_enum.h"
#include "engine/scene/node.h"
#include "engine/widgets/selectable.h"
#include "platform/device.h"
#include "play/script.h"
#include "play/target.h"

namespace play {
namespace {

const Step kDevice("device", 1, [](Driver& driver, const Arguments& args) {
    const auto kind = base::ParseEnum<platform::DeviceKind>(args.Text(0), true);
    if (!kind) throw StepFailed("a device is Phone, Tablet or Tv");
    if (driver.IsRunning()) throw StepFailed("the game has already started");
    driver.options.settings.device = *kind;
});

const Step kFocus("focus", 1, [](Driver& driver, const Arguments& args) {
    if (!driver.IsRunning()) throw StepFailed("the game has not started");
    const engine::Selectable* focused = engine::Selectable::Focused();
    const std::vector<Spot> spots = FindSpots(args.Target(0));
    if (spots.empty()) throw StepFailed(args.Target(0) + " does not show");
    for (const Spot& spot : spots) {
        if (focused && spot.node == focused->GetNode()) return;
    }
    throw StepFailed(
        fmt::format("the focus is on {}, not on {}", focused ? focused->GetNode()->Path() : "nothing", args.Target(0)));
});

}  // namespace
}  // namespace play
