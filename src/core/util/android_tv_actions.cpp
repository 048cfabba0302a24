/*
 * Turns held keys and stick positions into the values and phases of two actions, by way of one
 * table of bindings. An enabled action polls itself through a delayed call that renews itself, and
 * raises onPhase only when the value differs from the last one announced. ReadValue and
 * WasPressedThisFrame ask the input directly; both pass through Hears, so a disabled action reads
 * zero and reports no press.
 */
#include "core/util/android_tv_actions.h"

#include <algorithm>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/time/timer.h"

namespace game {
namespace {

namespace Input = engine::Input;
using engine::Key;

// The "Back" entries keep the default direction {1, 0}, so that action reads 1 along x while one
// of them is held.
const InputBinding kBindings[] = {
    {"Back", AndroidTvActions::GamepadScheme, Key::PadBack},
    {"Back", AndroidTvActions::GamepadScheme, Key::PadEast},
    {"Back", AndroidTvActions::GamepadScheme, Key::PadLeftShoulder},
    {.action = "Move", .key = Key::PadLeft, .direction = {-1, 0}},
    {.action = "Move", .key = Key::PadRight, .direction = {1, 0}},
    {.action = "Move", .key = Key::PadUp, .direction = {0, 1}},
    {.action = "Move", .key = Key::PadDown, .direction = {0, -1}},
    {.action = "Move", .stick = engine::Stick::Left},
    {.action = "Move", .stick = engine::Stick::Right},
};

}  // namespace

bool InputAction::Hears(const InputBinding& binding) const {
    return _enabled && binding.action == _name && (bindingMask.empty() || binding.group == bindingMask);
}

// The buttons win over the sticks.
Vec2 InputAction::ReadValue() const {
    Vec2 buttons{};
    Vec2 sticks{};
    for (const InputBinding& binding : kBindings) {
        if (!Hears(binding)) continue;
        if (binding.key && Input::KeyHeld(*binding.key)) buttons += binding.direction;
        // Only x is taken, so a stick gives no up or down. Normalizing below then makes a reading
        // of 0.2 count as a full 1.
        if (binding.stick) sticks.x += Input::StickPosition(*binding.stick).x;
    }
    // Left and up together sum to {-1, 1}, which becomes about {-0.71, 0.71}. Left and right
    // cancel out, and then the sticks decide.
    return base::Normalized(buttons != Vec2{} ? buttons : sticks);
}

bool InputAction::WasPressedThisFrame() const {
    return std::ranges::any_of(kBindings, [this](const InputBinding& binding) {
        return Hears(binding) && binding.key && Input::KeyPressed(*binding.key);
    });
}

void InputAction::Enable() {
    // The exchange gives the old state, so enabling twice does not start the polling again.
    if (!std::exchange(_enabled, true)) Watch();
}

void InputAction::Disable() {
    _enabled = false;
    _watch.Stop();
    // Receivers get Canceled if a value was being held; after a value of zero this raises nothing.
    Announce({});
}

void InputAction::Watch() {
    _watch = engine::DelayedCall(this, 0, [this] {
        Watch();  // first, so that a receiver can disable the action
        Announce(ReadValue());
    });
}

void InputAction::Announce(Vec2 value) {
    using enum InputContext::Phase;
    // Stored before the receivers are called, so that a nested call compares with the new value.
    // Going from zero to {1, 0} raises Started and Performed, a change to {0, 1} only Performed,
    // and the return to zero Canceled.
    const Vec2 before = std::exchange(_announced, value);
    if (value == before) return;
    if (before == Vec2{}) onPhase.Raise({Started, value});
    onPhase.Raise({value == Vec2{} ? Canceled : Performed, value});
}

void AndroidTvActions::Enable() {
    for (InputAction* action : Actions()) action->Enable();
}

void AndroidTvActions::Disable() {
    for (InputAction* action : Actions()) action->Disable();
}

void AndroidTvActions::SetBindingMask(std::string_view group) {
    for (InputAction* action : Actions()) action->bindingMask = group;
}

bool AndroidTvActions::Contains(const InputAction& action) {
    // Compares addresses, so an action of the same name in another AndroidTvActions does not
    // count.
    return std::ranges::count(Actions(), &action) > 0;
}

InputAction* AndroidTvActions::FindAction(std::string_view name, bool throwIfNotFound) {
    for (InputAction* action : Actions()) {
        if (action->Name() == name) return action;
    }
    if (throwIfNotFound) throw std::out_of_range("no input action is called '" + std::string(name) + "'");
    return nullptr;
}

std::span<const InputBinding> AndroidTvActions::Bindings() {
    return kBindings;
}

const InputBinding* AndroidTvActions::FindBinding(Key key) {
    // Stick bindings have no key and so never match.
    const auto found = std::ranges::find(kBindings, std::optional(key), &InputBinding::key);
    return found == std::end(kBindings) ? nullptr : found;
}

}  // namespace game
