/*
 * Keeps the first pose seen of each node and builds animations that end in it. ScaleFrom,
 * MoveFrom, TurnFrom and FadeIn look the pose up through Of, displace the node and return a tween
 * back, so a replay aims at the same rest however the last one ended.
 */
#include "rewards/rest_poses.h"

#include "engine/render/canvas.h"
#include "engine/tween/tweens.h"

namespace game {

using engine::CanvasGroup;
using engine::Ease;
using engine::Tween;

// try_emplace keeps an entry that is already there and drops the new reading. The first call for a
// node must therefore come while it stands at rest, or a displaced pose is kept for good.
const RestPoses::Pose& RestPoses::Of(Ref<Node> node) {
    const auto* group = node->Get<CanvasGroup>();
    const Pose now{node, node->Scale(), node->AnchoredPosition(), node->Rotation(), group ? group->alpha : 1};
    return _poses.try_emplace(node->Id(), now).first->second;
}

void RestPoses::Restore(Ref<Node> node) {
    const Pose& rest = Of(node);
    engine::KillTweens(node);
    node->SetScale(rest.scale);
    node->SetAnchoredPosition(rest.position);
    node->SetRotation(rest.rotation);
    if (auto* group = node->Get<CanvasGroup>()) {
        // Fades run on the canvas group and not on the node, so they have to be stopped
        // separately.
        engine::KillTweens(group);
        group->alpha = rest.alpha;
    }
}

void RestPoses::RestoreAll() {
    for (const auto& [id, pose] : _poses) {
        // A node that has been destroyed since is skipped. Restore finds the others already in the
        // map, so nothing is inserted during the loop.
        if (pose.node) Restore(pose.node);
    }
}

Tween RestPoses::ScaleFrom(Ref<Node> node, float factor, float seconds, Ease ease) {
    const Vec2 rest = Of(node).scale;
    node->SetScale(rest * factor);
    return engine::TweenScale(node, rest, seconds).SetEase(ease).OnRealTime();
}

Tween RestPoses::MoveFrom(Ref<Node> node, float higher, float seconds) {
    const Vec2 rest = Of(node).position;
    node->SetAnchoredPosition(rest + Vec2(0, higher));
    return engine::TweenAnchoredMove(node, rest, seconds).SetEase(Ease::OutCubic).OnRealTime();
}

Tween RestPoses::TurnFrom(Ref<Node> node, float degrees, float seconds) {
    const float rest = Of(node).rotation;
    node->SetRotation(rest + degrees);
    return engine::TweenRotate(node, rest, seconds).SetEase(Ease::OutCubic).OnRealTime();
}

Tween RestPoses::FadeIn(Ref<Node> node, float seconds) {
    // Read before a group is added: a node first seen without one rests at full opacity.
    const float rest = Of(node).alpha;
    auto* group = node->Get<CanvasGroup>();
    if (!group) group = node->Add<CanvasGroup>();
    group->alpha = 0;
    return engine::TweenFade(group, rest, seconds).SetEase(Ease::OutSine).OnRealTime();
}

}  // namespace game
