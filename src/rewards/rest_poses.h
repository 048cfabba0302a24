// Remembers how a screen's nodes stand at rest, so that an animation can start them from somewhere else and be cut
// short at any moment. A node's pose is taken when it is first seen, and never again.
#pragma once

#include <map>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace game {

class RestPoses {
public:
    struct Pose {
        Ref<Node> node;
        Vec2 scale{1, 1};
        Vec2 position{};  // anchored
        float rotation = 0;
        float alpha = 1;  // of its canvas group
    };

    const Pose& Of(Ref<Node> node);
    void Restore(Ref<Node> node);  // and stops its own tweens
    void RestoreAll();

    // Each puts the node in a starting pose at once, and gives the tween that brings it to rest, on real time.
    engine::Tween ScaleFrom(Ref<Node> node, float factor, float seconds, engine::Ease ease = engine::Ease::OutBack);
    engine::Tween MoveFrom(Ref<Node> node, float higher, float seconds);
    engine::Tween TurnFrom(Ref<Node> node, float degrees, float seconds);
    engine::Tween FadeIn(Ref<Node> node, float seconds);

private:
    std::map<std::uint64_t, Pose> _poses;  // by node id
};

}  // namespace game
