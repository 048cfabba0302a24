// A component that does one job for the pest on its node.
#pragma once

#include "battle/enemies/enemy_controller.h"

namespace game {

class EnemyPart : public engine::Component {
protected:
    // Found at first use: a pooled body is set up before it has ever been active.
    BrekEnemyController& Unit() const {
        if (!_unit) _unit = Get<BrekEnemyController>();
        return *_unit;
    }

private:
    mutable Ref<BrekEnemyController> _unit;
};

}  // namespace game
