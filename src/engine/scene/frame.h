// The run of the engine: its start, its frames and its end. A frame goes
//
//     Input, scene loads, starts, { FixedUpdate, Physics } for each fixed step, Update, timers and routines,
//     Tweens, Animation, LateUpdate, destruction, Layout
//
// and whoever owns the window draws afterwards.
#pragma once

#include <string_view>

#include "engine/time/clock.h"
#include "engine/types.h"

namespace engine {

enum class Phase { Input, Physics, Tweens, Animation, Layout };

// A part of the engine that steps in every frame. Declare one at namespace scope:
//     const FrameSystem kTweenSystem(Phase::Tweens, &StepTweens);
// Within a phase the lower order goes first.
struct FrameSystem {
    FrameSystem(Phase phase, void (*step)(), int order = 0);
};

enum class StartUp { SubsystemRegistration, BeforeFirstScene, AfterFirstScene };

// Code that runs once at a fixed point of every start. Declared like a FrameSystem; the name orders equals.
struct StartUpHook {
    StartUpHook(StartUp point, std::string_view name, void (*run)(), int order = 0);
};

// Runs the start-up hooks around the loading of the first scene. Tests of the bare engine need not call it.
void StartRun(std::string_view firstScene);
void StepFrame(float realSeconds = kFrameSeconds);
// Tells the components of the quit, destroys every node and resets all globals.
void EndRun();

// The host reports these; active components and the listeners hear of each change.
void SetApplicationPaused(bool paused);
void SetApplicationFocused(bool focused);
bool IsApplicationPaused();

void RequestQuit();
bool IsQuitRequested();

struct ApplicationEvents {
    Event<bool> onPause;
    Event<bool> onFocus;
    Event<> onQuit;
};
ApplicationEvents& Application();

}  // namespace engine
