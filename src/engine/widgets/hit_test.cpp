/*
 * Answers questions about touch and sight from one source, the list that CollectDrawOrder builds
 * anew for each call. Touch queries search it from the front for the first item that takes the
 * point, then climb the parents to a listener. Sight queries turn an item's bounds into screen
 * space and test opacity, scale, clip and canvas. The two differ on purpose of use: opacity plays
 * no part in HitTest, so a fully faded image can still take a tap.
 */
#include "engine/widgets/hit_test.h"

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "engine/widgets/blocker.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"

namespace engine {
namespace {

constexpr float kFaintest = 0.02f;  // opacity

bool IsCollapsed(const Node& node) {
    const Vec2 scale = node.WorldScale();
    return scale.x == 0 || scale.y == 0;
}

// In the world only controls and blockers do: a health bar must not swallow a tap on its unit.
bool TakesTouches(const DrawItem& item) {
    if (!item.blocksRaycasts) return false;
    if (dynamic_cast<const Blocker*>(item.drawable)) return true;
    const auto* image = dynamic_cast<const Image*>(item.drawable);
    return image && image->blocks && !item.inWorld;
}

// A world item has to pass through the camera's view, while a screen item's world transform
// already gives screen positions.
Rect OnScreen(const DrawItem& item, const Rect& local) {
    const base::Transform& world = item.drawable->GetNode()->WorldTransform();
    return (item.inWorld ? Camera::MainView() * world : world).Apply(local);
}

bool IsInSight(const DrawItem& item, const Rect& onScreen) {
    // The opacities multiply, so 0.1 on the item and 0.1 in its colour make 0.01, which counts as
    // out of sight.
    return item.opacity * item.drawable->color.a > kFaintest && !IsCollapsed(*item.drawable->GetNode()) &&
           onScreen.Overlaps(item.clip) && onScreen.Overlaps({{0, 0}, Screen::CanvasSize()});
}

bool Listens(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<const PointerListener*>(component);
    });
}

// The climb starts at the node itself and gives null when it passes the root without finding an
// enabled listener.
Node* ReceiverFrom(Node* node) {
    while (node && !Listens(*node)) node = node->Parent();
    return node;
}

}  // namespace

Node* HitTest(Vec2 position) {
    const auto items = CollectDrawOrder();
    // The list runs back to front, so the reverse walk meets the topmost item first.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        Node* node = item->drawable->GetNode();
        if (TakesTouches(*item) && item->clip.Contains(position) && !IsCollapsed(*node) &&
            node->LocalRect().Contains(item->ToLocal(position))) {
            return node;
        }
    }
    return nullptr;
}

Node* TapReceiver(Vec2 position) {
    return ReceiverFrom(HitTest(position));
}

bool IsReachable(const Node& node, Vec2 position) {
    Node* hit = HitTest(position);
    // Over the bare world no listener on a screen gets the tap, so a node that belongs to one
    // counts as unreachable.
    if (!hit) return !node.GetInParents<PointerListener>();
    const Node* receiver = ReceiverFrom(hit);
    if (hit->IsInside(&node)) return true;
    // A node that listens for itself must be hit itself: landing on a panel around it would send
    // the tap to the panel instead.
    if (Listens(node)) return false;
    // A passive node, such as a label on a button, is reached when the tap lands on something that
    // contains it, or goes to a listener that does.
    return node.IsInside(hit) || (receiver && node.IsInside(receiver));
}

bool IsShown(const Node& node) {
    return std::ranges::any_of(CollectDrawOrder(), [&](const DrawItem& item) {
        const Node& drawn = *item.drawable->GetNode();
        return drawn.IsInside(&node) && IsInSight(item, OnScreen(item, drawn.LocalRect()));
    });
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const DrawItem& item : CollectDrawOrder()) {
        auto* label = dynamic_cast<Label*>(item.drawable);
        if (!label || label->ShownText().empty()) continue;
        const Rect rect = OnScreen(item, label->TextBounds());
        if (IsInSight(item, rect)) texts.push_back({label->GetNode(), label->ShownText(), rect});
    }
    return texts;
}

}  // namespace engine
