/*
 * Runs the toast from Show to Hidden. Activating the node triggers OnEnable, which resets the
 * flags, pops the toast in and starts the countdown; the countdown or a caller then runs Hide,
 * which folds it and deactivates the node. Both animations share one tween handle and both
 * countdowns one job, so each start first stops what was running. Flipping the switch applies and
 * saves the quality at once and may extend the countdown.
 */
#include "ui/graphics/graphics_adjust_recommendation_ui.h"

#include "base/log.h"
#include "base/progress_log.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/toggle.h"
#include "telemetry/analytics_manager.h"
#include "telemetry/remote_config_manager.h"
#include "ui/graphics/graphics_manager.h"

namespace game {
namespace {

using engine::Ease;

struct Stretch {
    float height;  // times the usual
    float share;   // of the animation's time
    Ease ease;
};

// The shares of each list add up to 1, so the steps together fill the duration given to Animate.
// At 0.75 s the first stretch lasts 0.3375 s and overshoots to 1.12 of the usual height.
constexpr Stretch kPopIn[] = {{1.12f, 0.45f, Ease::OutCubic},
                              {0.94f, 0.25f, Ease::InOutCubic},
                              {1.02f, 0.2f, Ease::OutQuad},
                              {1, 0.1f, Ease::OutSine}};
constexpr Stretch kFoldAway[] = {{1.04f, 0.35f, Ease::OutSine}, {0, 0.65f, Ease::InBack}};

engine::Tween Animate(Node* node, std::span<const Stretch> steps, float usualHeight, float seconds) {
    const engine::Sequence sequence(node);
    for (const Stretch& step : steps) {
        sequence.Append(engine::TweenScaleY(node, usualHeight * step.height, seconds * step.share).SetEase(step.ease));
    }
    return sequence.OnRealTime();
}

void LogEvent(Analytic event) {
    if (auto* analytics = BrekAnalyticsManager::Instance()) analytics->LogFpsEvent(event);
}

}  // namespace

REGISTER_COMPONENT(GraphicsAdjustRecommendationUI);

void GraphicsAdjustRecommendationUI::OnCreate() {
    // Read before any animation touches the scale; later the height may be anywhere between flat
    // and overshot.
    _defaultScale = GetNode()->Scale();
    if (!_btnOK) _btnOK = GetNode()->GetInChildren<engine::Toggle>(true);
    if (_btnOK) _btnOK->onValueChanged.Subscribe(this, &GraphicsAdjustRecommendationUI::OnSwitched);
}

void GraphicsAdjustRecommendationUI::OnEnable() {
    _loggedFpsHigh = _loggedFpsLow = _isHiding = false;
    // Each appearance starts with the switch on High. Setting it without notifying keeps
    // OnSwitched from running, which would save High without the player's touch.
    if (_btnOK) _btnOK->SetIsOnWithoutNotify(true);
    if (BrekRemoteConfigManager::IsInit()) _lifeTime = BrekRemoteConfigManager::Instance()->GetFpsPopupDisplaySeconds();
    PopIn();
    StartAutoHide();
}

void GraphicsAdjustRecommendationUI::OnDisable() {
    _animation.Kill();
    _autoHide.Stop();
}

bool GraphicsAdjustRecommendationUI::Show() {
    if (GetNode()->IsActive()) return false;
    GetNode()->SetActive(true);
    // Under an inactive parent the node stays inactive even after SetActive, so nothing is seen
    // and no event is logged.
    if (!GetNode()->IsActive()) return false;
    LogEvent(Analytic::FPS_TOAST);
    base::LogProgressAtErrorLevel("Showing Graphics Adjust Recommendation UI - Event: FPS_TOAST");
    return true;
}

void GraphicsAdjustRecommendationUI::PopIn() {
    _animation.Kill();
    GetNode()->SetScale({_defaultScale.x, 0});
    _animation = Animate(GetNode(), kPopIn, _defaultScale.y, _animationInDuration);
}

void GraphicsAdjustRecommendationUI::Hide() {
    // The flag stays set until the next OnEnable, so a second call during the fold neither
    // restarts it nor raises Hidden twice.
    if (std::exchange(_isHiding, true)) return;
    _autoHide.Stop();
    _animation.Kill();
    _animation = Animate(GetNode(), kFoldAway, _defaultScale.y, _animationOutDuration).OnComplete(this, [this] {
        // The node is already inactive when Hidden is raised, so a listener may call Show again.
        GetNode()->SetActive(false);
        Hidden.Raise();
    });
}

void GraphicsAdjustRecommendationUI::StartAutoHide(float delay) {
    _autoHide.Stop();
    _autoHideEndTime = engine::RealTime() + delay;
    _autoHide = After(delay, [this] { Hide(); });
}

void GraphicsAdjustRecommendationUI::OnSwitched(bool high) {
    using Quality = BrekGraphicsManager::Quality;
    // Must be read before the next line, which changes the answer.
    const bool changed = high != BrekGraphicsManager::IsCurrentOrSavedHigh();
    BrekGraphicsManager::SetQualityOrSave(high ? Quality::High : Quality::Low);
    // Each direction is logged at most once per appearance, however often the switch is flipped.
    if (changed && !std::exchange(high ? _loggedFpsHigh : _loggedFpsLow, true)) {
        LogEvent(high ? Analytic::FPS_SETTING_HIGH : Analytic::FPS_SETTING_LOW);
    }
    // The player should get to see what the switch did.
    if (!_isHiding && _autoHideEndTime - engine::RealTime() <= ToggleInteractionHideDelay) {
        StartAutoHide(ToggleInteractionHideDelay);
    }
}

}  // namespace game
