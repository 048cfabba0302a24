/*
 * Makes a scroll view come to rest on whole pages. GoToPage clamps the page, stops the view's own
 * movement and either jumps or starts a glide; LateUpdate notices when a drag ends, picks a page
 * and advances the glide. Pages are the active children of the content, counted on demand, so
 * showing or hiding one shifts the positions of the rest.
 */
#include "engine/widgets/page_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/register.h"
#include "engine/time/clock.h"
#include "engine/tween/ease.h"
#include "engine/widgets/scroll_view.h"

namespace engine {

REGISTER_COMPONENT(PageScroller);

void PageScroller::OnCreate() {
    if (!_scroll) _scroll = Get<ScrollView>();
}

int PageScroller::PageCount() const {
    const Node* content = _scroll ? _scroll->Content() : nullptr;
    if (!content) return 0;
    return static_cast<int>(
        std::ranges::count_if(content->Children(), [](const Node* page) { return page->IsActiveSelf(); }));
}

float PageScroller::PositionOf(int page) const {
    const int count = PageCount();
    // Of five pages, page 2 sits at 2 / 4 = 0.5. A single page has no distance to divide.
    return count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0;
}

void PageScroller::GoToPage(int page, bool instantly) {
    const int count = PageCount();
    if (count == 0) return;
    page = std::clamp(page, 0, count - 1);
    // Otherwise leftover fling speed would work against the glide.
    _scroll->StopMovement();
    if (instantly) {
        _gliding = false;
        _scroll->SetHorizontalPosition(PositionOf(page));
    } else {
        _gliding = true;
        _from = _scroll->NormalizedPosition().x;
        _to = PositionOf(page);
        _elapsed = 0;
    }
    // The page is stored before the event is raised, and listeners hear of it as the glide starts,
    // not when it arrives.
    if (std::exchange(_page, page) != page) onPageChanged.Raise(page);
}

void PageScroller::LateUpdate() {
    if (!_scroll || PageCount() == 0) return;
    const bool dragging = _scroll->IsDragging();
    // A finger on the view takes over from a glide in progress.
    if (dragging) _gliding = false;
    if (std::exchange(_wasDragging, dragging) && !dragging) {
        // Let go: a fling turns one page its way, else the nearest page wins.
        const float speed = _scroll->Velocity().x;
        // The position in pages: 0.4 of the way through five pages is 1.6.
        const float at = _scroll->NormalizedPosition().x * static_cast<float>(std::max(PageCount() - 1, 1));
        int target = static_cast<int>(std::lround(at));
        // A negative speed leads to the next page. From 1.6 that is 2, and a positive speed gives
        // 1; from exactly 2 they give 3 and 1. GoToPage clamps the result at the ends.
        if (std::abs(speed) > flingSpeed)
            target = speed < 0 ? static_cast<int>(std::floor(at)) + 1 : static_cast<int>(std::ceil(at)) - 1;
        GoToPage(target);
    }
    if (!_gliding) return;
    _elapsed += RealDeltaTime();
    const float t = snapSeconds > 0 ? std::min(_elapsed / snapSeconds, 1.0f) : 1;
    _scroll->SetHorizontalPosition(_from + (_to - _from) * Eased(Ease::OutQuad, t));
    if (t >= 1) _gliding = false;
}

}  // namespace engine
