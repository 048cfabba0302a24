// Two ways for screens that do not know each other to talk: signals, addressed by category and name, and the message
// bus, addressed by name. Both are delivered at once, and a subscription ends with its owner.
//
//     SignalStream("Shop", "OpenShop").Subscribe(this, [this](const Signal& signal) { Open(signal.As<int>()); });
//     SendSignal("Shop", "OpenShop", 3);
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace engine {

struct Signal {
    std::any value;
    std::string text;

    template <class T>
    bool Holds() const {
        return std::any_cast<T>(&value) != nullptr;
    }

    // The fallback when it carries no T.
    template <class T>
    T As(T fallback = {}) const {
        const T* held = std::any_cast<T>(&value);
        return held ? *held : fallback;
    }
};

Event<const Signal&>& SignalStream(std::string_view category, std::string_view name);
void SendSignal(std::string_view category, std::string_view name, std::any value = {}, std::string text = {});

Event<const Signal&>& MessageStream(std::string_view name);
void SendMessage(std::string_view name, std::any value = {});

}  // namespace engine
