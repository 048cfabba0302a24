/*
 * Shows and hides a view through the loader on its node and can animate the entrance. Show calls
 * the loader first, then puts the view at its start position, 3000 units from the centre, and
 * moves it to the origin while it fades in. The end of the move, not of the fade, raises
 * OnShowFinished.
 */
#include "boot/sample/sliding_view.h"

#include "base/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/views/view_loader.h"

namespace game {
namespace {

constexpr float kOffScreen = 3000;

}  // namespace

REGISTER_COMPONENT(BrekUIView);
REGISTER_COMPONENT(BrekPopupView);

void SlidingView::Show() {
    Get<BrekViewLoader>()->ShowView();
    if (!isUseAnimation) return;

    auto* group = Get<engine::CanvasGroup>();
    group->alpha = 0;
    engine::TweenFade(group, 1, fadeDuration);
    GetNode()->SetLocalPosition(GetPosition());
    // The move runs on real time, so in a paused game the view still arrives although its fade
    // stands still.
    engine::TweenLocalMove(GetNode(), {0, 0}, translateDuration).OnRealTime().OnComplete(this, [this] {
        base::Log("Finished Do Animation!!!");
        OnShowFinished.Raise();
    });
}

void SlidingView::Hide(const Action& callback) {
    Get<BrekViewLoader>()->HideView();
    if (callback) callback();
}

Vec2 SlidingView::GetPosition() const {
    switch (viewDirectionName) {
        case Constant::ViewDirectionName::TOP: return {0, kOffScreen};
        case Constant::ViewDirectionName::LEFT: return {-kOffScreen, 0};
        case Constant::ViewDirectionName::RIGHT: return {kOffScreen, 0};
        // BOTTOM and any unlisted value start from below.
        default: return {0, -kOffScreen};
    }
}

void SlidingView::OnEnable() {
    base::Log("Enable view: {}", GetNode()->Name());
}

void SlidingView::OnDisable() {
    base::Log("Disable view: {}", GetNode()->Name());
}

void BrekUIView::ViewLog() const {
    base::Log("Load View 1");
}

}  // namespace game
