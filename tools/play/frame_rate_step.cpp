// framerate N: from this line on, the machine draws N pictures a second, as a slow one does. The game still updates
// sixty times a second, as it does on any machine; only what watches the frame rate (the battle's suggestion of lower
// graphics) sees it. `framerate 60` is a machine that keeps up again.
#include <fmt/format.h>

#include "base/strings.h"
#include "engine/host/drawn_frame.h"
#include "play/script.h"

namespace play {
namespace {

struct Rate : base::Tracked {};

const Step kFrameRate("framerate", 1, [](Driver& driver, const Arguments& args) {
    static Rate rate;
    const std::optional<std::int64_t> perSecond = base::ParseInt64(args.Text(0));
    if (!perSecond || *perSecond < 1 || *perSecond > 60)
        throw StepFailed(fmt::format("\"{}\" is no frame rate of 1 to 60 a second", args.Text(0)));
    const float seconds = 1.0f / static_cast<float>(*perSecond);
    driver.onBeforeFrame.Unsubscribe(&rate);
    driver.onBeforeFrame.Subscribe(&rate, [seconds] { engine::DrawnFrame::Current().measured = seconds; });
});

}  // namespace
}  // namespace play
