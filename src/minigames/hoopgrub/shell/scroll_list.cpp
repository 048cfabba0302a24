/*
 * Button presses and drags both end in scrollPoint: a press tweens it and moves the view along,
 * while a drag reports its position through OnUpdateScroll. ShowButtons then picks the active
 * buttons from it, and leaves them untouched when the list is short.
 */
#include "minigames/hoopgrub/shell/scroll_list.h"

#include <algorithm>

#include "base/progress_log.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(ScrollList, HGScrollList);

void ScrollList::Start() {
    base::LogProgressAtErrorLevel("{} {}", GetNode()->Name(), scrollRect->NormalizedPosition().y);
    upBtn->onClick.Subscribe(this, [this] { OnScroll(kStep); });
    downBtn->onClick.Subscribe(this, [this] { OnScroll(-kStep); });
    scrollRect->onValueChanged.Subscribe(this, [this](Vec2 position) { OnUpdateScroll(position.x, position.y); });
    ShowButtons();
}

bool ScrollList::HasButtons() const {
    const Node* content = scrollRect->Content();
    return content && content->ChildCount() >= kButtonsFrom;
}

void ScrollList::ShowButtons() {
    if (!HasButtons()) return;
    upBtn->GetNode()->SetActive(scrollPoint < 1);
    downBtn->GetNode()->SetActive(scrollPoint > 0);
}

void ScrollList::OnScroll(float step) {
    // From 1, one press down aims at 0.5 and the next at 0; from 0.25 it would be -0.25, clamped
    // to 0.
    const float target = std::clamp(scrollPoint + step, 0.0f, 1.0f);
    // Stops the earlier tween so that two never write scrollPoint at once.
    _scroll.Kill();
    _scroll = engine::TweenFloat(this, scrollPoint, target, kSeconds, [this](float point) {
                  scrollPoint = point;
                  scrollRect->SetVerticalPosition(std::clamp(point, 0.0f, 1.0f));
              }).OnComplete(this, [this] { ShowButtons(); });
}

void ScrollList::OnUpdateScroll(float /*x*/, float y) {
    if (!HasButtons()) return;
    scrollPoint = y;
    ShowButtons();
}

}  // namespace game::hoopgrub
