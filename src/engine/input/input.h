// What the player's hands are doing in this frame. It changes only as a frame begins, and a press lasts at least one
// frame however short it was. Positions are in screen space.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/finger.h"
#include "engine/input/key.h"

namespace engine::Input {

// ---- Fingers. One that lifts is still listed in that frame. ----
const std::vector<FingerPtr>& Touches();  // oldest first
int TouchCount();

// The oldest finger: these serve wherever "the mouse button or the first touch" is meant.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
Vec2 PointerPosition();  // with no finger down: where the mouse hovers, or the last finger lifted

// Raised first thing in a frame, before the widgets hear of the finger, wherever on the screen it is.
struct FingerEvents {
    Event<const FingerPtr&> onDown;
    Event<const FingerPtr&> onUpdate;  // in every frame that lists it
    Event<const FingerPtr&> onUp;      // also when it is cancelled
    Event<const FingerPtr&> onTap;     // after onUp, when it was brief and hardly moved
};
FingerEvents& Fingers();

// ---- Zooming ----
Vec2 Wheel();        // notches in this frame; y is positive away from the player
float PinchScale();  // how much two fingers or the wheel spread in this frame; 1 for not at all
Vec2 PinchCenter();

// ---- Keys and gamepad ----
bool KeyPressed(Key key);  // in this frame
bool KeyHeld(Key key);
bool KeyReleased(Key key);
bool IsGamepadConnected();
const std::vector<std::string>& JoystickNames();  // of the gamepads connected, in the order the device lists them
Vec2 StickPosition(Stick stick);                  // each axis from -1 to 1, y up; 0 inside the dead zone

// ---- Typing ----
struct Keystroke {
    std::string text;        // typed or committed by the input method; empty for a key
    std::optional<Key> key;  // repeats while it is held
    bool shift = false;
    bool control = false;
};
const std::vector<Keystroke>& Keystrokes();  // of this frame, in order
const std::string& Composition();            // what the input method has not committed yet

// Text arrives only between these two. The input method shows its window beside the field.
void StartTextInput(Rect fieldOnScreen);
void StopTextInput();
std::optional<Rect> TextInputField();

// The system's when there is a window, else the run's own.
std::string Clipboard();
void SetClipboard(std::string_view text);

}  // namespace engine::Input
