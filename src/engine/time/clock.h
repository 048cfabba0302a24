// The frame clocks. Game time follows the time scale (0 paused, 1, 2); real time does not. Both advance only with
// frames, so a run is the same with or without a window.
#pragma once

#include <cstdint>

#include "base/named_enum.h"

namespace engine {

NAMED_ENUM(Clock, Game, Real);

inline constexpr float kFrameSeconds = 1.0f / 60;
inline constexpr float kFixedStepSeconds = 0.02f;  // game time

float DeltaTime();  // game seconds of this frame; kFixedStepSeconds inside a fixed step
float RealDeltaTime();
float DeltaTime(Clock clock);

double GameTime();  // seconds since the run began
double RealTime();
double TimeOn(Clock clock);
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);  // takes effect with the next frame

}  // namespace engine
