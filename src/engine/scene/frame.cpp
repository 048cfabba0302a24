/*
 * Drives a run from its first scene to its end. Start-up hooks and frame systems register in
 * sorted lists that outlive a run, and StartRun and StepFrame call them at fixed points between
 * the world's and the scheduler's own steps. The pause, focus and quit flags and their listeners
 * are a global, which EndRun resets.
 */
#include "engine/scene/frame.h"

#include <tuple>

#include "base/global.h"
#include "base/log.h"
#include "engine/assets/raster_workers.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

// Systems and hooks register before main and are the same for every run.
template <class Point>
class Steps {
public:
    // Static initialisers in different source files run in no fixed order, so sorting by order,
    // then name, makes the sequence repeatable. Frame systems share one name; equals among them
    // keep their order of registration.
    static void Add(Point point, int order, std::string_view name, void (*run)()) {
        All().push_back({point, order, name, run});
        std::ranges::stable_sort(All(), {}, [](const Step& step) { return std::tuple(step.order, step.name); });
    }

    static void Run(Point point) {
        for (const Step& step : All()) {
            if (step.point == point) base::Guarded(step.name, step.run);
        }
    }

private:
    struct Step {
        Point point;
        int order;
        std::string_view name;
        void (*run)();
    };

    // A local static, because initialisers in other source files may add a step before this file's
    // own are run.
    static std::vector<Step>& All() {
        static std::vector<Step> steps;
        return steps;
    }
};

struct ApplicationState {
    ApplicationEvents events;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};

ApplicationState& State() {
    return base::Global<ApplicationState>();
}

}  // namespace

FrameSystem::FrameSystem(Phase phase, void (*step)(), int order) {
    Steps<Phase>::Add(phase, order, "FrameSystem", step);
}

StartUpHook::StartUpHook(StartUp point, std::string_view name, void (*run)(), int order) {
    Steps<StartUp>::Add(point, order, name, run);
}

void StartRun(std::string_view firstScene) {
    Steps<StartUp>::Run(StartUp::SubsystemRegistration);
    Steps<StartUp>::Run(StartUp::BeforeFirstScene);
    LoadScene(firstScene);
    StepSceneLoads();
    Steps<StartUp>::Run(StartUp::AfterFirstScene);
}

void StepFrame(float realSeconds) {
    World& world = World::Current();
    scheduler::AdvanceClocks(realSeconds);
    Steps<Phase>::Run(Phase::Input);
    StepSceneLoads();
    world.RunStarts();
    while (scheduler::BeginFixedStep()) {
        world.RunFixedUpdates();
        Steps<Phase>::Run(Phase::Physics);
    }
    world.RunUpdates();
    scheduler::RunDueCalls();
    scheduler::ResumeRoutines();
    Steps<Phase>::Run(Phase::Tweens);
    Steps<Phase>::Run(Phase::Animation);
    world.RunStarts();  // so that nothing made in this frame is drawn before it has started
    world.RunLateUpdates();
    world.FinishFrame();
    Steps<Phase>::Run(Phase::Layout);
}

// Components and listeners hear of the quit while the tree still stands. Destruction loops because
// a callback may create another top-level node meanwhile.
void EndRun() {
    World& world = World::Current();
    world.Broadcast("OnApplicationQuit", &Component::OnApplicationQuit);
    Application().onQuit.Raise();
    while (!world.roots.empty()) world.DestroyNow(world.roots);
    world.FinishFrame();
    // The workers may be older than the drawings they read, and globals go the youngest first.
    RasterWorkers::Instance().Stop();
    base::ResetGlobals();
}

// The flag changes before anyone is told, so a callback that asks IsApplicationPaused gets the new
// answer. A repeated report stops here.
void SetApplicationPaused(bool paused) {
    if (std::exchange(State().paused, paused) == paused) return;
    World::Current().Broadcast("OnApplicationPause", [paused](Component& each) { each.OnApplicationPause(paused); });
    Application().onPause.Raise(paused);
}

void SetApplicationFocused(bool focused) {
    if (std::exchange(State().focused, focused) == focused) return;
    World::Current().Broadcast("OnApplicationFocus", [focused](Component& each) { each.OnApplicationFocus(focused); });
    Application().onFocus.Raise(focused);
}

bool IsApplicationPaused() {
    return State().paused;
}

// Only raises a flag: StepFrame carries on, and whoever calls it has to ask IsQuitRequested.
void RequestQuit() {
    State().quitRequested = true;
}

bool IsQuitRequested() {
    return State().quitRequested;
}

ApplicationEvents& Application() {
    return State().events;
}

}  // namespace engine
