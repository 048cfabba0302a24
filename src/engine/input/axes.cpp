/*
 * Answers questions about named axes and buttons from the state that Input holds for this frame.
 * Each name is looked up in a constant table of keys, and nothing is stored here, so an answer
 * changes only when Input's does.
 */
#include "engine/input/axes.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/input/input.h"

namespace engine {
namespace {

struct Axis {
    std::string_view name;
    std::array<Key, 3> negative;
    std::array<Key, 3> positive;
    // Picks the part of the left stick that adds to the keys: x if true, y if false.
    bool horizontal;
};

constexpr std::array kAxes{
    Axis{"Horizontal", {Key::Left, Key::A, Key::PadLeft}, {Key::Right, Key::D, Key::PadRight}, true},
    Axis{"Vertical", {Key::Down, Key::S, Key::PadDown}, {Key::Up, Key::W, Key::PadUp}, false},
};

struct Button {
    std::string_view name;
    std::array<Key, 2> keys;
};

// A row holds exactly two keys, so a button with one key repeats it, and one with more, such as
// Submit, takes several rows of the same name.
constexpr std::array kButtons{
    Button{"Submit", {Key::Enter, Key::Space}},
    Button{"Submit", {Key::PadSouth, Key::PadSouth}},
    Button{"Cancel", {Key::Escape, Key::PadEast}},
    Button{"joystick button 0", {Key::PadSouth, Key::PadSouth}},
    Button{"joystick button 1", {Key::PadEast, Key::PadEast}},
    Button{"joystick button 2", {Key::PadWest, Key::PadWest}},
    Button{"joystick button 3", {Key::PadNorth, Key::PadNorth}},
    Button{"joystick button 4", {Key::PadLeftShoulder, Key::PadLeftShoulder}},
    Button{"joystick button 5", {Key::PadRightShoulder, Key::PadRightShoulder}},
    Button{"joystick button 6", {Key::PadBack, Key::PadBack}},
    Button{"joystick button 7", {Key::PadStart, Key::PadStart}},
    Button{"joystick button 14", {Key::Select, Key::Select}},
};

bool AnyHeld(std::span<const Key> keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::KeyHeld(key); });
}

// Looks through all rows of the name, not just the first, and passes if the test holds for any key
// in them.
template <class Test>
bool AnyButton(std::string_view name, Test test) {
    return std::ranges::any_of(
        kButtons, [&](const Button& button) { return button.name == name && std::ranges::any_of(button.keys, test); });
}

}  // namespace

float GetAxis(std::string_view name) {
    const auto axis = std::ranges::find(kAxes, name, &Axis::name);
    if (axis == kAxes.end()) return 0;
    const float keys = (AnyHeld(axis->positive) ? 1.0f : 0.0f) - (AnyHeld(axis->negative) ? 1.0f : 0.0f);
    const Vec2 stick = Input::StickPosition(Stick::Left);
    // Opposite keys cancel out. A right key with the stick at 0.3 makes 1.3, cut to 1; a left key
    // with the same stick makes -0.7.
    return std::clamp(keys + (axis->horizontal ? stick.x : stick.y), -1.0f, 1.0f);
}

bool GetButtonDown(std::string_view name) {
    return AnyButton(name, [](Key key) { return Input::KeyPressed(key); });
}

bool GetButton(std::string_view name) {
    return AnyButton(name, [](Key key) { return Input::KeyHeld(key); });
}

}  // namespace engine
