// The keys and gamepad buttons that the game can ask about. Escape is the device's back button, Select the centre key
// of a TV remote.
#pragma once

#include "base/named_enum.h"

namespace engine {

// clang-format off
NAMED_ENUM(Key,
    Escape, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down, Shift, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadBack, PadStart,
    PadLeft, PadRight, PadUp, PadDown, Select);
// clang-format on

enum class Stick { Left, Right };

}  // namespace engine
