// The share of the window's width and height at which the picture is drawn before it is stretched to fit. Below 1 it
// is softer, and cheaper on a slow machine.
#pragma once

#include "base/global.h"

namespace engine {

struct RenderScale {
    static RenderScale& Current() { return base::Global<RenderScale>(); }

    float value = 1;
};

}  // namespace engine
