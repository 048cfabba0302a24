/*
 * Dresses a tower's figure in its rig and controls its visibility, drawing order, hit flash and
 * dissolve. Wear comes before Flash or Dissolve, which depend on the hit-effect flag it stores.
 * SortIntoLane remembers its order and row, so that a figure raised for its ultimate can be sorted
 * back into its lane afterwards. Reset clears what the last use left on the rig.
 */
#include "battle/towers/unit/tower_look.h"

#include "battle/towers/tower_vfx.h"
#include "core/units/tower.h"
#include "engine/render/canvas.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"
#include "ui/animation/dynamic_animation.h"

namespace game {

REGISTER_COMPONENT(TowerLook);

namespace {

constexpr int kDraggedBarLift = 50;  // sorting orders above the figure
constexpr int kPlacedBarLift = 4000;
constexpr float kDissolveSeconds = 1.3f;

}  // namespace

engine::SortingLayer SortingLayerOfLane(int lane) {
    using namespace BrekConstant::SortingLayer;
    constexpr std::array kLayers{Layer5Row5, Layer4Row4, Layer3Row3, Layer2Row2};
    // Lane 4, and any number outside the table, falls to Layer1Row1.
    return lane >= 0 && lane < std::ssize(kLayers) ? kLayers[lane] : Layer1Row1;
}

void TowerLook::Wear(const BrekTower& data) {
    _hasHitEffect = data.mainMaterialHitEffect;
    _skeletonAnimation->SetRig(data.skeletonDataAsset);
    _skeletonAnimation->timeScale = 1;
    _animation->RefreshAfterSkeletonInit();
    _animation->GetNode()->SetScale(data.skeletonScale);
    _animation->SetAnimationNoCallback(BrekConstant::AnimationState::Idle, true);
}

void TowerLook::Reset() {
    engine::KillTweens(_skeletonAnimation);
    _skeletonAnimation->dissolve = 0;
    StopFlash();
    SetHighlight(false);
    _animation->ResetAnimationLatch();
    _watchdog.Reset();
    _sorting.Reset();
    _order = 0;
    _row = -1;
}

void TowerLook::SetShown(bool shown) {
    _visibility->alpha = shown ? 1 : 0;
}

bool TowerLook::IsShown() const {
    return _visibility->alpha > 0;
}

// ---- Drawing order ----

void TowerLook::SortForDragging(int order) {
    _skeletonAnimation->SetSorting(BrekConstant::SortingLayer::Layer8PowerUp, order);
    _canvasHealtBar->sortingLayer = _skeletonAnimation->sortingLayer;
    _canvasHealtBar->sortingOrder = order + kDraggedBarLift;
}

void TowerLook::SortIntoLane(int order, float row) {
    _order = order;
    _row = row;
    _sorting.RebaseWhileBumped(order);
    // With a row of -1 the lane comes from the figure's own position: a y of 1.6 rounds to lane 2,
    // which is Layer3Row3.
    const engine::SortingLayer layer =
        SortingLayerOfLane(base::RoundHalfEven(row == -1 ? GetNode()->Position().y : row));
    // A figure sorted while raised keeps its bump, whereas its bar is placed from the plain order.
    _skeletonAnimation->SetSorting(layer, _sorting.IsBumped() ? _sorting.ApplyUltimateBump(order) : order);
    _canvasHealtBar->sortingLayer = layer;
    _canvasHealtBar->sortingOrder = order + kPlacedBarLift;
}

void TowerLook::RaiseForUltimate() {
    _skeletonAnimation->sortingOrder = _sorting.ApplyUltimateBump(_order);
}

void TowerLook::LowerAfterUltimate() {
    if (const auto order = _sorting.TryRestore()) SortIntoLane(*order, _row);
}

// ---- Flashing and dissolving ----

void TowerLook::Flash() {
    if (!_hasHitEffect || !AllowsCosmeticVfx()) return;
    _flashSecondsLeft = HitFlashDuration;
    // A hit during a flash only renews the time, so the running routine starts its curve again and
    // no second one competes for the brightness.
    if (!_flash) _flash = Run(RunFlash());
}

engine::Routine TowerLook::RunFlash() {
    while (_flashSecondsLeft > 0) {
        _flashSecondsLeft -= engine::DeltaTime();
        const float t = 1 - base::Clamp01(_flashSecondsLeft / HitFlashDuration);
        // Rises and falls in a straight line: 1.75 a quarter of the way through, 2.5 at the half,
        // and back to 1 at the end.
        _skeletonAnimation->brightness = 1 + HitFlashBrightnessRange * 2 * std::min(t, 1 - t);
        co_await engine::NextFrame();
    }
}

void TowerLook::StopFlash() {
    _flash.Stop();
    _skeletonAnimation->brightness = 1;
}

void TowerLook::Dissolve(Action onGone) {
    // A figure without the hit effect has no dissolve to wait for, so the caller goes on at once.
    if (!_hasHitEffect) {
        onGone();
        return;
    }
    engine::TweenField(_skeletonAnimation, &engine::DrawEffects::dissolve, 1, kDissolveSeconds)
        .OnComplete(this, std::move(onGone));
}

}  // namespace game
