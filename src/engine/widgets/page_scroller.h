// Turns a horizontal scroll view into pages (a how-to-play book, a shop's shelves): once the player lets go, the
// content glides to the nearest page, or the next one after a fling. Each active child of the content is a page.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class ScrollView;

class PageScroller final : public Component {
public:
    FIELDS(_scroll, snapSeconds, flingSpeed);

    float snapSeconds = 0.25f;
    float flingSpeed = 600;  // canvas units a second that turn a page whatever the distance

    Event<int> onPageChanged;

    int PageCount() const;
    int CurrentPage() const { return _page; }
    void GoToPage(int page, bool instantly = false);
    void Next() { GoToPage(_page + 1); }
    void Previous() { GoToPage(_page - 1); }

    void OnCreate() override;
    void LateUpdate() override;

private:
    float PositionOf(int page) const;

    Ref<ScrollView> _scroll;
    int _page = 0;
    bool _wasDragging = false;
    bool _gliding = false;
    float _from = 0, _to = 0, _elapsed = 0;
};

}  // namespace engine
