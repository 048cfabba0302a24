// The state machine of one animated creature of a mini-game (a player, a beetle, a flower): its states are objects
// keyed by the game's agent-state enumeration, the agent's clip events and clip ends go to the current state, and a
// state asks for its successor through SetForceState. Derive the machine, find its agent, register the states in
// OnStart and call SetFirstState; the machine then changes at most once a frame, before the states' and its own
// OnUpdate. An agent with a rig (`anim`, an AgentAnimation) has its clip events and ends forwarded from its start.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "minigames/hub/framework/agent_animation.h"

namespace game::minigame {

template <class Agent, class StateType>
class BaseState {
public:
    virtual ~BaseState() = default;

    StateType type{};
    Agent* agent = nullptr;

    StateType ForceState() const { return _forceState; }
    void SetForceState(StateType state) {
        if (state != StateType::None && state != _forceState) _forceState = state;
    }

    virtual void OnEnter() = 0;
    virtual void OnUpdate() {}
    virtual void OnExit() { _forceState = StateType::None; }
    virtual StateType CheckTransition() { return _forceState != StateType::None ? _forceState : type; }
    virtual void OnAnimationEvent(const std::string& /*name*/) {}
    virtual void OnAnimationComplete() {}
    virtual void HandleOnHealthChanged(float /*current*/, float /*max*/) {}

private:
    StateType _forceState = StateType::None;
};

template <class Agent, class StateType>
class BaseFSM : public engine::Component {
public:
    using State = BaseState<Agent, StateType>;

    Agent* agent = nullptr;
    std::string debugState;  // for a look in the tree

    void Start() override {
        OnStart();
        ForwardAnimations();
    }
    void Update() override {
        if (!_current) return;
        State* next = At(_current->CheckTransition());
        if (next != _current) {
            _current->OnExit();
            _current = next;
            _current->OnEnter();
        }
        debugState = std::to_string(static_cast<int>(_current->type));
        _current->OnUpdate();
        OnUpdate();
    }
    void OnDestroy() override {
        Destroy();
        _current = nullptr;
        _states.clear();
    }

    // What the agent's rig reports.
    void ForwardAnimationEvent(const std::string& name) {
        if (_current) _current->OnAnimationEvent(name);
    }
    void ForwardAnimationComplete() {
        if (_current) _current->OnAnimationComplete();
    }

    State* CurrentState() const { return _current; }
    bool HasStates() const { return !_states.empty(); }

    // Leaves the current state, then enters this one: a pooled creature back in play keeps nothing of its last life.
    void SwitchState(StateType type) {
        if (_current) _current->OnExit();
        _current = At(type);
        if (_current) _current->OnEnter();
    }

protected:
    virtual void OnStart() = 0;  // registers the states and picks the first
    virtual void OnUpdate() {}
    virtual void Destroy() {}

    template <class T, class... Args>
    T& AddState(StateType type, Args&&... args) {
        auto state = std::make_unique<T>(std::forward<Args>(args)...);
        state->type = type;
        state->agent = agent;
        T& added = *state;
        _states[type] = std::move(state);
        return added;
    }
    void SetFirstState(StateType type) {
        _current = At(type);
        if (_current) _current->OnEnter();
    }
    // Makes it current without entering it: it is entered when the creature comes back from the pool.
    void SetCurrentWithoutEntering(StateType type) { _current = At(type); }

private:
    void ForwardAnimations() {
        if constexpr (requires(Agent& a) { a.anim->OnAnimationComplete; }) {
            if (!agent || !agent->anim) return;
            agent->anim->OnAnimationEvent.Subscribe(this,
                                                    [this](const std::string& name) { ForwardAnimationEvent(name); });
            agent->anim->OnAnimationComplete.Subscribe(this, [this] { ForwardAnimationComplete(); });
        }
    }

    State* At(StateType type) {
        const auto found = _states.find(type);
        return found == _states.end() ? _current : found->second.get();
    }

    std::map<StateType, std::unique_ptr<State>> _states;
    State* _current = nullptr;
};

}  // namespace game::minigame
