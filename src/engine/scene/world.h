// Owns every node and component and runs their callbacks. Inside the engine only.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class World {
public:
    static World& Current();
    ~World();

    // ---- Building. A tree is made dormant, then placed, then woken. ----
    Node* NewNode(std::string name);
    void Place(Node& node, Node* parent);
    void AddDormant(Node& node, Component* adopted, bool enabled);
    static void SetActiveDormant(Node& node, bool active) { node._activeSelf = active; }

    // Bring the callbacks in line with the flags. All are safe to re-enter.
    void SyncActive(Node& node) { SyncActive(std::array{&node}); }
    void SyncActive(std::span<Node* const> nodes);
    void SyncComponent(Component& component);

    // ---- Destruction. Memory is freed only at the end of the frame, so raw pointers stay good until then. ----
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(&node); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    void DestroyNow(std::vector<Node*> nodes);
    void FinishFrame();

    // ---- The frame ----
    void RunStarts();
    void RunFixedUpdates() { RunAll(_fixedUpdates, &Component::FixedUpdate, "FixedUpdate"); }
    void RunUpdates() { RunAll(_updates, &Component::Update, "Update"); }
    void RunLateUpdates() { RunAll(_lateUpdates, &Component::LateUpdate, "LateUpdate"); }
    void Broadcast(const char* name, const std::function<void(Component&)>& callback);

    std::vector<Node*> roots;
    std::string activeScene;

private:
    using Callback = void (Component::*)();

    void Detach(Node& node);
    void SetActiveInTree(Node& node, bool active, std::vector<Component*>& affected);
    void Create(Component& component);
    void Schedule(Component& component);
    void Unschedule();
    void Retire(std::span<Component* const> components);
    void Bury(Component& component);
    void Bury(Node& node);
    void RunAll(const std::vector<Component*>& components, Callback callback, const char* name);

    std::uint64_t _lastId = 0;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Component*> _scheduled;
    std::vector<Component*> _fixedUpdates;
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;
    bool _scheduleHasGaps = false;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<base::Tracked>> _graveyard;
};

}  // namespace engine
