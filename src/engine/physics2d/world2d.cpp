// The world, its contact queue and the fixed step that moves everything.
#include "engine/physics2d/world2d.h"

#include <box2d/box2d.h>

#include <memory>
#include <unordered_set>

#include "base/global.h"
#include "base/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision_matrix.h"
#include "engine/physics2d/rigid_body2d.h"
#include "engine/scene/frame.h"
#include "engine/time/clock.h"

namespace engine {
namespace physics2d {
namespace {

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// One collider for as long as it stays attached.
struct Side {
    Ref<Collider2D> collider;
    std::uint64_t serial = 0;

    explicit Side(Collider2D* of) : collider(of), serial(of->Serial()) {}
    // A collider switched off and on again between queuing and delivery has a new serial, so an
    // event for serial 7 is dropped once the collider has come back as 12.
    bool IsPresent() const {
        return collider && collider->IsActiveAndEnabled() && collider->IsSimulated() && collider->Serial() == serial;
    }
};

enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay };

struct Pending {
    Kind kind;
    Side a;
    Side b;
    Vec2 point{};
    Vec2 normal{};  // from a towards b
};

// Replaces Box2D's own category and mask test, so layers alone decide, for triggers too. Box2D
// asks when a pair forms or has been flagged, which is why a later change of the matrix goes
// through RefilterAll.
struct Filter final : b2ContactFilter {
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return Collisions2D().Collides(ColliderOf(a)->Layer(), ColliderOf(b)->Layer());
    }
};

struct Queue final : b2ContactListener {
    std::vector<Pending> pending;
    // Solid contacts that already have their Enter, so that Step does not add a Stay for them.
    std::unordered_set<const b2Contact*> begun;  // this step
    // Set while a body or fixture is being destroyed, when Box2D calls EndContact for what still
    // touches.
    bool quiet = false;

    static bool IsTrigger(const b2Contact& contact) {
        return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    }

    void BeginContact(b2Contact* contact) override {
        if (quiet) return;
        Pending event{Kind::CollisionEnter, Side(ColliderOf(contact->GetFixtureA())),
                      Side(ColliderOf(contact->GetFixtureB()))};
        if (IsTrigger(*contact)) {
            event.kind = Kind::TriggerEnter;
        } else {
            // Box2D has worked out the manifold by now; a trigger's contact has no points, so only
            // solid ones are located.
            Locate(*contact, event);
            begun.insert(contact);
        }
        pending.push_back(std::move(event));
    }

    void EndContact(b2Contact* contact) override {
        if (quiet || !IsTrigger(*contact)) return;
        begun.erase(contact);
        pending.push_back(
            {Kind::TriggerExit, Side(ColliderOf(contact->GetFixtureA())), Side(ColliderOf(contact->GetFixtureB()))});
    }

    static void Locate(b2Contact& contact, Pending& event) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        if (contact.GetManifold()->pointCount > 0) event.point = {manifold.points[0].x, manifold.points[0].y};
        event.normal = {manifold.normal.x, manifold.normal.y};
    }
};

struct State {
    Filter filter;
    Queue queue;
    // Declared after the filter and the queue it points to, so that it is destroyed before them.
    std::unique_ptr<b2World> world;
    // Neither owned nor all in the world yet: a body is listed from enabling on and gets its
    // handle in Flush.
    std::vector<RigidBody2D*> bodies;
    std::vector<Collider2D*> colliders;
    // Colliders waiting for Flush, unlike the contact events in queue.pending.
    std::vector<Collider2D*> pending;
    Vec2 gravity{0, -9.81f};
};

State& TheState() {
    return base::Global<State>();
}

void AddListenersOn(const Node& node, std::vector<std::pair<Ref<Component>, ContactListener2D*>>& listeners) {
    for (Component* component : node.Components()) {
        // A listener is no Component by its type, so the Ref beside it is what tells whether it
        // still exists.
        if (auto* calls = dynamic_cast<ContactListener2D*>(component)) listeners.emplace_back(component, calls);
    }
}

// The own side hears through the listeners on the collider's node, then those on its body's.
void Tell(const Pending& event, const Side& own, const Side& other, Vec2 normal) {
    if (!own.IsPresent() || !other.IsPresent()) return;
    std::vector<std::pair<Ref<Component>, ContactListener2D*>> listeners;
    AddListenersOn(*own.collider->GetNode(), listeners);
    // A body on the collider's own node is passed over, or its listeners would be called twice.
    if (const RigidBody2D* body = own.collider->AttachedBody(); body && body->GetNode() != own.collider->GetNode()) {
        AddListenersOn(*body->GetNode(), listeners);
    }
    const Collision2D collision{other.collider.Get(), own.collider.Get(), event.point, normal};
    for (const auto& [component, calls] : listeners) {
        // Asked again before each call, as the listener before may have switched off or destroyed
        // a side.
        if (!own.IsPresent() || !other.IsPresent()) return;
        if (!component || !component->IsActiveAndEnabled()) continue;
        base::Guarded("rigid-body contact", [&] {
            switch (event.kind) {
                case Kind::TriggerEnter: return calls->OnTriggerEnter2D(*other.collider);
                case Kind::TriggerExit: return calls->OnTriggerExit2D(*other.collider);
                case Kind::CollisionEnter: return calls->OnCollisionEnter2D(collision);
                case Kind::CollisionStay: return calls->OnCollisionStay2D(collision);
            }
        });
    }
}

void Deliver(std::vector<Pending> events) {
    for (const Pending& event : events) {
        Tell(event, event.a, event.b, event.normal);
        // The other side gets the flipped normal, {0, 1} becoming {0, -1}, and hears nothing if
        // the first side's listeners switched either collider off.
        Tell(event, event.b, event.a, -event.normal);
    }
}

void Step() {
    State& state = TheState();
    Flush();
    if (!state.world) return;
    for (RigidBody2D* body : std::vector(state.bodies)) body->BeforeStep();
    for (Collider2D* collider : std::vector(state.colliders)) collider->BeforeStep();

    state.queue.begun.clear();
    state.world->Step(kFixedStepSeconds, 8, 3);

    std::vector<Pending> events = std::exchange(state.queue.pending, {});
    // Contacts are read before any listener runs, since a listener may destroy bodies and the
    // contacts with them. One that touches during steps 10 to 12 gives an Enter in 10 and a Stay
    // in 11 and 12.
    for (b2Contact* contact = state.world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled() || Queue::IsTrigger(*contact)) continue;
        if (state.queue.begun.contains(contact)) continue;
        Pending stay{Kind::CollisionStay, Side(ColliderOf(contact->GetFixtureA())),
                     Side(ColliderOf(contact->GetFixtureB()))};
        Queue::Locate(*contact, stay);
        events.push_back(std::move(stay));
    }
    state.queue.begun.clear();

    // Nodes follow first, so that listeners find them where the step left them.
    for (RigidBody2D* body : std::vector(state.bodies)) body->AfterStep();
    Deliver(std::move(events));
}

const FrameSystem kRigidBodySystem(Phase::Physics, &Step, 1);

}  // namespace

void StepOnce() {
    Step();
}

b2World& World() {
    State& state = TheState();
    if (!state.world) {
        state.world = std::make_unique<b2World>(b2Vec2(state.gravity.x, state.gravity.y));
        state.world->SetContactFilter(&state.filter);
        state.world->SetContactListener(&state.queue);
        // Reads the matrix file now rather than from within the filter during a step.
        Collisions2D();
    }
    return *state.world;
}

bool HasWorld() {
    return TheState().world != nullptr;
}

bool IsStepping() {
    return HasWorld() && TheState().world->IsLocked();
}

void Add(RigidBody2D& body) {
    TheState().bodies.push_back(&body);
}

void Remove(RigidBody2D& body) {
    std::erase(TheState().bodies, &body);
}

void AddPending(Collider2D& collider) {
    TheState().pending.push_back(&collider);
}

void Add(Collider2D& collider) {
    TheState().colliders.push_back(&collider);
}

void Remove(Collider2D& collider) {
    std::erase(TheState().colliders, &collider);
    // A collider switched off before its first Flush is still waiting here, and Flush would
    // otherwise attach it.
    std::erase(TheState().pending, &collider);
}

void Flush() {
    State& state = TheState();
    // Bodies come first, so that they exist when the waiting colliders are attached.
    for (RigidBody2D* body : std::vector(state.bodies)) {
        if (!body->Handle()) body->Create();
    }
    for (Collider2D* collider : std::exchange(state.pending, {})) collider->Attach();
}

const std::vector<Collider2D*>& Colliders() {
    return TheState().colliders;
}

namespace {

// Box2D reports the end of each touching contact from within destroy, so the queue is deaf for
// that long. The earlier value is put back, not false, so that one quiet destruction inside
// another does not end the silence early.
template <class F>
void Quietly(b2Body& body, F&& destroy) {
    Queue& queue = TheState().queue;
    const bool wasQuiet = std::exchange(queue.quiet, true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) queue.begun.erase(edge->contact);
    destroy();
    queue.quiet = wasQuiet;
}

}  // namespace

void DestroyQuietly(b2Body& body) {
    Quietly(body, [&] { World().DestroyBody(&body); });
}

void DestroyQuietly(b2Body& body, b2Fixture& fixture) {
    Quietly(body, [&] { body.DestroyFixture(&fixture); });
}

void RefilterAll() {
    if (!HasWorld()) return;
    // Refilter marks the contacts for another look at the next step, and lets pairs refused so far
    // be tried again.
    for (Collider2D* collider : TheState().colliders) collider->Fixture()->Refilter();
}

}  // namespace physics2d

Vec2 Gravity2D() {
    return physics2d::TheState().gravity;
}

void SetGravity2D(Vec2 gravity) {
    physics2d::TheState().gravity = gravity;
    if (physics2d::HasWorld()) physics2d::World().SetGravity({gravity.x, gravity.y});
}

}  // namespace engine
