/*
 * Keeps a list of handlers for each event type in one global bus and calls them synchronously on
 * publishing. Handlers are tied to an owner: once it dies they are no longer called, and their
 * entries go at the next subscription to that type.
 */
#include "core/tutorials/tutorial_event_bus.h"

#include <map>
#include <vector>

#include "base/global.h"
#include "base/log.h"

namespace game {
namespace {

struct Subscription {
    base::SubscriptionId id;
    base::Owner owner;
    TutorialEventBus::Handler handler;
};

struct Bus {
    std::map<TutorialEventType, std::vector<Subscription>> events;
    // Clear leaves this counter alone, so an old id cannot match a newer subscription. Ids start
    // at 1, which keeps 0 for a refused handler.
    base::SubscriptionId lastId = 0;
};

}  // namespace

base::SubscriptionId TutorialEventBus::Subscribe(TutorialEventType type, base::Owner owner, Handler handler) {
    if (!handler) return 0;
    Bus& bus = base::Global<Bus>();
    std::erase_if(bus.events[type], [](const Subscription& s) { return !s.owner.IsAlive(); });
    bus.events[type].push_back({++bus.lastId, owner, std::move(handler)});
    return bus.lastId;
}

void TutorialEventBus::Unsubscribe(TutorialEventType type, base::SubscriptionId subscription) {
    std::erase_if(base::Global<Bus>().events[type], [&](const Subscription& s) { return s.id == subscription; });
}

void TutorialEventBus::Publish(TutorialEventType type, const std::any& payload) {
    const std::vector<Subscription> listeners = base::Global<Bus>().events[type];  // a handler may change the list
    base::Guarded("TutorialEventBus/Publish", [&] {
        for (const Subscription& listener : listeners) {
            // Checked right before each call, since an earlier handler may have ended a later
            // one's owner.
            if (listener.owner.IsAlive()) listener.handler(payload);
        }
    });
}

void TutorialEventBus::Clear() {
    base::Global<Bus>().events.clear();
}

void TutorialDeploySignals::NotifyTowerReturned(std::optional<TowerTypeAnimationEspecial> kind) {
    if (kind) TutorialEventBus::Publish(TutorialEventType::TowerReturnedFromDeploy, *kind);
}

}  // namespace game
