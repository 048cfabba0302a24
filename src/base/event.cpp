/*
 * Keeps an event's handlers and calls them. Adding and removing build a new list and swap it in,
 * so a raise can walk its own undisturbed; the handlers themselves are shared between lists, so
 * clearing `subscribed` also reaches a raise already under way.
 */
#include "base/event.h"

#include <algorithm>

#include "base/log.h"

namespace base {

template <class Predicate>
void EventBase::RemoveIf(Predicate shouldGo) {
    if (!_handlers) return;
    auto kept = std::make_shared<Handlers>();
    for (const auto& handler : *_handlers) {
        if (shouldGo(*handler)) handler->subscribed = false;
        // Handlers whose owner has died are dropped here too, whoever the removal was for.
        if (handler->IsLive()) kept->push_back(handler);
    }
    _handlers = std::move(kept);
}

void EventBase::Unsubscribe(Owner owner) {
    RemoveIf([&](const Handler& handler) { return handler.owner == owner; });
}

void EventBase::UnsubscribeId(SubscriptionId id) {
    RemoveIf([&](const Handler& handler) { return handler.id == id; });
}

void EventBase::Clear() {
    RemoveIf([](const Handler&) { return true; });
}

bool EventBase::HasSubscribers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const auto& handler) { return handler->IsLive(); });
}

// Takes ownership of the handler. Ids start at 1, which leaves 0 for none.
SubscriptionId EventBase::Add(Handler* adopted) {
    auto grown = _handlers ? std::make_shared<Handlers>(*_handlers) : std::make_shared<Handlers>();
    std::erase_if(*grown, [](const auto& handler) { return !handler->IsLive(); });
    grown->emplace_back(adopted);
    _handlers = std::move(grown);
    return adopted->id = ++_lastId;
}

void EventBase::CallAll(void (*call)(Handler&, void*), void* context) const {
    // This copy keeps the list alive even if a handler destroys the event, so the loop must not
    // touch members.
    const auto handlers = _handlers;
    if (!handlers) return;
    for (const auto& handler : *handlers) {
        if (handler->IsLive()) Guarded(handler->place, [&] { call(*handler, context); });
    }
}

}  // namespace base
