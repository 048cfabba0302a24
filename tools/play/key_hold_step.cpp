// holdkey NAME SECONDS: holds a key of engine/input/key.h down for that long, as a player running with A or D does.
#include "base/named_enum.h"
#include "engine/input/input_feed.h"
#include "play/script.h"

namespace play {
namespace {

const Step kHoldKey("holdkey", 2, [](Driver& driver, const Arguments& args) {
    const auto key = base::ParseEnum<engine::Key>(args.Text(0), true);
    if (!key) throw StepFailed("there is no such key");
    driver.Frames(1);
    engine::InputFeed::KeyDown(*key);
    driver.Wait(args.Number(1));
    engine::InputFeed::KeyUp(*key);
    driver.Frames(2);
});

}  // namespace
}  // namespace play
