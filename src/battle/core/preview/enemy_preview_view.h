// A pest on show: it idles, and every few seconds attacks the air or dances. The "EnemyPreview" template carries one.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Rig;
}

namespace game {

struct BrekEnemy;

class BrekEnemyPreviewView : public engine::Component {
public:
    FIELDS(_mainSkeleton, _backSkeleton);

    void SetData(const BrekEnemy& enemy, float scale);
    void PlaySlideIn(Vec2 target, float offsetX, float seconds, engine::Ease ease);  // real time

    void OnEnable() override { Run(ShowOff()); }
    void OnDisable() override { _slide.Kill(); }

private:
    engine::Routine ShowOff();

    Ref<engine::Rig> _mainSkeleton;
    Ref<engine::Rig> _backSkeleton;
    engine::Tween _slide;
};

}  // namespace game
