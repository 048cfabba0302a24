// A pest on show on the lawn before a battle. The "EnemyPreview" template carries one.
#pragma once

#include "engine/tween/tween.h"
#include "ui/units/unit_figure.h"

namespace game {

struct BrekEnemy;

class BrekEnemyPreviewView : public UnitFigure {
public:
    void SetData(const BrekEnemy& enemy, float scale);
    void PlaySlideIn(Vec2 target, float offsetX, float seconds, engine::Ease ease);  // real time

    void OnDisable() override { _slide.Kill(); }

private:
    engine::Tween _slide;
};

}  // namespace game
