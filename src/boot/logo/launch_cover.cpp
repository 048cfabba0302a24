/*
 * Keeps one run-wide record of the launch cover: whether its release was asked for and whether it
 * has gone. Release passes its first call on to the platform, and IsGone asks the platform until
 * the answer is yes, then answers from memory. A driver that outlives scene changes counts frames,
 * releases the cover when the fallback rule says so, and destroys itself after any release.
 */
#include "boot/logo/launch_cover.h"

#include "boot/logic/logo_rules.h"
#include "boot/timing/boot_timing.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"
#include "platform/boot_ports.h"
#include "platform/ports.h"

namespace game {
namespace {

struct Cover {
    bool released = false;
    bool gone = false;
    std::int64_t goneReadFrame = -1;  // asking the system is slow, so it is asked once a frame
};

class BootCoverFallbackDriver : public engine::Component {
public:
    void LateUpdate() override {
        if (AndroidLaunchCover::Released()) _fallback.MarkReleased();
        if (_fallback.FrameEnded(++_endedFrames)) AndroidLaunchCover::Release("frames");
        if (AndroidLaunchCover::Released()) GetNode()->Destroy();
    }

private:
    BootCoverFallback _fallback;
    int _endedFrames = 0;
};

const engine::StartUpHook kInstall(engine::StartUp::AfterFirstScene, "BootCoverFallbackDriver", [] {
    Node* node = Node::Create("BootCoverFallbackDriver");
    node->KeepAcrossScenes();
    node->Add<BootCoverFallbackDriver>();
});

}  // namespace

bool AndroidLaunchCover::Released() {
    return base::Global<Cover>().released;
}

bool AndroidLaunchCover::IsGone() {
    Cover& cover = base::Global<Cover>();
    // The exchange stores this frame's number and yields the last one read: a second call in frame
    // 7 finds 7 and skips the system, the first call in frame 8 finds 7 and asks.
    if (!cover.gone && std::exchange(cover.goneReadFrame, engine::FrameCount()) != engine::FrameCount()) {
        cover.gone = true;
        BootTiming::Survive([&] { cover.gone = platform::Use<platform::LaunchCoverPort>().IsGone(); });
    }
    return cover.gone;
}

void AndroidLaunchCover::Release(std::string_view reason) {
    if (std::exchange(base::Global<Cover>().released, true)) return;
    BootTiming::Survive([reason] { platform::Use<platform::LaunchCoverPort>().Release(reason); });
}

}  // namespace game
