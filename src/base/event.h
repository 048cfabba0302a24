// A list of handlers, called synchronously in the order they subscribed:
//
//     button->onClick.Subscribe(this, &Menu::OnPlay);
//     data.onNectarChanged.Subscribe(this, [this](int nectar) { Show(nectar); });
//
// A subscription ends with its owner. While the event is raised, handlers may subscribe (they hear the next raise),
// unsubscribe, raise it again or destroy it. A handler that throws is reported and the others still run.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <vector>

#include "base/ref.h"

namespace base {

using Action = std::function<void()>;
using SubscriptionId = std::uint64_t;  // 0 is none

// The half of Event that does not depend on its arguments.
class EventBase {
public:
    void Unsubscribe(Owner owner);  // all of that owner's handlers
    void UnsubscribeId(SubscriptionId id);
    void Clear();
    bool HasSubscribers() const;

protected:
    struct Handler {
        Handler(Owner owner, std::source_location place) : owner(owner), place(place) {}
        virtual ~Handler() = default;
        bool IsLive() const { return subscribed && owner.IsAlive(); }

        Owner owner;
        std::source_location place;
        SubscriptionId id = 0;
        bool subscribed = true;
    };

    SubscriptionId Add(Handler* adopted);
    void CallAll(void (*call)(Handler&, void* context), void* context) const;

private:
    template <class Predicate>
    void RemoveIf(Predicate shouldGo);

    using Handlers = std::vector<std::shared_ptr<Handler>>;
    std::shared_ptr<const Handlers> _handlers;  // replaced on change, so that a raise keeps the list it began with
    SubscriptionId _lastId = 0;
};

template <class... Args>
class Event : public EventBase {
public:
    // The callback takes the event's arguments, or none.
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    SubscriptionId Subscribe(Owner owner, F callback, std::source_location place = std::source_location::current()) {
        return Add(new HandlerOf<F>(owner, place, std::move(callback)));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    SubscriptionId Subscribe(T* owner, Method method, std::source_location place = std::source_location::current()) {
        if constexpr (std::is_invocable_v<Method, T*, Args&...>) {
            return Subscribe(Owner(owner), [owner, method](Args&... args) { (owner->*method)(args...); }, place);
        } else {
            return Subscribe(Owner(owner), [owner, method] { (owner->*method)(); }, place);
        }
    }

    void Raise(Args... args) const {
        auto call = [&](Handler& handler) { static_cast<TypedHandler&>(handler).Call(args...); };
        CallAll([](Handler& handler, void* context) { (*static_cast<decltype(call)*>(context))(handler); }, &call);
    }

private:
    struct TypedHandler : Handler {
        using Handler::Handler;
        virtual void Call(Args&... args) = 0;
    };

    template <class F>
    struct HandlerOf final : TypedHandler {
        HandlerOf(Owner owner, std::source_location place, F callback)
            : TypedHandler(owner, place), callback(std::move(callback)) {}

        void Call([[maybe_unused]] Args&... args) override {
            if constexpr (std::is_invocable_v<F&, Args&...>) {
                callback(args...);
            } else {
                callback();
            }
        }

        F callback;
    };
};

}  // namespace base
