// How a tower's figure is shown: which rig it wears, where it comes in the drawing order, its flash when hit and its
// dissolving when it is removed.
#pragma once

#include "core/units/logic/tower_lifecycle.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Rig;
class SortingLayer;
}  // namespace engine

namespace game {

class BrekDynamicAnimation;
class BrekTower;

// Lane 0, nearest the viewer, is drawn last.
engine::SortingLayer SortingLayerOfLane(int lane);

class TowerLook : public engine::Component {
public:
    static constexpr float HitFlashDuration = 0.35f;  // game seconds
    static constexpr float HitFlashBrightnessRange = 1.5f;

    FIELDS(_skeletonAnimation, _animation, _visibility, _canvasHealtBar, _highlight);

    void Wear(const BrekTower& data);
    void Reset();
    BrekDynamicAnimation* Animation() const { return _animation.Get(); }

    void SetShown(bool shown);
    bool IsShown() const;
    void SetHighlight(bool shown) { _highlight->SetActive(shown); }
    // Asked once a logic tick: true when a living tower has stayed hidden for too long.
    bool NeedsRepair(bool isAlive) { return _watchdog.Observe(isAlive, IsShown()); }
    int RepairCount() const { return _watchdog.RepairCount(); }

    void SortForDragging(int order);
    void SortIntoLane(int order, float row);  // a row of -1 is its own
    void RaiseForUltimate();
    void LowerAfterUltimate();

    void Flash();
    void StopFlash();
    void Dissolve(Action onGone);

private:
    engine::Routine RunFlash();

    Ref<engine::Rig> _skeletonAnimation;
    Ref<BrekDynamicAnimation> _animation;
    Ref<engine::CanvasGroup> _visibility;  // hides the figure without stopping its clips
    Ref<engine::Canvas> _canvasHealtBar;
    Ref<Node> _highlight;

    DeployedVisibilityWatchdog _watchdog;
    TowerSortingOrderState _sorting;
    int _order = 0;
    float _row = -1;
    bool _hasHitEffect = false;
    float _flashSecondsLeft = 0;
    engine::Job _flash;
};

}  // namespace game
