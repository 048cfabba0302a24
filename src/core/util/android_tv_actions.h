// What a TV remote or a gamepad means. Each group of actions is silent until it is enabled.
#pragma once

#include "engine/input/input.h"

namespace game {

struct AndroidTvActions {
    struct UIActions {
        bool enabled = false;

        bool Back() const {
            using enum engine::Key;
            using engine::Input::KeyPressed;
            return enabled && (KeyPressed(PadBack) || KeyPressed(PadEast) || KeyPressed(PadLeftShoulder));
        }
    };

    struct GameplayActions {
        bool enabled = false;

        // The pad gives both axes, the sticks only left and right.
        base::Vec2 Move() const {
            using namespace engine;
            if (!enabled) return {};
            const base::Vec2 pad(Input::KeyHeld(Key::PadRight) - Input::KeyHeld(Key::PadLeft),
                                 Input::KeyHeld(Key::PadUp) - Input::KeyHeld(Key::PadDown));
            const float sticks = Input::StickPosition(Stick::Left).x + Input::StickPosition(Stick::Right).x;
            return base::Normalized(pad != base::Vec2{} ? pad : base::Vec2(sticks, 0));
        }
    };

    UIActions UI;
    GameplayActions Gameplay;

    void Enable() { UI.enabled = Gameplay.enabled = true; }
    void Disable() { UI.enabled = Gameplay.enabled = false; }
};

}  // namespace game
