/*
 * Walks the active nodes depth first and passes each child a copy of the scope that the components
 * above it have modified. A drawable that is enabled and not hidden keeps its node's finished
 * scope, sort key included. A stable sort on the keys then puts the list from back to front and
 * leaves equal keys in tree order.
 */
#include "engine/render/draw_order.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

class Collector {
public:
    void Visit(const Node& node, DrawScope scope) {
        scope.sequence = ++_sequence;
        const std::size_t first = _items.size();
        for (Component* component : node.Components()) {
            if (auto* part = dynamic_cast<RenderComponent*>(component)) {
                part->Modify(scope);
                if (part->IsEnabled() && part->AsDrawable() != nullptr) {
                    _items.emplace_back().drawable = part->AsDrawable();
                }
            }
        }
        // Tested only after the whole component loop, since a component that follows a drawable
        // may still hide the node; the children go with it.
        if (scope.hidden) {
            _items.resize(first);
            return;
        }
        for (std::size_t i = first; i < _items.size(); ++i) {
            Place(_items[i], scope);
        }
        for (const Node* child : node.Children()) {
            if (child->IsActive()) {
                Visit(*child, scope);
            }
        }
    }

    std::vector<DrawItem> Sorted() {
        std::stable_sort(_items.begin(), _items.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.key < b.key; });
        return std::move(_items);
    }

private:
    // In the world a drawable counts as a group of one. It enters on its own copy of the scope, so
    // siblings and children keep theirs.
    static void Place(DrawItem& item, const DrawScope& scope) {
        static_cast<DrawScope&>(item) = scope;
        if (!scope.inCanvas) {
            item.EnterGroup(item.drawable->sortingLayer, item.drawable->sortingOrder);
        }
    }

    std::vector<DrawItem> _items;
    int _sequence = 0;
};

}  // namespace

void DrawScope::EnterGroup(SortingLayer layer, int order) {
    // Below the second level, tree order decides.
    if (groupDepth < 2) {
        (groupDepth == 0 ? key.outer : key.inner) = {layer, order, sequence};
    }
    ++groupDepth;
}

// The outer rank may stay, because at depth 0 the next EnterGroup overwrites it; that call would
// leave an old inner rank standing.
void DrawScope::LeaveGroups() {
    key.inner = {};
    groupDepth = 0;
}

Vec2 DrawItem::ToLocal(Vec2 screenPoint) const {
    return drawable->GetNode()->ToLocal(inWorld ? Camera::MainView().Inverse().Apply(screenPoint) : screenPoint);
}

std::vector<DrawItem> CollectDrawOrder() {
    Collector collector;
    for (const Node* root : RootNodes()) {
        if (root->IsActive()) {
            collector.Visit(*root, {});
        }
    }
    return collector.Sorted();
}

}  // namespace engine
