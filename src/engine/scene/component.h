// A behaviour on a node. To be usable in templates, a component lists its FIELDS (when it has any) in its public
// section and registers itself in its source file:
//
//     class Nest : public engine::Component {
//     public:
//         FIELDS(_interval, _spawner);
//         void OnEnable() override { Run(Breed()); }
//     private:
//         float _interval = 0;
//         Ref<Spawner> _spawner;   // a template gives the name of the node that carries it
//     };
//     REGISTER_COMPONENT(Nest);    // nest.cpp, inside the namespace; needs "engine/scene/register.h"
#pragma once

#include <source_location>
#include <string>

#include "base/fields.h"
#include "engine/scene/node.h"
#include "engine/time/routine.h"

namespace engine {

class Component : public base::Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    template <class Visitor>
    void VisitFields(Visitor&) {}

    // ---- Callbacks. What one throws is reported, and the frame goes on. ----
    virtual void OnCreate() {}  // once, when its node is first active; a tree's creates all run before its enables
    virtual void OnEnable() {}
    virtual void Start() {}  // once, before its first update
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only after an OnCreate
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    Node* GetNode() const { return _node; }
    template <class T>
    T* Get() const {
        return _node->Get<T>();
    }
    std::string TypeName() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _node->IsActive(); }
    void DestroyComponent();  // only this component, at the end of the frame

    // ---- Routines and repeating calls stop when the node is deactivated, and do not start on an inactive one. ----
    Job Run(Routine routine, std::source_location place = std::source_location::current());
    Job Run(std::function<Routine()> body, std::source_location place = std::source_location::current());
    Job Repeat(float firstSeconds, float intervalSeconds, Action call, Clock clock = Clock::Game,
               std::source_location place = std::source_location::current());
    void StopRoutines();  // and the repeating calls

    // A delayed call; it ends only with the component, or with CancelCalls(this).
    Job After(float seconds, Action call, Clock clock = Clock::Real,
              std::source_location place = std::source_location::current());

private:
    friend class World;
    friend class Node;
    template <class T>
    friend Component* MakeComponent();

    // Which per-frame callbacks the type overrides; the others are never called.
    struct Callbacks {
        bool fixedUpdate = false;
        bool update = false;
        bool lateUpdate = false;
    };

    Owner ActiveSpell();

    Node* _node = nullptr;
    std::unique_ptr<base::Tracked> _activeSpell;  // owns the routines; dropped on deactivation
    Callbacks _callbacks;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;  // between OnEnable and OnDisable
    bool _started = false;
    bool _scheduled = false;  // in the world's per-frame lists
    bool _destroyed = false;
};

namespace detail {

// A callback that a type does not override is still Component's. One that cannot be named is private: an override.
using InheritedCallback = void (Component::*)();
template <class T>
concept InheritsFixedUpdate = std::same_as<decltype(&T::FixedUpdate), InheritedCallback>;
template <class T>
concept InheritsUpdate = std::same_as<decltype(&T::Update), InheritedCallback>;
template <class T>
concept InheritsLateUpdate = std::same_as<decltype(&T::LateUpdate), InheritedCallback>;

}  // namespace detail

template <class T>
Component* MakeComponent() {
    Component* component = new T();
    component->_callbacks = {.fixedUpdate = !detail::InheritsFixedUpdate<T>,
                             .update = !detail::InheritsUpdate<T>,
                             .lateUpdate = !detail::InheritsLateUpdate<T>};
    return component;
}

template <class T>
T* Node::Add() {
    return static_cast<T*>(Attach(MakeComponent<T>()));
}

template <class T>
T* Node::Get() const {
    for (Component* component : _components) {
        if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetInParents() const {
    for (const Node* node = this; node; node = node->_parent) {
        if (T* found = node->Get<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
    if (T* found = Get<T>()) return found;
    for (const Node* child : _children) {
        if (!includeInactive && !child->_activeSelf) continue;
        if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> all;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        for (Component* component : node._components) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        for (const Node* child : node._children) {
            if (includeInactive || child->_activeSelf) self(self, *child);
        }
    };
    collect(collect, *this);
    return all;
}

}  // namespace engine
