// Where Bumble's direction comes from each frame: the keys (A and D, the arrows, a pad), the screen's halves, or a TV
// remote. Each raises one direction a frame; the player uses the screen's and switches to the TV's on a TV.
#pragma once

#include <memory>

#include "core/util/android_tv_actions.h"
#include "engine/scene/component.h"

namespace game::stingfall {

class PlayerInput : public engine::Component {
public:
    Event<float> InputEvent;
    void OnDestroy() override { InputEvent.Clear(); }
};

// The "Horizontal" axis as it is.
class PlayerKeyboardInput final : public PlayerInput {
public:
    void Update() override;
};

// A touch on the left of the screen runs left, on the right runs right, in the middle band stands; with no touch the
// keys decide.
class PlayerScreenInput final : public PlayerInput {
public:
    static constexpr float HALF_LEFT = 0.45f, HALF_RIGHT = 0.55f;
    static float DirectionAt(float viewportX);
    void Update() override;
};

// The pad's left and right (its buttons, else its sticks) while a game controller is connected, else the keys and
// the remote's arrows.
class TvInput final : public PlayerInput {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::unique_ptr<AndroidTvActions> _tvActions;
};

}  // namespace game::stingfall
