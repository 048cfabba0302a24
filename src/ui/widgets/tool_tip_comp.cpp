/*
 * Each request restarts the bubble from invisible: pending calls and fades are dropped before new
 * ones are set.
 */
#include "ui/widgets/tool_tip_comp.h"

#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

// Real time.
constexpr float kDelaySeconds = 0.1f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kShownSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ToolTipComp);

void ToolTipComp::ShowToolTip(std::string_view textValue) {
    if (!textValue.empty()) _txtToolTip->SetText(textValue);
    OnAnimation();
}

void ToolTipComp::OnAnimation() {
    Reset();
    engine::TweenFade(_canvasGroup, 1, kFadeSeconds).SetDelay(kDelaySeconds).OnRealTime();
    // Counted from the request: the fade runs from 0.1 s to 0.3 s, and the bubble goes at 2.1 s
    // with no fade out.
    After(kDelaySeconds + kShownSeconds, [this] { Reset(); });
}

void ToolTipComp::Reset() {
    engine::CancelCalls(this);
    engine::KillTweens(_canvasGroup);
    _canvasGroup->alpha = 0;
}

}  // namespace game
