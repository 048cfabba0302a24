// seed N: before the first frame, the chance of the run whatever --seed says. A script that waits for a chance event
// pins the seed under which it comes.
#include "base/strings.h"
#include "play/script.h"

namespace play {
namespace {

const Step kSeed("seed", 1, [](Driver& driver, const Arguments& args) {
    const std::optional<std::int64_t> seed = base::ParseInt64(args.Text(0));
    if (!seed || *seed < 0) throw StepFailed(fmt::format("\"{}\" is not a seed", args.Text(0)));
    if (driver.IsRunning()) throw StepFailed("the game has already started");
    driver.seed = static_cast<std::uint64_t>(*seed);
});

}  // namespace
}  // namespace play
