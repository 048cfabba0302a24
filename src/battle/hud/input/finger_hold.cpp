#include "battle/hud/input/finger_hold.h"

namespace game {

void FingerHold::Pick(HeldItem item) {
    _picked = item;
    if (!IsSpawningItem()) _phase = item == HeldItem::Nothing ? HoldPhase::Empty : HoldPhase::Picked;
}

// A card that goes back to the bar says so whatever else is picked by then: only its own kind is put back.
bool FingerHold::Return(HeldItem item) {
    if (!IsPicked(item)) return false;
    _picked = HeldItem::Nothing;
    if (!IsSpawningItem()) _phase = HoldPhase::Returned;
    return true;
}

void FingerHold::Carry() {
    _phase = HoldPhase::Carried;
}

void FingerHold::LetGo() {
    if (IsSpawningItem()) _phase = _picked == HeldItem::Nothing ? HoldPhase::Empty : HoldPhase::Picked;
}

void FingerHold::Drop() {
    _phase = HoldPhase::Dropped;
}

void FingerHold::Free() {
    LetGo();
    _onCell = false;
}

}  // namespace game
