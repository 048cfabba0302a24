/*
 * Scrolls by moving the content's anchored position inside its parent, the window. Drag events
 * move the content at once and add up the distance, from which LateUpdate derives a speed; once
 * the finger lets go, Coast spends that speed and pulls back any stretch. ContentBounds and
 * Overshoot, both in the window's space, are the shared measure of where the ends are. LateUpdate
 * finishes by updating the scrollbar and reporting a changed position.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/register.h"
#include "engine/widgets/blocker.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scrollbar.h"

namespace engine {
namespace {

// Applied as a power of the elapsed time, so the glide does not depend on the frame rate: after
// half a second about 28% is left.
constexpr float kSpeedLeftAfterASecond = 0.08f;
constexpr float kRestSpeed = 8;    // canvas units a second
constexpr float kSpringRate = 14;  // per second
constexpr float kStretchBrakeRate = 35;
constexpr float kSpeedFollowRate = 20;
constexpr float kStretchShare = 0.35f;  // of the finger's way past an end
constexpr float kNegligible = 0.1f;     // canvas units

}  // namespace

REGISTER_COMPONENT(ScrollView);

Vec2 ScrollView::NormalizedPosition() const {
    const Rect window = Viewport()->LocalRect();
    const Rect content = ContentBounds();
    const Vec2 range = content.Size() - window.Size();
    Vec2 position{};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis with nothing to scroll stays at 0. With a window of 400 from 0 and content of
        // 1000 from -600, the result is 600 / 600 = 1, the top.
        if (range[axis] > kNegligible) position[axis] = (window.min[axis] - content.min[axis]) / range[axis];
    }
    return position;
}

void ScrollView::SetPosition(int axis, float normalized) {
    // The sizes must be current before the range is taken from them.
    RebuildLayout(*GetNode());
    const Rect window = Viewport()->LocalRect();
    const Rect content = ContentBounds();
    Vec2 offset{};
    // Solves NormalizedPosition for the content's place. The value is not clamped, so one beyond 0
    // to 1 leaves the content past its end.
    offset[axis] = window.min[axis] - normalized * (content.Size() - window.Size())[axis] - content.min[axis];
    if (std::abs(offset[axis]) < kNegligible) return;
    MoveContent(offset);
    _velocity[axis] = 0;
}

void ScrollView::ScrollIntoView(const Node& node) {
    RebuildLayout(*GetNode());
    const Rect window = Viewport()->LocalRect();
    const Rect target = Viewport()->WorldTransform().Inverse().Apply(node.WorldRect());
    // For a window from 0 to 400 and a node from 350 to 450, the first term is 0 and the second
    // -50, just enough to bring it in.
    MoveContent((glm::max(window.min - target.min, 0.0f) + glm::min(window.max - target.max, 0.0f)) * Axes());
    MoveContent(-Overshoot());
    StopMovement();
}

void ScrollView::OnCreate() {
    Blocker::EnsureOn(*GetNode());
    if (_scrollbar) _scrollbar->onValueChanged.Subscribe(this, [this](float value) { SetVerticalPosition(1 - value); });
}

void ScrollView::LateUpdate() {
    const float seconds = RealDeltaTime();
    // No time passed would mean dividing by zero below.
    if (!_content || seconds <= 0) return;
    if (IsDragging()) {
        // The speed follows the finger gradually, by a third of the difference in a frame of 1/60
        // second. A finger held still before letting go therefore loses its fling.
        _velocity = base::Lerp(_velocity, std::exchange(_draggedThisFrame, {}) / seconds, kSpeedFollowRate * seconds);
    } else {
        Coast(seconds);
    }

    const Vec2 position = NormalizedPosition();
    if (_scrollbar) UpdateScrollbar(position.y);
    // Nothing has been reported before the first pass, so that one always raises the event.
    if (std::exchange(_reportedPosition, position) != position) onValueChanged.Raise(position);
}

void ScrollView::OnDisable() {
    // Later events of that finger no longer match and are ignored, so onEndDrag is not raised for
    // a drag cut off here.
    _finger.reset();
    StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // The longer way since the press decides, and a tie counts as vertical. A drag across a
    // vertical view is thus left to an ancestor.
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    return _content && (way.x > way.y ? horizontal : vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (IsDragging()) return;
    _finger = event.finger;
    // Grabbing content that is still stretched by 35 counts as a finger 100 past the end, so it
    // does not jump.
    _pulledPast = Overshoot() / kStretchShare;
    _draggedThisFrame = {};
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    const Vec2 before = _content->AnchoredPosition();
    const Vec2 step = Viewport()->WorldTransform().Inverse().ApplyToVector(event.delta) * Axes();

    // Follow the finger as if there were no ends, then give back what the ends hold on to.
    MoveContent(step + _pulledPast - Overshoot());
    _pulledPast = Overshoot();
    // With the finger 100 past an end, an elastic view gives back 65 and stays stretched by 35; a
    // rigid one gives back all 100.
    MoveContent(_pulledPast * ((elastic ? kStretchShare : 0) - 1));
    _draggedThisFrame += _content->AnchoredPosition() - before;
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    _finger.reset();
    if (!inertia) StopMovement();
    onEndDrag.Raise();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!_content || wheelStep == 0) return;
    const float distance = event.wheel * wheelStep;
    // A notch away from the player moves the content down, towards its top. If both axes scroll,
    // the wheel takes the vertical one.
    MoveContent((vertical ? Vec2(0, -distance) : Vec2(distance, 0)) * Axes());
    MoveContent(-Overshoot());
    StopMovement();
}

// In the window's space. Content smaller than the window counts as grown to it, around its pivot.
Rect ScrollView::ContentBounds() const {
    const Rect local = _content->LocalRect();
    const Vec2 origin = _content->LocalPosition();
    // Content 100 high in a window of 400 lacks 300. With its pivot at the top, all of that is
    // added below, so it rests against the top.
    const Vec2 lack = glm::max(Viewport()->Size() - local.Size() * _content->Scale(), 0.0f);
    return {origin + local.min * _content->Scale() - lack * _content->Pivot(),
            origin + local.max * _content->Scale() + lack * (1.0f - _content->Pivot())};
}

Vec2 ScrollView::Overshoot() const {
    const Rect window = Viewport()->LocalRect();
    const Rect content = ContentBounds();
    // At most one side of an axis can be short, as the bounds are never smaller than the window.
    // Moving by the negative brings the content back to its end.
    return (glm::max(content.min - window.min, 0.0f) + glm::min(content.max - window.max, 0.0f)) * Axes();
}

void ScrollView::MoveContent(Vec2 offset) {
    if (offset != Vec2(0)) _content->SetAnchoredPosition(_content->AnchoredPosition() + offset);
}

void ScrollView::Coast(float seconds) {
    _velocity *= Axes() * std::pow(kSpeedLeftAfterASecond, seconds);
    if (glm::length(_velocity) < kRestSpeed) StopMovement();
    MoveContent(_velocity * seconds);

    const Vec2 overshoot = Overshoot();
    for (int axis = 0; axis < 2; ++axis) {
        // Beyond an end the speed fades far faster than in free gliding, and a rigid view stops
        // dead.
        if (overshoot[axis] != 0) _velocity[axis] *= elastic ? std::exp(-kStretchBrakeRate * seconds) : 0;
    }
    const bool springs = elastic && glm::length(overshoot) > kNegligible;
    // The spring closes about a fifth of the stretch in a frame of 1/60 second. The last tenth of
    // a unit is closed in one go, or it would creep on.
    MoveContent(-overshoot * (springs ? 1 - std::exp(-kSpringRate * seconds) : 1));
}

void ScrollView::UpdateScrollbar(float position) {
    const float window = Viewport()->Size().y;
    const float content = ContentBounds().Size().y;
    const bool scrolls = content > window + kNegligible;
    _scrollbar->GetNode()->SetActive(scrolls);
    if (!scrolls) return;
    _scrollbar->SetHandleShare(window / content);
    // Does not notify, since the scrollbar's event leads back to SetVerticalPosition. The bar
    // counts from the top, hence the reversal.
    _scrollbar->SetValueWithoutNotify(1 - position);
}

}  // namespace engine
