// The ways in which a manager, a component of which there is only one, is reached from anywhere.
//
//     class BrekPopupManager : public Singleton<BrekPopupManager> {};      // one a scene, found or made on first use
//     class BrekDataManager : public RunLongManager<BrekDataManager> {};   // the first one lives for the whole run
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "base/global.h"
#include "engine/scene/scenes.h"

namespace game {

namespace detail {

template <class T>
struct InstanceSlot {
    Ref<T> instance;
};

template <class T>
Ref<T>& InstanceOf() {
    return base::Global<InstanceSlot<T>>().instance;
}

std::string ClassName(const std::type_info& type);
void AppendToName(Node& node, std::string_view suffix);

}  // namespace detail

// Lives in its scene: after a scene change the next use finds the new scene's.
template <class T>
class Singleton : public engine::Component {
public:
    // Never null.
    static T* Instance() {
        Ref<T>& instance = detail::InstanceOf<T>();
        if (instance) return instance.Get();
        T* found = engine::FindComponent<T>();
        if (!found) found = Node::Create(detail::ClassName(typeid(T)))->Add<T>();
        // Its OnCreate may have asked for the instance already.
        if (instance.Get() != found) detail::AppendToName(*found->GetNode(), " (Singleton)");
        instance = found;
        return found;
    }

    // The same without making one, for questions and for teardown. Null when the scene has none.
    static T* Existing() { return detail::InstanceOf<T>() || engine::FindComponent<T>() ? Instance() : nullptr; }
};

// Registers itself when it is created. A scene that is loaded again brings a second one, which goes at once.
template <class T>
class RunLongManager : public engine::Component {
public:
    // Null until one has been created.
    static T* Instance() { return detail::InstanceOf<T>().Get(); }

    void OnCreate() override { Register(); }

protected:
    enum class Duplicate { DestroyNode, DestroyComponent };

    // For an Instance() that is never null: where no scene has brought one, this makes it.
    static T* InstanceOrNew() {
        if (T* instance = Instance()) return instance;
        // One that its scene has built but not yet created registers itself in a moment.
        if (T* coming = engine::FindComponent<T>()) return coming;
        return Node::Create(detail::ClassName(typeid(T)))->Add<T>();
    }

    // Call it first in an OnCreate of your own, and do no more when it answers false.
    bool Register(Duplicate duplicate = Duplicate::DestroyNode) {
        if (!RegisterInScene(duplicate)) return false;
        GetNode()->KeepAcrossScenes();
        return true;
    }

    // The same for one that lives only as long as its node does.
    bool RegisterInScene(Duplicate duplicate = Duplicate::DestroyNode) {
        Ref<T>& instance = detail::InstanceOf<T>();
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() == this) return true;
        SetEnabled(false);  // it must not start while it waits for the end of the frame
        if (duplicate == Duplicate::DestroyNode) {
            GetNode()->Destroy();
        } else {
            DestroyComponent();
        }
        return false;
    }
};

// A manager that is registered by a SingletonManagerOrder, and so can count on those listed before it.
class SingletonOrderBase : public engine::Component {
public:
    virtual void Init() = 0;
};

template <class T>
class SingletonOrder : public SingletonOrderBase {
public:
    static T* Instance() { return detail::InstanceOf<T>().Get(); }

    void Init() override { Register("(SingletonOrder)"); }

protected:
    bool Register(std::string_view nameSuffix) {
        if (Instance()) {
            GetNode()->Destroy();
            return false;
        }
        detail::InstanceOf<T>() = static_cast<T*>(this);
        detail::AppendToName(*GetNode(), nameSuffix);
        return true;
    }
};

template <class T>
class DontDestroySingletonOrder : public SingletonOrder<T> {
public:
    void Init() override {
        if (this->Register("(DontDestroySingletonOrder)")) this->GetNode()->KeepAcrossScenes();
    }
};

class SingletonManagerOrder : public engine::Component {
public:
    FIELDS(_singletons);

    void OnCreate() override;

private:
    std::vector<Ref<SingletonOrderBase>> _singletons;
};

}  // namespace game
