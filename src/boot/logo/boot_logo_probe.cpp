// Marks the logo's moments on the boot's timeline, and changes nothing.
#include "boot/timing/boot_timing.h"
#include "core/constants.h"
#include "engine/scene/frame.h"
#include "engine/scene/scenes.h"
#include "ui/flow/flow_controller.h"

namespace game {
namespace {

constexpr char LogoViewCategory[] = "Logo";
constexpr char LogoViewName[] = "Logo";

class BootLogoProbe : public engine::Component {
public:
    void OnCreate() override {
        if (auto* controller = engine::FindComponent<FlowController>(true)) {
            controller->onStarted.Subscribe(this, [] { BootTiming::Mark("logoHoldStart"); });
        }
        // Takes the first view whose category and name both match. With no match _view stays empty
        // and LateUpdate does nothing.
        for (engine::View* view : engine::FindComponents<engine::View>(true)) {
            if (!_view && view->category == LogoViewCategory && view->Name() == LogoViewName) _view = view;
        }
    }

    void LateUpdate() override {
        if (!_view || !_view->IsVisible()) return;
        BootTiming::Mark("logoShown");
        // One visible frame is enough: switching itself off keeps the probe from marking the logo
        // again on later frames.
        SetEnabled(false);
    }

private:
    Ref<engine::View> _view;
};

// The probe is made only while the timeline is recording and the logo scene is loaded, so other
// runs skip the search through the views.
const engine::StartUpHook kInstall(engine::StartUp::AfterFirstScene, "BootLogoProbe", [] {
    if (BootTiming::IsRecording() && engine::IsSceneLoaded(BrekConstant::SCENE_LOGO)) {
        Node::Create("BootLogoProbe")->Add<BootLogoProbe>();
    }
});

}  // namespace
}  // namespace game
