/*
 * Counts a delay down frame by frame where one is set, and ends every way of removal in
 * DestroyNow.
 */
#include "battle/hud/input/destroy_with_finger.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(BrekDestroyWithFinger);

void BrekDestroyWithFinger::DestroyNow() {
    // With a target of its own this component outlives the removal, and Manually with the count
    // off keeps Update from removing again.
    execute = ExecuteType::Manually;
    _isCounting = false;
    (target ? target.Get() : GetNode())->Destroy();
}

void BrekDestroyWithFinger::CountDown(ExecuteType how) {
    execute = how;
    _isCounting = true;
    if (seconds <= 0) DestroyNow();
}

void BrekDestroyWithFinger::Update() {
    if (execute == ExecuteType::OnFirstFrame) return DestroyNow();
    const bool isUnscaled = execute == ExecuteType::AfterDelayUnscaled;
    if (!_isCounting && !isUnscaled && execute != ExecuteType::AfterDelay) return;
    seconds -= isUnscaled ? engine::RealDeltaTime() : engine::DeltaTime();
    if (seconds <= 0) DestroyNow();
}

}  // namespace game
