// How long the machine really takes over a drawn frame. Updates are always a sixtieth of a second long, and a slow
// machine runs several for each picture, so only this tells the frame rate.
#pragma once

#include <optional>

#include "base/global.h"
#include "engine/time/clock.h"

namespace engine {

struct DrawnFrame {
    static DrawnFrame& Current() { return base::Global<DrawnFrame>(); }

    // 0 in an update that is only catching up. Without a window each update counts as a frame.
    float Seconds() const { return measured.value_or(RealDeltaTime()); }

    std::optional<float> measured;  // set by the window
};

}  // namespace engine
