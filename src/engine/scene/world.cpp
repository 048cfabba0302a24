/*
 * Keeps the callbacks of components in step with the active and enabled flags of the node tree,
 * and ends lives in stages. SyncActive walks a tree and gathers the components whose node changed
 * state; Create and SyncComponent then run the callbacks that are due. The frame's passes go
 * through lists that may grow during a callback and may hold stopped components until FinishFrame.
 * Destruction runs the callbacks first, then hands the dead to _graveyard, which FinishFrame
 * empties last.
 */
#include "engine/scene/world.h"

#include "base/global.h"
#include "base/log.h"
#include "engine/time/scheduler.h"

namespace engine {
namespace {

template <class F>
void Call(Component& component, const char* name, const F& callback) {
    // A std::exception ends here as a report, so one failing callback does not keep other
    // components from theirs.
    try {
        std::invoke(callback, component);
    } catch (const std::exception& error) {
        base::ReportFailure(fmt::format("{}/{} on {}", component.TypeName(), name, component.GetNode()->Path()),
                            error.what());
    }
}

}  // namespace

World& World::Current() {
    return base::Global<World>();
}

World::~World() {
    for (Node* root : roots) Bury(*root);
}

Node* World::NewNode(std::string name) {
    return new Node(std::move(name), ++_lastId);
}

void World::Place(Node& node, Node* parent) {
    const bool wasPlaced = node._parent || std::ranges::find(roots, &node) != roots.end();
    // Read before Detach clears the parent. A node that moves keeps its scene; a new one takes
    // activeScene.
    std::string scene = wasPlaced ? node.SceneName() : activeScene;
    if (wasPlaced) Detach(node);
    node._parent = parent;
    node._scene = std::move(scene);
    (parent ? parent->_children : roots).push_back(&node);
    node.MarkStale();
}

void World::Detach(Node& node) {
    // _parent picks the list to erase from, so it is cleared afterwards.
    std::erase(node._parent ? node._parent->_children : roots, &node);
    node._parent = nullptr;
}

void World::AddDormant(Node& node, Component* adopted, bool enabled) {
    adopted->_node = &node;
    adopted->_enabled = enabled;
    node._components.push_back(adopted);
}

void World::SetActiveInTree(Node& node, bool active, std::vector<Component*>& affected) {
    active &= node._activeSelf;
    // The walk stops at a node whose state stays the same, so a flag changed deeper down needs a
    // SyncActive of its own.
    if (node._activeInTree == active) return;
    node._activeInTree = active;
    for (Component* component : node._components) {
        if (!active) component->_activeSpell.reset();
        affected.push_back(component);
    }
    for (Node* child : node._children) SetActiveInTree(*child, active, affected);
}

void World::SyncActive(std::span<Node* const> nodes) {
    std::vector<Component*> affected;
    for (Node* node : nodes) {
        if (node->Life().IsAlive()) SetActiveInTree(*node, !node->_parent || node->_parent->_activeInTree, affected);
    }
    // Callbacks wait until the walk is over, since they may alter the tree. The first pass offers
    // OnCreate to all the affected before the second enables them, so OnEnable can rely on its
    // neighbours.
    for (Component* component : affected) Create(*component);
    for (Component* component : affected) SyncComponent(*component);
}

void World::Create(Component& component) {
    if (component._created || component._destroyed || !component._node->_activeInTree) return;
    // Set before the call, so a nested sync cannot create it twice and a failed OnCreate is not
    // repeated.
    component._created = true;
    Call(component, "OnCreate", &Component::OnCreate);
}

void World::SyncComponent(Component& component) {
    Create(component);
    const bool shouldRun = component._created && !component._destroyed && component.IsActiveAndEnabled();
    // _running changes before the callback, so a nested sync with the same flags returns here.
    if (std::exchange(component._running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        Schedule(component);
        Call(component, "OnEnable", &Component::OnEnable);
    } else {
        _scheduleHasGaps |= component._scheduled;
        Call(component, "OnDisable", &Component::OnDisable);
    }
}

void World::Schedule(Component& component) {
    if (!component._started) _unstarted.emplace_back(&component);
    const auto [fixedUpdate, update, lateUpdate] = component._callbacks;
    // One that was disabled and enabled again within the frame is still listed; adding it twice
    // would run it twice.
    if (component._scheduled || !(fixedUpdate || update || lateUpdate)) return;
    component._scheduled = true;
    _scheduled.push_back(&component);
    if (fixedUpdate) _fixedUpdates.push_back(&component);
    if (update) _updates.push_back(&component);
    if (lateUpdate) _lateUpdates.push_back(&component);
}

void World::Unschedule() {
    if (!std::exchange(_scheduleHasGaps, false)) return;
    for (Component* component : _scheduled) component->_scheduled = component->_running;
    for (auto* list : {&_scheduled, &_fixedUpdates, &_updates, &_lateUpdates}) {
        std::erase_if(*list, [](const Component* component) { return !component->_running; });
    }
}

void World::RunStarts() {
    for (size_t i = 0; i < _unstarted.size(); ++i) {  // a start may enable more components
        Component* component = _unstarted[i].Get();
        // A component stopped before its start is dropped with _started still false, so enabling
        // it again queues it anew. One queued twice starts once.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Call(*component, "Start", &Component::Start);
    }
    _unstarted.clear();
}

void World::RunAll(const std::vector<Component*>& components, Callback callback, const char* name) {
    // By index, as a callback may lengthen the list. Newcomers are passed over until RunStarts has
    // started them.
    for (size_t i = 0; i < components.size(); ++i) {
        if (components[i]->_running && components[i]->_started) Call(*components[i], name, callback);
    }
}

void World::Broadcast(const char* name, const std::function<void(Component&)>& callback) {
    std::vector<Component*> listeners;
    for (const Node* root : roots) std::ranges::copy(root->GetAllInChildren<Component>(), back_inserter(listeners));
    for (Component* component : listeners) {
        if (!component->_destroyed && component->_node->_activeInTree) Call(*component, name, callback);
    }
}

// All the disables, then all the destroys, while references between the components still hold.
void World::Retire(std::span<Component* const> components) {
    std::vector<Component*> retiring;
    for (Component* component : components) {
        // Drops duplicates and those already retired, so OnDestroy runs at most once for a
        // component.
        if (!std::exchange(component->_destroyed, true)) retiring.push_back(component);
    }
    for (Component* component : retiring) SyncComponent(*component);
    for (Component* component : retiring) {
        if (component->_created) Call(*component, "OnDestroy", &Component::OnDestroy);
    }
}

void World::DestroyNow(std::vector<Node*> nodes) {
    // The callbacks may add components to the dying trees; those get theirs in another round.
    for (std::vector<Component*> living;; living.clear()) {
        for (Node* node : nodes) {
            node->_doomed = true;
            for (Component* component : node->GetAllInChildren<Component>(true)) {
                if (!component->_destroyed) living.push_back(component);
            }
        }
        if (living.empty()) break;
        Retire(living);
    }
    for (Node* node : nodes) {
        // Burying a parent buries its children too: given {parent, child}, the child is dead by
        // its turn, and a second burial would free it twice.
        if (!node->Life().IsAlive()) continue;
        Detach(*node);
        Bury(*node);
    }
}

void World::Bury(Component& component) {
    if (!component.Life().IsAlive()) return;
    component._activeSpell.reset();
    component.EndLife();
    _graveyard.emplace_back(&component);
}

void World::Bury(Node& node) {
    for (Component* component : node._components) Bury(*component);
    for (Node* child : node._children) Bury(*child);
    node._activeInTree = false;
    node._doomed = true;
    node.EndLife();
    _graveyard.emplace_back(&node);
}

void World::FinishFrame() {
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        // The list is taken out first, so what the callbacks doom goes into a fresh one and gets
        // another round.
        for (const auto& doomed : std::exchange(_doomedComponents, {})) {
            Component* component = doomed.Get();
            if (!component) continue;
            Retire({&component, 1});
            std::erase(component->_node->_components, component);
            Bury(*component);
        }
        for (const auto& doomed : std::exchange(_doomedNodes, {})) {
            if (doomed) DestroyNow({doomed.Get()});
        }
    }
    scheduler::DropEndedRoutines();
    // The update lists hold raw pointers, so stopped components must leave them before the
    // graveyard is freed.
    Unschedule();
    std::exchange(_graveyard, {});
}

}  // namespace engine
