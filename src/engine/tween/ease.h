// Easing curves: how a movement spends its time. Tweens and rig clips share them.
#pragma once

#include "base/named_enum.h"

namespace engine {

// clang-format off
NAMED_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce);
// clang-format on

// Swings about a tenth of the way past the end.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The share of the way covered once the share `t` of the time has passed. Exactly 0 up to t = 0 and exactly 1 from
// t = 1 on. `overshoot` shapes the Back curves only.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
