// The machine that drives a mini-game's run (and a game's mission machine): one state object per value of the
// game's enumeration, at most one change a frame, each change published on the message bus as "OnGameStateChange"
// with the state's value. A state asks for its successor by writing its own `forceNextState`; the change happens at
// the machine's next Tick, which then runs the current state's OnUpdate in the same frame.
//
//     enum class CpState { None, Prepare, Running, ... };
//     struct Running : GameState<CpState> { ... };
//     GameStateMachine<CpState> machine;
//     machine.Add<Prepare>(CpState::Prepare); machine.Add<Running>(CpState::Running); machine.Start(CpState::Prepare);
//     // every frame: machine.Tick();
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/signals.h"

namespace game::minigame {

inline constexpr char kOnGameStateChange[] = "OnGameStateChange";

template <class State>
class GameStateMachine;

template <class State>
class GameState {
public:
    virtual ~GameState() = default;

    State Current{};  // its own value
    State forceNextState = State::None;
    GameStateMachine<State>* controller = nullptr;

    virtual void OnEnter() { engine::SendMessage(kOnGameStateChange, Current); }
    virtual void OnExit() { forceNextState = State::None; }
    virtual void OnUpdate() {}
    virtual State CheckTransition() { return forceNextState != State::None ? forceNextState : Current; }
    virtual void HandleResume() { ForceNextState(State::Running); }
    virtual void HandlePause() {}

    void ForceNextState(State next) { forceNextState = next; }
    void OnBackToHome() { forceNextState = State::Running; }
};

template <class State>
class GameStateMachine {
public:
    template <class T, class... Args>
    T& Add(State value, Args&&... args) {
        auto state = std::make_unique<T>(std::forward<Args>(args)...);
        state->Current = value;
        state->controller = this;
        T& added = *state;
        _states[value] = std::move(state);
        return added;
    }

    // Enters the first state without leaving any.
    void Start(State first) {
        _current = &At(first);
        _current->OnEnter();
    }

    // Once a frame.
    void Tick() {
        if (!_current) return;
        const State next = _current->CheckTransition();
        if (next != _current->Current) {
            GameState<State>& target = At(next);
            _current->OnExit();
            _previous = _current;
            _current = &target;
            _current->OnEnter();
        }
        _current->OnUpdate();
    }

    // Leaves the current state and enters `target` at once, without waiting for the next Tick (a revive).
    void SwitchNow(State target) {
        GameState<State>& next = At(target);
        if (_current) _current->OnExit();
        _previous = _current;
        _current = &next;
        _current->OnEnter();
    }

    // A request from a state that has already been left is dropped.
    void RequestState(const GameState<State>& from, State target) {
        if (&from == _current) _current->forceNextState = target;
    }
    void OnPause() {
        if (_current) _current->HandlePause();
    }
    void OnResume() {
        if (_current) _current->HandleResume();
    }
    void OnBackToHome() {
        if (_current) _current->OnBackToHome();
    }

    GameState<State>* CurrentState() const { return _current; }
    GameState<State>* PrevState() const { return _previous; }
    State CurrentValue() const { return _current ? _current->Current : State::None; }
    template <class T>
    T* Find(State value) const {
        const auto found = _states.find(value);
        return found == _states.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

private:
    GameState<State>& At(State value) {
        const auto found = _states.find(value);
        if (found == _states.end()) {
            throw std::logic_error("no game state " + std::to_string(static_cast<int>(value)) + " was registered");
        }
        return *found->second;
    }

    std::map<State, std::unique_ptr<GameState<State>>> _states;
    GameState<State>* _current = nullptr;
    GameState<State>* _previous = nullptr;
};

}  // namespace game::minigame
