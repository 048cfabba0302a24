// Finds, after each fixed step, which triggers overlap what, and tells the TriggerListeners what changed.
#include "base/global.h"
#include "base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

using Notice = void (TriggerListener::*)(Collider&);

struct Listener {
    Ref<Component> component;
    TriggerListener* calls;
};

// One collider for as long as it stays switched on.
struct Side {
    Ref<Collider> collider;
    std::uint64_t serial;
    std::vector<Listener> listeners;

    bool IsPresent() const { return collider && collider->IsActiveAndEnabled() && collider->Serial() == serial; }
};

struct Contact {
    Side first;  // the lower serial
    Side second;

    std::pair<std::uint64_t, std::uint64_t> Key() const { return {first.serial, second.serial}; }
};

struct Contacts {
    std::vector<Contact> current;  // by key
};

struct Placed {
    Collider* collider;
    Shape shape;
    Rect bounds;
};

bool MayTouch(const Collider& a, const Collider& b) {
    return (a.isTrigger || b.isTrigger) && a.GetNode() != b.GetNode() && a.touches.Has(b.GetNode()->Layer()) &&
           b.touches.Has(a.GetNode()->Layer());
}

// Sweeps from left to right, so that each collider is compared only with those that share some x with it.
std::vector<Contact> FindContacts() {
    std::vector<Placed> placed;
    placed.reserve(ActiveColliders().size());
    for (Collider* collider : ActiveColliders()) {
        const Shape shape = collider->WorldShape();
        if (!std::isnan(shape.Bounds().min.x)) placed.push_back({collider, shape, shape.Bounds()});
    }
    std::sort(placed.begin(), placed.end(),
              [](const Placed& a, const Placed& b) { return a.bounds.min.x < b.bounds.min.x; });

    std::vector<Contact> contacts;
    for (auto a = placed.begin(); a != placed.end(); ++a) {
        for (auto b = a + 1; b != placed.end() && b->bounds.min.x < a->bounds.max.x; ++b) {
            // Units in neighbouring lanes may share an edge, so touching is not enough.
            if (!MayTouch(*a->collider, *b->collider) || a->shape.GapTo(b->shape) >= 0) continue;
            Contact contact{{a->collider, a->collider->Serial()}, {b->collider, b->collider->Serial()}};
            if (contact.first.serial > contact.second.serial) std::swap(contact.first, contact.second);
            contacts.push_back(std::move(contact));
        }
    }
    std::sort(contacts.begin(), contacts.end(), [](const Contact& a, const Contact& b) { return a.Key() < b.Key(); });
    return contacts;
}

void AddListenersOn(const Node& node, std::vector<Listener>& listeners) {
    for (Component* component : node.Components()) {
        if (auto* calls = dynamic_cast<TriggerListener*>(component)) listeners.push_back({component, calls});
    }
}

// Looked up once a contact, since most last for many steps. The colliders of one body do not hear of each other.
void FindListeners(Contact& contact) {
    const auto bodyOf = [](const Side& side) { return side.collider->GetNode()->GetInParents<Body>(); };
    if (!contact.first.IsPresent() || !contact.second.IsPresent()) return;
    if (bodyOf(contact.first) && bodyOf(contact.first) == bodyOf(contact.second)) return;

    for (Side* side : {&contact.first, &contact.second}) {
        const Node* node = side->collider->GetNode();
        AddListenersOn(*node, side->listeners);
        const Body* body = bodyOf(*side);
        if (body && body->GetNode() != node) AddListenersOn(*body->GetNode(), side->listeners);
    }
}

// A listener may switch off either collider. Nobody hears more of the contact then: a spent shot hits no second pest.
void Tell(const Side& side, const Side& other, Notice notice) {
    for (const Listener& listener : side.listeners) {
        if (!side.IsPresent() || !other.IsPresent()) return;
        if (!listener.component || !listener.component->IsActiveAndEnabled()) continue;
        base::Guarded("trigger contact", [&] { (listener.calls->*notice)(*other.collider); });
    }
}

void Tell(const Contact& contact, Notice notice) {
    Tell(contact.first, contact.second, notice);
    Tell(contact.second, contact.first, notice);
}

void StepContacts() {
    std::vector<Contact>& current = base::Global<Contacts>().current;
    std::vector<Contact> previous = std::exchange(current, FindContacts());

    auto old = previous.begin();
    for (Contact& contact : current) {
        for (; old != previous.end() && old->Key() < contact.Key(); ++old) Tell(*old, &TriggerListener::OnTriggerExit);

        if (old != previous.end() && old->Key() == contact.Key()) {
            contact = std::move(*old++);
            Tell(contact, &TriggerListener::OnTriggerStay);
        } else {
            FindListeners(contact);
            Tell(contact, &TriggerListener::OnTriggerEnter);
        }
    }
    for (; old != previous.end(); ++old) Tell(*old, &TriggerListener::OnTriggerExit);
}

const FrameSystem kContactSystem(Phase::Physics, &StepContacts);

}  // namespace
}  // namespace engine
