// What can be tweened. tween.h says how a tween behaves and how to set it up.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace engine {

// ---- A node's pose ----
Tween TweenMove(Ref<Node> node, Vec2 to, float seconds);
Tween TweenMoveX(Ref<Node> node, float to, float seconds);
Tween TweenMoveY(Ref<Node> node, float to, float seconds);
Tween TweenLocalMove(Ref<Node> node, Vec2 to, float seconds);
Tween TweenLocalMoveX(Ref<Node> node, float to, float seconds);
Tween TweenLocalMoveY(Ref<Node> node, float to, float seconds);
Tween TweenAnchoredMove(Ref<Node> node, Vec2 to, float seconds);
Tween TweenAnchoredMoveX(Ref<Node> node, float to, float seconds);
Tween TweenAnchoredMoveY(Ref<Node> node, float to, float seconds);
Tween TweenScale(Ref<Node> node, Vec2 to, float seconds);
Tween TweenScale(Ref<Node> node, float to, float seconds);
Tween TweenScaleX(Ref<Node> node, float to, float seconds);
Tween TweenScaleY(Ref<Node> node, float to, float seconds);
Tween TweenSize(Ref<Node> node, Vec2 toSizeDelta, float seconds);
Tween TweenRotate(Ref<Node> node, float toDegrees, float seconds);  // the whole way: 0 to 720 turns twice
Tween TweenRotateShortest(Ref<Node> node, float toDegrees, float seconds);

// ---- Flights, in world space ----
// Arcs that rise `height` above the straight line. Linear unless given an ease.
Tween TweenJump(Ref<Node> node, Vec2 to, float height, int jumps, float seconds);
// A Catmull-Rom curve from where the node is through the points; the progress is a share of its length.
Tween TweenPath(Ref<Node> node, std::vector<Vec2> points, float seconds);

// ---- Wobbles, which end where they began. `vibrato` is swings a second. ----
// `elasticity`, from 0 to 1, is how far a punch swings back past its rest.
Tween PunchPosition(Ref<Node> node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Node> node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Node> node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);

struct Shake {
    int vibrato = 10;
    float randomness = 90;  // degrees by which a swing may stray from straight back
    bool fadeOut = true;
};
Tween ShakePosition(Ref<Node> node, Vec2 strength, float seconds, Shake shake = {});
Tween ShakeScale(Ref<Node> node, Vec2 strength, float seconds, Shake shake = {});
Tween ShakeRotation(Ref<Node> node, float degrees, float seconds, Shake shake = {});

// ---- Plain values, handed to a callback ----
Tween TweenFloat(Owner owner, float from, float to, float seconds, std::function<void(float)> show);
Tween TweenInt(Owner owner, int from, int to, float seconds, std::function<void(int)> show);  // rounds half to even
// Types the text out, one visible character at a time; markup tags take no time.
Tween TweenTyping(Owner owner, std::string text, float seconds, std::function<void(const std::string&)> show);

// Any float, Vec2 or Color of a node or component, given `get(target)` and `set(target, value)`.
template <class T, class Value, class Get, class Set>
Tween TweenProperty(Ref<T> target, Value to, float seconds, Get get, Set set) {
    return MakeTween(target, seconds, [=]() -> TweenStep {
        const Value from = std::invoke(get, *target);
        return [=](float progress) {
            std::invoke(set, *target, progress == 1 ? to : base::LerpUnclamped(from, to, progress));
        };
    });
}

// ---- A component's look. `target` is a pointer or a Ref; it, not its node, is what KillTweens takes. ----

// A public field: TweenField(bar, &Bar::fill, 1.0f, 0.5f).
template <class Target, class Value, class T>
Tween TweenField(const Target& target, Value T::* field, std::type_identity_t<Value> to, float seconds) {
    return TweenProperty(Ref(target), to, seconds, field, [field](T& object, Value value) { object.*field = value; });
}

// Anything with a `color`.
template <class Target>
Tween TweenColor(const Target& target, Color to, float seconds) {
    return TweenProperty(
        Ref(target), to, seconds, [](auto& object) { return object.color; },
        [](auto& object, Color color) { object.color = color; });
}

// Anything with an `alpha` (a canvas group) or a `color`.
template <class Target>
Tween TweenFade(const Target& target, float to, float seconds) {
    constexpr auto alphaOf = [](auto& object) -> float& {
        if constexpr (requires { object.alpha; }) {
            return object.alpha;
        } else {
            return object.color.a;
        }
    };
    return TweenProperty(Ref(target), to, seconds, alphaOf,
                         [=](auto& object, float alpha) { alphaOf(object) = alpha; });
}

// An image's `fillAmount`.
template <class Target>
Tween TweenFill(const Target& target, float to, float seconds) {
    return TweenProperty(
        Ref(target), to, seconds, [](auto& image) { return image.fillAmount; },
        [](auto& image, float amount) { image.fillAmount = amount; });
}

// Types into a label.
template <class Target>
Tween TweenText(const Target& target, std::string text, float seconds) {
    const Ref label(target);
    return TweenTyping(label, std::move(text), seconds, [label](const std::string& typed) { label->SetText(typed); });
}

}  // namespace engine
