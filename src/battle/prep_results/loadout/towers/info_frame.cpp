/*
 * Opens and closes the description's frame and keeps its height, scrolling and arrow in step. A
 * tap flips the state, SetExpanded animates the height with scrolling off, and Settle brings
 * scrolling and arrow in line once the size is reached. IsFixed rules the toggling out where it
 * has no use.
 */
#include "battle/prep_results/loadout/towers/info_frame.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "core/screen_shape.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

namespace game {
namespace {

constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kTop = 0.98f;  // of the scroll position

}  // namespace

REGISTER_COMPONENT(InfoFrame);

// Where a drag of the description left it.
void InfoFrame::OnEndScroll() {
    base::LogProgressAtErrorLevel("{}", _scroll->NormalizedPosition().y);
}

void InfoFrame::OnCreate() {
    _isPhone = BrekUtils::GetDeviceType() == DeviceType::Phone;
    _borderButton->onClick.Subscribe(this, [this] { SetExpanded(!_isExpanded); });
    _scroll->onValueChanged.Subscribe(this, &InfoFrame::OnScrolled);
    _scroll->onEndDrag.Subscribe(this, &InfoFrame::OnEndScroll);
    Settle();
}

void InfoFrame::ScrollToTop() {
    // Cleared before the jump, because a scroll event at position 1 would otherwise count as the
    // reader's return to the top and close the frame.
    _hasLeftTop = false;
    _scroll->SetVerticalPosition(1);
}

void InfoFrame::SetExpanded(bool expanded) {
    if (IsFixed() || expanded == _isExpanded) return;
    _isExpanded = expanded;
    ScrollToTop();
    _scroll->SetEnabled(false);
    _resize.Kill();
    // Height() depends on _isExpanded, so the new state has to be set before this.
    const Vec2 size(GetNode()->SizeDelta().x, Height());
    _resize = engine::TweenSize(GetNode(), size, expanded ? kOpenSeconds : kCloseSeconds).OnComplete(this, [this] {
        Settle();
        if (_isExpanded) onExpanded.Raise();
    });
}

void InfoFrame::SetAlwaysOpen(bool open) {
    // The exchange stores the new value while comparing it with the old; on anything but a phone
    // the field isn't touched.
    if (!_isPhone || open == std::exchange(_isAlwaysOpen, open)) return;
    // Always open is a state of its own: Height() gives the open height without _isExpanded, and
    // leaving it brings back the closed frame.
    _isExpanded = false;
    _resize.Kill();
    GetNode()->SetSizeDelta({GetNode()->SizeDelta().x, Height()});
    Settle();
}

void InfoFrame::SetHeights(float closed, float open) {
    _closedHeight = closed;
    _openHeight = open;
    if (IsFixed()) {
        _isExpanded = false;
        _resize.Kill();
    }
    if (!_resize.IsActive()) GetNode()->SetSizeDelta({GetNode()->SizeDelta().x, Height()});
    Settle();
}

// Where the closed frame has the room to show as much as an open one, it stays as it is.
bool InfoFrame::IsFixed() const {
    // On a phone, 220 closed and 370 open can be toggled; 400 closed and 370 open stays fixed at
    // 400.
    return !_isPhone || _isAlwaysOpen || _closedHeight >= _openHeight;
}

float InfoFrame::Height() const {
    return _isExpanded || _isAlwaysOpen ? _openHeight : _closedHeight;
}

// Scrolling back to the first line closes the frame.
void InfoFrame::OnScrolled(Vec2 position) {
    // The position is 1 at the top. Dropping to 0.97 arms the closing, and coming back to 0.98 or
    // more triggers it; a small wobble above 0.98 does nothing.
    if (position.y < kTop) {
        _hasLeftTop = true;
    } else if (_hasLeftTop) {
        SetExpanded(false);
    }
}

void InfoFrame::Settle() {
    const bool isFixed = IsFixed();
    _scroll->SetEnabled(isFixed || _isExpanded);
    // The arrow shows only where a tap has an effect.
    _borderPointerImg->GetNode()->SetActive(!isFixed);
    _borderPointerImg->picture = _isExpanded ? "kit_arrow_down" : "kit_arrow_up";
}

}  // namespace game
