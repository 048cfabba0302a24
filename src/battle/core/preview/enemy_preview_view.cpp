/*
 * Dresses a figure as one pest and slides it into place. SetData calls Show with both skeletons
 * before Place sets their scale and height.
 */
#include "battle/core/preview/enemy_preview_view.h"

#include "core/units/enemy.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float kGroundY = -1.92f;

void Place(engine::Rig& rig, const BrekEnemy& enemy) {
    rig.GetNode()->SetScale(enemy.skeletonScale);
    rig.GetNode()->SetLocalPosition({0, kGroundY + enemy.skeletonOffsetY});
}

}  // namespace

REGISTER_COMPONENT(BrekEnemyPreviewView);

void BrekEnemyPreviewView::SetData(const BrekEnemy& enemy, float scale) {
    GetNode()->SetName("EnemyPreview_" + enemy.enemyCode);
    GetNode()->SetScale(scale);
    Show(enemy.skeletonDataAsset, enemy.backSkeletonDataAsset);
    Place(*_mainSkeleton, enemy);
    Place(*_backSkeleton, enemy);
}

void BrekEnemyPreviewView::PlaySlideIn(Vec2 target, float offsetX, float seconds, engine::Ease ease) {
    // An older slide would go on moving the same node against the new one.
    _slide.Kill();
    // With an offset of 2.5 it starts 2.5 to the right of the target; with no duration it stands
    // there at once.
    GetNode()->SetLocalPosition(target + Vec2(seconds > 0 ? offsetX : 0, 0));
    if (seconds > 0) _slide = engine::TweenLocalMove(GetNode(), target, seconds).SetEase(ease).OnRealTime();
}

}  // namespace game
