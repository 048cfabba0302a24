// State that lasts for one run of the game. It stands in for mutable statics, so that everything can be torn
// down and started again inside one process:
//
//     struct State { int count = 0; };
//     ++base::Global<State>().count;
#pragma once

namespace base {

namespace detail {
void OnResetGlobals(void (*destroy)());
}

// The run's one T, made at first use.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::OnResetGlobals([] {
            T* old = instance;
            instance = nullptr;
            delete old;
        });
    }
    return *instance;
}

// Destroys every global, the youngest first.
void ResetGlobals();

}  // namespace base
