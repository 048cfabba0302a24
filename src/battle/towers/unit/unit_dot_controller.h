// Turns a damage-over-time effect into repeated damage on a pest or a boss.
#pragma once

#include "battle/enemies/logic/targets.h"
#include "engine/scene/component.h"

namespace game {

class BrekUnitDOTController : public engine::Component {
public:
    Ref<IDamagable> damagable;
    FIELDS(damagable);

    void TriggerDOT(const DamageOverTime& dot);  // replaces the one that runs; the first step comes at once
    void StopDOT();

private:
    engine::Routine DealDamage(float damage, float interval, int run);

    engine::Job _routine;
    int _run = 0;
};

}  // namespace game
