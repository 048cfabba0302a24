// On the first logo of a run, keeps the scene from moving on until the logo has really been seen for its full hold.
// Later logos, and one whose gate has failed, leave by the scene's own timer.
#include "base/global.h"
#include "boot/logic/logo_rules.h"
#include "boot/logo/launch_cover.h"
#include "boot/timing/boot_timing.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "ui/flow/flow_controller.h"

namespace game {
namespace {

constexpr char StreamCategory[] = "Boot";
constexpr char StreamName[] = "LogoHoldDone";

struct LogoSceneLoads {
    int count = 0;
};

}  // namespace

class BootLogoGate : public engine::Component {
public:
    FIELDS(_controller, _view);

    void OnCreate() override {
        if (!BootLogoRelease::AppliesTo(++base::Global<LogoSceneLoads>().count) || !_controller || !_view) {
            return SetEnabled(false);
        }
        _controller->timersHeld = true;
        _controller->onStarted.Subscribe(this, [this] { _release.FlowStart(); });
    }

    void Start() override {
        if (!BootTiming::Survive([this] { _view->InstantShow(); })) GiveUp();
    }

    void Update() override {
        if (!_release.TryRelease(engine::RealTime())) return;
        SetEnabled(false);
        engine::SendSignal(StreamCategory, StreamName);
    }

    void LateUpdate() override {
        if (!BootTiming::Survive([this] { WatchLogo(); })) GiveUp();
    }

private:
    // A gate that has failed never sends its signal, so the scene leaves by its own timer instead.
    void GiveUp() {
        _controller->timersHeld = false;
        SetEnabled(false);
    }

    void WatchLogo() {
        if (!_onScreen && _view->IsVisible()) {
            _onScreen.emplace(engine::FrameCount());
            _release.Shown(engine::RealTime());
            AndroidLaunchCover::Release("logo");
        }
        if (_seen || !_onScreen || !_onScreen->Check(engine::FrameCount(), AndroidLaunchCover::IsGone())) return;
        _seen = true;
        _release.OnScreen(engine::RealTime());
        BootTiming::Mark("logoOnScreen");
    }

    Ref<FlowController> _controller;
    Ref<engine::View> _view;
    BootLogoRelease _release;
    std::optional<BootLogoOnScreen> _onScreen;
    bool _seen = false;
};

REGISTER_COMPONENT(BootLogoGate);

}  // namespace game
