#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;
// Each half of an in-out curve covers half the way, so it must swing harder to overshoot as far.
constexpr float kInOutOvershootGain = 1.525f;

// `Ease` lists each family as In, Out, InOut, in this order.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

// A ball dropped at t = 0: one fall and three ever smaller parabolas.
float BounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float peak) {
        const float x = t * kSpan - centre;
        return x * x + peak;
    };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
        case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / kFormCount);
    const auto form = static_cast<Form>(index % kFormCount);
    if (form == Form::In) return EaseIn(family, t, overshoot);
    if (form == Form::Out) return 1 - EaseIn(family, 1 - t, overshoot);

    const float swing = overshoot * kInOutOvershootGain;
    return t < 0.5f ? EaseIn(family, 2 * t, swing) / 2 : 1 - EaseIn(family, 2 - 2 * t, swing) / 2;
}

}  // namespace engine
