// The named axes and buttons that the mini-games read, over the keyboard and the gamepad:
//     "Horizontal" (Left/A and Right/D, the pad's left stick and its left and right), "Vertical" (Down/S, Up/W, ...),
//     "Submit" (Enter, Space, the pad's south button), "Cancel" (Escape, the pad's east button), and a pad's buttons
//     by number, "joystick button 0" to "joystick button 7" (south, east, west, north, shoulders, back, start) and
//     "joystick button 14", the centre key of a TV remote.
// An unknown name reads 0 or false.
#pragma once

#include <string_view>

namespace engine {

float GetAxis(std::string_view name);       // from -1 to 1
bool GetButtonDown(std::string_view name);  // pressed in this frame
bool GetButton(std::string_view name);      // held

}  // namespace engine
