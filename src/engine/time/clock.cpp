/*
 * Moves real and game time forward frame by frame, and lets fixed steps catch up with game time.
 * The functions share one Clocks record. After AdvanceClocks, BeginFixedStep is to be called until
 * it returns false, which also switches DeltaTime back to the frame's own delta.
 */
#include "engine/time/clock.h"

#include <algorithm>

#include "base/global.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

struct Clocks {
    double game = 0;
    double real = 0;
    double fixed = 0;  // the game time that the fixed steps have covered
    float gameDelta = 0;
    float realDelta = 0;
    float scale = 1;
    bool inFixedStep = false;
    std::int64_t frame = 0;
};

Clocks& Now() {
    return base::Global<Clocks>();
}

}  // namespace

float DeltaTime() {
    return Now().inFixedStep ? kFixedStepSeconds : Now().gameDelta;
}

float RealDeltaTime() {
    return Now().realDelta;
}

float DeltaTime(Clock clock) {
    return clock == Clock::Game ? DeltaTime() : RealDeltaTime();
}

double GameTime() {
    return Now().game;
}

double RealTime() {
    return Now().real;
}

double TimeOn(Clock clock) {
    return clock == Clock::Game ? GameTime() : RealTime();
}

std::int64_t FrameCount() {
    return Now().frame;
}

float TimeScale() {
    return Now().scale;
}

void SetTimeScale(float scale) {
    // A negative scale becomes 0, which pauses game time instead of reversing it.
    Now().scale = std::max(scale, 0.0f);
}

void scheduler::AdvanceClocks(float realSeconds) {
    Clocks& clocks = Now();
    ++clocks.frame;
    clocks.real += clocks.realDelta = realSeconds;
    clocks.game += clocks.gameDelta = realSeconds * clocks.scale;
}

bool scheduler::BeginFixedStep() {
    Clocks& clocks = Now();
    // With game at 0.05 and fixed at 0, two steps run; the last 0.01 carries over.
    clocks.inFixedStep = clocks.fixed + kFixedStepSeconds <= clocks.game;
    if (clocks.inFixedStep) clocks.fixed += kFixedStepSeconds;
    return clocks.inFixedStep;
}

}  // namespace engine
