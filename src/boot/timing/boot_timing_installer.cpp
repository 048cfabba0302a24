// Feeds the boot's timeline from the engine: its start-up points, the scene loads, the first frames and the pauses.
#include "boot/boot_scenes.h"
#include "boot/logic/boot_rules.h"
#include "boot/logic/boot_timeline.h"
#include "boot/timing/boot_timing.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/scene/component.h"
#include "engine/scene/frame.h"

namespace game {
namespace {

using engine::StartUp;

constexpr int TimedFrames = 10;
constexpr int kBeforeAllOthers = -100;
constexpr int kAfterAllOthers = 100;

// Lives on a node of its own for as long as the recording runs, timing frames and passing on
// pauses and focus changes.
class BootTimingInstaller : public engine::Component {
public:
    void LateUpdate() override {
        if (!BootTiming::IsRecording()) return GetNode()->Destroy();
        // Past the tenth frame nothing more is timed, but the node stays, because pauses still
        // count until the recording ends.
        if (++_frames > TimedFrames) return;
        if (_frames == 1) BootTiming::Mark("firstFrame");
        const double now = BootTiming::Now();
        // The exchange returns the previous frame's end and stores this one: ends at 2.00 and 2.05
        // give 0.05 seconds. The first frame counts from the component's construction.
        BootTiming::AddDuration(BootStages::Frame(_frames), now - std::exchange(_lastFrameEnd, now));
    }

    void OnApplicationPause(bool paused) override { BootTiming::OnPause(paused); }
    void OnApplicationFocus(bool focused) override { BootTiming::OnFocus(focused); }

private:
    double _lastFrameEnd = BootTiming::Now();
    int _frames = 0;
};

void OnBeforeSceneLoad() {
    // Must come before Begin, after which start-up hooks are no longer noted.
    BootTiming::NoteStartupHook("rt:beforeSplashScreen");
    const std::string marker = BrekUtils::GetStringSave(BrekConstant::KEY_SAVE_BUNDLE_CACHE_CLEANED_VERSION);
    BootTiming::Begin(BootFirstLaunch::FromCleanedVersionMarker(marker));
    // Durations are dropped before Begin, so this waits for it. The value is the time from the
    // start of the recording to this point.
    BootTiming::AddDuration("engineInit", BootTiming::Now());
    BootTiming::Mark("beforeSceneLoad");
    BootScenes().onLoginLoaded.Subscribe(Owner::WholeRun(),
                                         [] { BootTiming::Mark(BootStages::SceneLoaded(BrekConstant::SCENE_LOGIN)); });
    // The login scene only leaves a mark, while any other scene ends the recording. Later scenes
    // call this too, but MarkAndLog then returns at once.
    BootScenes().onOtherLoaded.Subscribe(
        Owner::WholeRun(), [](const std::string& scene) { BootTiming::MarkAndLog(BootStages::SceneLoaded(scene)); });
}

void OnAfterSceneLoad() {
    BootTiming::Mark("afterSceneLoad");
    if (!BootTiming::IsRecording()) return;
    Node* node = Node::Create("BootTimingInstaller");
    // The recording spans scene changes, so its node has to survive them.
    node->KeepAcrossScenes();
    node->Add<BootTimingInstaller>();
}

// The first two entries share one start-up point and differ only in order, so their notes stand on
// either side of the other hooks there.
const engine::StartUpHook kHooks[] = {
    {StartUp::SubsystemRegistration, "BootTiming", [] { BootTiming::NoteStartupHook("rt:subsystemRegistration"); },
     kBeforeAllOthers},
    {StartUp::SubsystemRegistration, "BootTiming", [] { BootTiming::NoteStartupHook("rt:afterAssembliesLoaded"); },
     kAfterAllOthers},
    {StartUp::BeforeFirstScene, "BootTiming", &OnBeforeSceneLoad, kBeforeAllOthers},
    {StartUp::AfterFirstScene, "BootTiming", &OnAfterSceneLoad, kBeforeAllOthers},
};

}  // namespace
}  // namespace game
