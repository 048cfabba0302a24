// Three ways for a manager of the mini-games to be the one of its kind, for a type T that derives from one of them:
//
//     class Tally final : public minigame::MonoSingleton<Tally> { void Init() override { ... } };
//     Tally::Instance()->Count();
//
// ManualSingleton: the first one woken is the instance, a later one destroys its own node at once.
// MonoSingleton: asking for the instance finds one in the scene or makes one ("Temp Instance of Tally"); the first one
//     woken keeps itself across scenes when it is a top-level node (unless told otherwise), a later one destroys
//     itself.
// DestroyOnLoadSingleton: the last one woken is the instance; it goes with its scene.
// A destroyed instance counts as none, so the next scene's manager takes its place.
#pragma once

#include <string>

#include "base/global.h"
#include "base/log.h"
#include "core/singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace game::minigame {

namespace detail {

template <class T>
struct SingletonSlot {
    Ref<T> instance;
    bool initialised = false;  // Init has run on the instance
};

template <class T>
SingletonSlot<T>& Slot() {
    return base::Global<SingletonSlot<T>>();
}

// Becomes the instance; false, after saying so, when the component is not a T at all.
template <class T>
bool Adopt(engine::Component& self) {
    T* typed = dynamic_cast<T*>(&self);
    if (!typed) {
        base::LogError("Check Init again {}", self.TypeName());
        return false;
    }
    Slot<T>().instance = typed;
    Slot<T>().initialised = false;
    return true;
}

}  // namespace detail

template <class T>
class ManualSingleton : public engine::Component {
public:
    static T* Instance() { return detail::Slot<T>().instance.Get(); }

    void OnCreate() override {
        if (Instance() && Instance() != this) {
            SetEnabled(false);  // it must not start while it waits for the end of the frame
            GetNode()->Destroy();
            return;
        }
        detail::Adopt<T>(*this);
    }
    void OnDestroy() override {
        if (Instance() == this) detail::Slot<T>().instance = nullptr;
    }
};

template <class T>
class MonoSingleton : public engine::Component {
public:
    bool dontDestroyOnLoad = true;  // a top-level instance survives the loads of other scenes

    static T* Instance() {
        auto& slot = detail::Slot<T>();
        if (!slot.instance) {
            if (T* found = engine::FindComponent<T>()) {
                slot.instance = found;
            } else {
                T* made = Node::Create("Temp Instance of " + ShortName())->Add<T>();
                slot.instance = made;  // it adopted itself as it woke
                made->_temporary = true;
            }
        }
        InitOnce();
        return slot.instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(detail::Slot<T>().instance); }
    bool IsTemporaryInstance() const { return _temporary; }

    void OnCreate() override {
        auto& slot = detail::Slot<T>();
        if (slot.instance && slot.instance.Get() != this) {
            SetEnabled(false);
            GetNode()->Destroy();
            return;
        }
        if (!slot.instance && !detail::Adopt<T>(*this)) return;
        InitOnce();
        if (dontDestroyOnLoad && !GetNode()->Parent()) GetNode()->KeepAcrossScenes();
    }
    void OnDestroy() override {
        if (detail::Slot<T>().instance.Get() == this) detail::Slot<T>().instance = nullptr;
    }
    void OnApplicationQuit() override { detail::Slot<T>().instance = nullptr; }

protected:
    virtual void Init() {}

private:
    static std::string ShortName() {
        const std::string name = game::detail::ClassName(typeid(T));
        const auto colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
    static void InitOnce() {
        auto& slot = detail::Slot<T>();
        if (!slot.instance || slot.initialised) return;
        slot.initialised = true;
        static_cast<MonoSingleton&>(*slot.instance).Init();
    }

    bool _temporary = false;
};

template <class T>
class DestroyOnLoadSingleton : public engine::Component {
public:
    static T* Instance() { return detail::Slot<T>().instance.Get(); }

    void OnCreate() override {
        if (detail::Adopt<T>(*this)) Init();
    }
    void OnDestroy() override {
        if (Instance() == this) detail::Slot<T>().instance = nullptr;
        Destroy();
    }

protected:
    virtual void Init() {}
    virtual void Destroy() {}
};

}  // namespace game::minigame
