#include "battle/towers/unit/unit_dot_controller.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekUnitDOTController);

void BrekUnitDOTController::TriggerDOT(const DamageOverTime& dot) {
    StopDOT();
    _routine = Run(DealDamage(dot.Dot, dot.Interval, _run));
}

void BrekUnitDOTController::StopDOT() {
    _routine.Stop();
    ++_run;
}

// The first step may kill the unit and so stop the run before there is a handle to stop it by.
engine::Routine BrekUnitDOTController::DealDamage(float damage, float interval, int run) {
    while (run == _run) {
        damagable->TakeDamage(damage);
        co_await engine::GameSeconds(interval);
    }
}

}  // namespace game
