// A named place in the scene tree that carries components. Every node is also an anchored rectangle; in the world,
// where sizes are 0, the anchors simply do nothing. y is up; angles are degrees, counter-clockwise.
//
// Lookups give raw pointers (null when nothing is found), good until the end of the frame. Keep them as Ref<T>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace engine {

class World;

class Node final : public base::Tracked {
public:
    // An empty, active node under `parent`, or at the top of the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);

    // At the end of the frame, with its children. Safe to repeat.
    void Destroy();
    void DestroyNow();
    bool IsBeingDestroyed() const { return _doomed; }
    void KeepAcrossScenes();  // its whole top-level tree
    const std::string& SceneName() const;

    // ---- Identity ----
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;  // "Canvas/MainMenu/Play"
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }  // see layers.h
    void SetLayer(int layer) { _layer = layer; }
    std::uint64_t Id() const { return _id; }  // rises in order of creation

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _activeInTree; }  // it and all its ancestors
    void SetActive(bool active);

    // ---- The tree. Later siblings draw on top. ----
    Node* Parent() const { return _parent; }
    Node* Root();
    const std::vector<Node*>& Children() const { return _children; }  // copy it before reparenting in a loop
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children.at(index); }
    bool IsInside(const Node* ancestor) const;  // also true of the node itself
    void SetParent(Node* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DestroyChildren();

    // The nearest descendant, active or not, whose path ends with `path` ("Icon", "Card/Icon").
    Node* Find(std::string_view path) const;
    Node* FindIf(const std::function<bool(Node&)>& matches) const;  // likewise
    bool PathEndsWith(std::string_view path) const;

    // ---- Components. T may be a base class or an interface. ----
    template <class T>
    T* Add();  // defined in component.h
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;  // from this node up
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;  // from this node down, depth first
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    const std::vector<Component*>& Components() const { return _components; }

    // ---- Pose in the parent's space, measured from the parent's pivot ----
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    // ---- Pose in the world (for a screen's node: in screen space) ----
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    Vec2 WorldScale() const;
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    const base::Transform& WorldTransform() const {
        if (_stale) Refresh();
        return _world;
    }
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

    // ---- The rectangle. Anchors and pivot are fractions, from (0, 0) at the bottom left. ----
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }  // of the pivot, from the anchors
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }  // what the size adds to the span of the anchors
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const {
        if (_stale) Refresh();
        return _size;
    }
    void SetSize(Vec2 size);
    Rect LocalRect() const { return {-_pivot * Size(), (1.0f - _pivot) * Size()}; }
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }

private:
    friend class World;

    Node(std::string name, std::uint64_t id);
    Component* Attach(Component* adopted);
    Vec2 AnchorPoint() const;
    void MarkStale();
    void Refresh() const;

    std::string _name;
    std::string _tag;
    std::string _scene;  // of a top-level node; empty when it is kept across scenes
    std::uint64_t _id;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInTree = false;
    bool _doomed = false;

    Node* _parent = nullptr;
    std::vector<Node*> _children;         // owned by the world
    std::vector<Component*> _components;  // likewise

    Vec2 _anchoredPosition{};
    Vec2 _scale{1, 1};
    float _rotation = 0;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{};

    mutable bool _stale = true;  // then so are all its descendants
    mutable Vec2 _size{};
    mutable base::Transform _world;
};

}  // namespace engine
