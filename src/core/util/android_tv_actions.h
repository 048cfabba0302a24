// What a TV remote or a gamepad means: "Back" in the menus and "Move" in play. A map is silent until it is enabled;
// then its action can be asked every frame, and tells its receivers of every change.
//
//     _actions.UI.Enable();
//     if (_actions.UI.Back().WasPressedThisFrame()) GoBack();
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/time/routine.h"
#include "engine/types.h"

namespace game {

// One control of an action: a button that pushes the value one way, or the left and right of a stick.
struct InputBinding {
    std::string_view action;
    std::string_view group;  // the control scheme that it belongs to; empty for all
    std::optional<engine::Key> key;
    Vec2 direction{1, 0};
    std::optional<engine::Stick> stick;
};

struct InputContext {
    enum class Phase { Started, Performed, Canceled };

    Phase phase{};
    Vec2 value{};  // of length 1, or zero; a button pushes along x
};

class InputAction : public base::Tracked {
public:
    explicit InputAction(std::string_view name) : _name(name) {}

    Event<const InputContext&> onPhase;
    std::string_view bindingMask;  // when set, bindings of other groups are deaf

    std::string_view Name() const { return _name; }
    bool IsEnabled() const { return _enabled; }
    void Enable();
    void Disable();  // cancels what is held

    Vec2 ReadValue() const;
    bool WasPressedThisFrame() const;

private:
    bool Hears(const InputBinding& binding) const;
    void Watch();
    void Announce(Vec2 value);

    std::string_view _name;
    bool _enabled = false;
    Vec2 _announced{};
    engine::Job _watch;
};

class IUIActions {
public:
    virtual ~IUIActions() = default;
    virtual void OnBack(const InputContext& context) = 0;
};

class IGameplayActions {
public:
    virtual ~IGameplayActions() = default;
    virtual void OnMove(const InputContext& context) = 0;
};

// A map of one action, whose receivers (components, or anything else that is Tracked) are called for as long as they
// live.
template <class Receiver, void (Receiver::*Handler)(const InputContext&)>
class InputActionMap {
public:
    explicit InputActionMap(std::string_view action) : _action(action) {}

    InputAction& Get() { return _action; }
    bool IsEnabled() const { return _action.IsEnabled(); }
    void Enable() { _action.Enable(); }
    void Disable() { _action.Disable(); }

    // Adding a receiver twice, or none, changes nothing.
    void AddCallbacks(Receiver* receiver) {
        if (!receiver) return;
        RemoveCallbacks(receiver);
        _action.onPhase.Subscribe(OwnerOf(receiver),
                                  [receiver](const InputContext& context) { (receiver->*Handler)(context); });
    }
    void RemoveCallbacks(Receiver* receiver) { _action.onPhase.Unsubscribe(OwnerOf(receiver)); }
    void SetCallbacks(Receiver* receiver) {
        _action.onPhase.Clear();
        AddCallbacks(receiver);
    }

private:
    static Owner OwnerOf(Receiver* receiver) { return dynamic_cast<base::Tracked*>(receiver); }

    InputAction _action;
};

class AndroidTvActions {
public:
    static constexpr std::string_view GamepadScheme = "Gamepad";

    struct UIActions : InputActionMap<IUIActions, &IUIActions::OnBack> {
        UIActions() : InputActionMap("Back") {}
        InputAction& Back() { return Get(); }
    };
    // The pad gives both axes, the sticks only left and right.
    struct GameplayActions : InputActionMap<IGameplayActions, &IGameplayActions::OnMove> {
        GameplayActions() : InputActionMap("Move") {}
        InputAction& Move() { return Get(); }
    };

    UIActions UI;
    GameplayActions Gameplay;

    void Enable();
    void Disable();
    void SetBindingMask(std::string_view group);

    std::array<InputAction*, 2> Actions() { return {&UI.Back(), &Gameplay.Move()}; }
    bool Contains(const InputAction& action);
    InputAction* FindAction(std::string_view name, bool throwIfNotFound = false);
    static std::span<const InputBinding> Bindings();
    static const InputBinding* FindBinding(engine::Key key);  // null for a key that means nothing
};

}  // namespace game
