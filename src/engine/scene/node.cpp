/*
 * Keeps the scene tree's links and each node's pose and rectangle. Changes of parent, activity or
 * lifetime go through the world, which owns the nodes. Setters store only local values and mark
 * the subtree stale; the first read of a size or world transform then works it out, ancestors
 * first. World-space setters convert to local values and end in the same local setters.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

namespace engine {

Node::Node(std::string name, std::uint64_t id) : _name(std::move(name)), _id(id) {}

Node* Node::Create(std::string name, Node* parent) {
    World& world = World::Current();
    Node* node = world.NewNode(std::move(name));
    world.Place(*node, parent);
    world.SyncActive(*node);
    return node;
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true)) World::Current().DestroyLater(*this);
}

void Node::DestroyNow() {
    World::Current().DestroyNow({this});
}

void Node::DestroyChildren() {
    for (Node* child : _children) child->Destroy();
}

// Only the root's scene name counts, because SceneName climbs to it; an empty one marks the whole
// tree as kept.
void Node::KeepAcrossScenes() {
    Root()->_scene.clear();
}

const std::string& Node::SceneName() const {
    return _parent ? _parent->SceneName() : _scene;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) World::Current().SyncActive(*this);
}

Component* Node::Attach(Component* adopted) {
    World::Current().AddDormant(*this, adopted, true);
    World::Current().SyncComponent(*adopted);
    return adopted;
}

// ---- The tree ----

Node* Node::Root() {
    return _parent ? _parent->Root() : this;
}

bool Node::IsInside(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsInside(ancestor));
}

// The world pose is read before the move, while the old parent still defines it. A world scale of
// 2 under a parent scaled by 4 becomes a local 0.5; if the parent's scale is 0 on either axis, the
// division is skipped and the local scale stays.
void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (parent == _parent || !Life().IsAlive()) return;
    if (parent && parent->IsInside(this)) throw std::logic_error("cannot put " + Path() + " inside itself");
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = WorldRotation();
    World::Current().Place(*this, parent);
    if (keepWorldPose) {
        const Vec2 outer = parent ? parent->WorldScale() : Vec2(1);
        if (outer.x != 0 && outer.y != 0) SetScale(scale / outer);
        SetWorldRotation(rotation);
        SetPosition(position);
    }
    World::Current().SyncActive(*this);
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : World::Current().roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

// The index counts the siblings without this node, as it is removed first: moving A to 1 in A, B,
// C gives B, A, C. Out-of-range values go to the nearest end.
void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : World::Current().roots;
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

// Matches from the last name upwards: for "Card/Icon", a node "Icon" strips its name and asks its
// parent about "Card". The slash test keeps "Icon" from matching "BigIcon".
bool Node::PathEndsWith(std::string_view path) const {
    if (!path.ends_with(_name)) return false;
    path.remove_suffix(_name.size());
    return path.empty() || (path.back() == '/' && _parent && _parent->PathEndsWith(path.substr(0, path.size() - 1)));
}

Node* Node::Find(std::string_view path) const {
    return FindIf([path](const Node& node) { return node.PathEndsWith(path); });
}

// Breadth first, so a shallower match wins; the node itself is not tested. The loop goes by index
// because the insertion may reallocate the queue.
Node* Node::FindIf(const std::function<bool(Node&)>& matches) const {
    std::vector<Node*> queue = _children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (matches(*node)) return node;
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

// ---- Pose and rectangle ----

void Node::MarkStale() {
    // A stale node has only stale descendants, so the walk can stop here, and repeated changes
    // between two reads stay cheap.
    if (std::exchange(_stale, true)) return;
    for (Node* child : _children) child->MarkStale();
}

// Asking the parent refreshes it first, so no node turns fresh under a stale ancestor, which
// MarkStale relies on. With a parent 200 wide, anchors at 0.25 and 0.75 and a delta of 20, the
// width is 100 + 20 = 120.
void Node::Refresh() const {
    _size = _sizeDelta;
    _world = base::Transform::From(LocalPosition(), _rotation, _scale);
    if (_parent) {
        _size += _parent->Size() * (_anchorMax - _anchorMin);
        _world = _parent->WorldTransform() * _world;
    }
    _stale = false;
}

// Measured from the parent's pivot: in a parent 200 wide with its pivot at 0.5, anchors both at 1
// give x = 100.
Vec2 Node::AnchorPoint() const {
    if (!_parent) return {0, 0};
    return _parent->Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + _anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

float Node::WorldRotation() const {
    return _parent ? _parent->WorldRotation() + _rotation : _rotation;
}

void Node::SetWorldRotation(float degrees) {
    SetRotation(_parent ? degrees - _parent->WorldRotation() : degrees);
}

// Takes the anchors' span off again, the reverse of Refresh: a width of 120 over a span of 100
// stores 20.
void Node::SetSize(Vec2 size) {
    SetSizeDelta(_parent ? size - _parent->Size() * (_anchorMax - _anchorMin) : size);
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) MarkStale();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) MarkStale();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    MarkStale();
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) MarkStale();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) MarkStale();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) MarkStale();
}

}  // namespace engine
