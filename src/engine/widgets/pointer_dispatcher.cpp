/*
 * Turns touches and wheel notches into press, hover, drag and scroll callbacks on nodes.
 * DispatchInput runs in the input phase and feeds the dispatcher, which keeps one Finger record
 * per id from Press until Lift. Press settles which node was hit and which one listens, Move
 * updates the hover and may start a drag, and Release and Cancel both end in Lift. Targets are
 * kept as Refs, so one that has become null in mid-gesture is simply told nothing.
 */
#include "engine/widgets/pointer_dispatcher.h"

#include <algorithm>

#include "base/global.h"
#include "base/log.h"
#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/selectable.h"

namespace engine {
namespace {

// An inactive or disabled component does not count as listening, so events climb past it to an
// ancestor.
template <class Listener>
std::vector<Ref<Component>> ListenersOn(const Node* node) {
    std::vector<Ref<Component>> listeners;
    if (!node) return listeners;
    for (Component* component : node->Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component)) listeners.emplace_back(component);
    }
    return listeners;
}

template <class Listener>
Node* NearestListening(Node* node) {
    while (node && ListenersOn<Listener>(node).empty()) node = node->Parent();
    return node;
}

template <class Listener>
void Tell(const Ref<Node>& node, void (Listener::*callback)(const PointerEvent&), const PointerEvent& event) {
    // The listeners are gathered before the first callback runs. A callback may destroy one
    // further along, hence the null check.
    for (const Ref<Component>& component : ListenersOn<Listener>(node.Get())) {
        if (!component) continue;
        base::Guarded(component->TypeName(), [&] { (dynamic_cast<Listener&>(*component).*callback)(event); });
    }
}

bool WantsDrag(const Node& node, const PointerEvent& event) {
    return std::ranges::any_of(ListenersOn<DragListener>(&node), [&](const Ref<Component>& component) {
        return dynamic_cast<DragListener&>(*component).WantsDrag(event);
    });
}

void DispatchInput() {
    PointerDispatcher& dispatcher = PointerDispatcher::Instance();
    // Loops over a copy, so that a handler that changes the list of touches does not upset the
    // loop.
    for (const FingerPtr& finger : std::vector(Input::Touches())) {
        switch (finger->phase) {
            case TouchPhase::Began: dispatcher.Press(finger->index, finger->position); break;
            case TouchPhase::Moved: dispatcher.Move(finger->index, finger->position); break;
            case TouchPhase::Ended: dispatcher.Release(finger->index, finger->position); break;
            case TouchPhase::Canceled: dispatcher.Cancel(finger->index); break;
            case TouchPhase::Stationary: break;
        }
    }
    if (Input::Wheel().y != 0) dispatcher.Scroll(Input::PointerPosition(), Input::Wheel().y);
}

const FrameSystem kPointerSystem(Phase::Input, &DispatchInput);

}  // namespace

PointerDispatcher& PointerDispatcher::Instance() {
    return base::Global<PointerDispatcher>();
}

void PointerDispatcher::Press(int id, Vec2 position) {
    // Closes a press that this id may have left open, so that its listeners get their up and exits
    // before the new one begins.
    Cancel(id);
    Finger& finger = _fingers[id];
    finger.event = {.finger = id, .position = position, .pressPosition = position};
    finger.hit = HitTest(position);
    finger.pressed = NearestListening<PointerListener>(finger.hit.Get());

    // A press on anything but the focused node clears the focus, and so does one where nothing
    // listens.
    const Selectable* focused = Selectable::Focused();
    if (focused && focused->GetNode() != finger.pressed.Get()) Selectable::ClearFocus();
    Hover(finger, finger.hit.Get());
    Tell(finger.pressed, &PointerListener::OnPointerDown, finger.event);
}

void PointerDispatcher::Move(int id, Vec2 position) {
    const auto found = _fingers.find(id);
    if (found == _fingers.end() || found->second.event.position == position) return;
    Finger& finger = found->second;
    finger.event.delta = position - finger.event.position;
    finger.event.position = position;

    Hover(finger, HitTest(position));
    // The first crossing sets `wandered` whether or not a node takes the drag, so a press asks for
    // one once. The move that crosses sends both OnBeginDrag and OnDrag.
    if (!finger.wandered && glm::distance(position, finger.event.pressPosition) > kDragThreshold) BeginDrag(finger);
    Tell(finger.dragged, &DragListener::OnDrag, finger.event);
}

void PointerDispatcher::Release(int id, Vec2 position) {
    // Delivers the last stretch of movement first, so the drag and the hover end where the finger
    // lifted.
    Move(id, position);
    Lift(id, true);
}

void PointerDispatcher::Cancel(int id) {
    Lift(id, false);
}

void PointerDispatcher::Scroll(Vec2 position, float notches) {
    Tell(NearestListening<WheelListener>(HitTest(position)), &WheelListener::OnScroll,
         {.position = position, .pressPosition = position, .wheel = notches});
}

void PointerDispatcher::Hover(Finger& finger, Node* hit) {
    std::vector<Ref<Node>> chain;
    for (Node* node = hit; node; node = node->Parent()) chain.emplace_back(node);
    // The new chain is stored before anyone is told. Going from one button to its neighbour in the
    // same panel, the first exits and the second enters, while the panel, being in both chains,
    // hears nothing.
    const auto before = std::exchange(finger.hovered, chain);

    for (const Ref<Node>& node : before) {
        if (std::ranges::count(chain, node) == 0) Tell(node, &PointerListener::OnPointerExit, finger.event);
    }
    for (const Ref<Node>& node : chain) {
        if (std::ranges::count(before, node) == 0) Tell(node, &PointerListener::OnPointerEnter, finger.event);
    }
}

void PointerDispatcher::BeginDrag(Finger& finger) {
    finger.wandered = true;
    // The search starts from the node hit at the press, not from what the finger has since
    // reached.
    Node* node = finger.hit.Get();
    while (node && !WantsDrag(*node, finger.event)) node = node->Parent();
    if (!node) return;

    finger.dragged = node;
    if (finger.pressed != finger.dragged) {
        // Emptying `pressed` keeps Lift from sending a second up.
        Tell(std::exchange(finger.pressed, nullptr), &PointerListener::OnPointerUp, finger.event);
    }
    Tell(finger.dragged, &DragListener::OnBeginDrag, finger.event);
}

void PointerDispatcher::Lift(int id, bool mayClick) {
    // Taken out of the map before any callback, so that a handler that cancels this id finds
    // nothing left to lift.
    auto entry = _fingers.extract(id);
    if (!entry) return;
    Finger& finger = entry.mapped();
    // Decided before the up is told, since its handler may change what lies under the finger.
    const bool clicks = mayClick && !finger.dragged &&
                        NearestListening<PointerListener>(HitTest(finger.event.position)) == finger.pressed.Get();

    Tell(finger.pressed, &PointerListener::OnPointerUp, finger.event);
    if (clicks) Tell(finger.pressed, &PointerListener::OnPointerClick, finger.event);
    Tell(finger.dragged, &DragListener::OnEndDrag, finger.event);
    Hover(finger, nullptr);
}

}  // namespace engine
