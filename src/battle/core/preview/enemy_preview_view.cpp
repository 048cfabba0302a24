#include "battle/core/preview/enemy_preview_view.h"

#include "base/random.h"
#include "core/units/enemy.h"
#include "engine/rig/rig.h"
#include "engine/scene/register.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr char kIdle[] = "Idle";
constexpr const char* kSpiceClips[] = {"Attack", "Dance"};
constexpr float kGroundY = -1.92f;
constexpr float kSpiceInitialDelayMax = 1;
constexpr float kSpiceMinInterval = 3;
constexpr float kSpiceMaxInterval = 6;

void Dress(engine::Rig& rig, const std::string& name, const BrekEnemy& enemy) {
    rig.GetNode()->SetScale(enemy.skeletonScale);
    rig.GetNode()->SetLocalPosition({0, kGroundY + enemy.skeletonOffsetY});
    rig.SetRig(name);
    if (rig.HasClip(kIdle)) rig.Play(kIdle, true);
}

void PlayOnce(engine::Rig& rig, const char* clip) {
    if (!rig.HasClip(clip)) return;
    rig.Play(clip);
    rig.Queue(kIdle, true);
}

}  // namespace

REGISTER_COMPONENT(BrekEnemyPreviewView);

void BrekEnemyPreviewView::SetData(const BrekEnemy& enemy, float scale) {
    GetNode()->SetName(enemy.enemyName);
    GetNode()->SetScale(scale);
    Dress(*_mainSkeleton, enemy.skeletonDataAsset, enemy);
    Dress(*_backSkeleton, enemy.backSkeletonDataAsset, enemy);
}

void BrekEnemyPreviewView::PlaySlideIn(Vec2 target, float offsetX, float seconds, engine::Ease ease) {
    _slide.Kill();
    GetNode()->SetLocalPosition(target + Vec2(seconds > 0 ? offsetX : 0, 0));
    if (seconds > 0) _slide = engine::TweenLocalMove(GetNode(), target, seconds).SetEase(ease).OnRealTime();
}

engine::Routine BrekEnemyPreviewView::ShowOff() {
    base::RandomGenerator& random = base::CosmeticRandom();
    co_await engine::GameSeconds(random.Float(0, kSpiceInitialDelayMax));
    for (;;) {
        co_await engine::GameSeconds(random.Float(kSpiceMinInterval, kSpiceMaxInterval));
        std::vector<const char*> clips;
        std::ranges::copy_if(kSpiceClips, std::back_inserter(clips),
                             [this](const char* clip) { return _mainSkeleton->HasClip(clip); });
        if (clips.empty()) continue;
        const char* clip = random.Pick(clips);
        PlayOnce(*_mainSkeleton, clip);
        PlayOnce(*_backSkeleton, clip);
    }
}

}  // namespace game
