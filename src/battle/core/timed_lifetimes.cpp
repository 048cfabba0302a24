/*
 * Sums frame time while a node is active; past its limit, a component destroys the node, switches
 * it off or shows another node. Switching on restarts the count.
 */
#include "battle/core/timed_lifetimes.h"

#include "engine/scene/register.h"

namespace game {

REGISTER_COMPONENT(AutoDestroy);
REGISTER_COMPONENT(BrekReturnToPoll);
REGISTER_COMPONENT(DelayToEnable);

bool ActiveTimer::Exceeds(float seconds) {
    _elapsed += engine::DeltaTime();
    return _elapsed > seconds;
}

void AutoDestroy::Update() {
    if (Exceeds(liveTime)) GetNode()->Destroy();
}

void BrekReturnToPoll::Update() {
    if (Exceeds(liveTime)) GetNode()->SetActive(false);
}

void DelayToEnable::OnEnable() {
    ActiveTimer::OnEnable();
    _isEnabled = false;
    _target->SetActive(false);
}

void DelayToEnable::Update() {
    // Once shown, the target is left alone until the next OnEnable.
    if (_isEnabled || !Exceeds(_timeDelay)) return;
    _isEnabled = true;
    _target->SetActive(true);
}

}  // namespace game
