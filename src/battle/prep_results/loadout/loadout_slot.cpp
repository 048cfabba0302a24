/*
 * Switches a slot between its empty and equipped looks. The look follows from the slot type and
 * _pendingFlyIn, so whatever changes either calls Redraw. Equip comes before FlyInFrom, which
 * captures the code held at that moment to recognise it on landing.
 */
#include "battle/prep_results/loadout/loadout_slot.h"

#include "core/audio/audio_manager.h"
#include "engine/render/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

namespace Animator = BrekSelectTowerPolishAnimator;

void LoadoutSlot::OnCreate() {
    _btnSlot->onClick.Subscribe(this, [this] {
        OnClicked();
        BrekAudioManager::Instance()->PlaySfx(AudioName::Button);
    });
}

void LoadoutSlot::OnDisable() {
    // A flight that lands after this is ignored by EndFlyIn, and the next OnEnable draws the slot
    // as equipped.
    _pendingFlyIn = false;
    Animator::StopScale(*GetNode(), _feedback);
    Animator::StopScale(*_availableSlot, _emptyPulse);
}

void LoadoutSlot::SetSlotStatus(SlotType slotType) {
    _slotType = slotType;
    Redraw();
}

void LoadoutSlot::Equip(std::string code) {
    _code = std::move(code);
    SetSlotStatus(SlotType::Equipped);
}

void LoadoutSlot::Redraw() {
    const bool isEmpty = _slotType == SlotType::Available;
    const bool isEquipped = _slotType == SlotType::Equipped;
    _availableSlot->SetActive(isEmpty || (isEquipped && _pendingFlyIn));
    _equippedSlot->SetActive(isEquipped && !_pendingFlyIn);
    _btnSlot->GetNode()->SetActive(!isEmpty);  // a tap on an empty one falls through to the row's shortcut
    if (isEmpty) {
        Animator::StartEmptySlotPulse(*_availableSlot, _emptyPulse);
    } else {
        Animator::StopScale(*_availableSlot, _emptyPulse);
    }
}

void LoadoutSlot::OnClicked() {
    if (_slotType != SlotType::Equipped) return;
    Animator::PlaySlotRemoveFeedback(*GetNode(), _feedback);
    SetSlotStatus(SlotType::Available);
    // Raised after the status change, so listeners find the slot already empty. _code keeps its
    // old value, which Holds ignores unless the slot is equipped.
    onEmptied.Raise(_code);
}

void LoadoutSlot::FlyInFrom(const engine::Image& source) {
    _pendingFlyIn = true;
    Redraw();
    Node* canvas = GetNode()->GetInParents<engine::Canvas>()->GetNode();
    Animator::PlayFlyToSlot(canvas, source.GetNode(), GetNode(), source.picture,
                            base::Owned(this, [this, code = _code] { EndFlyIn(code); }));
}

void LoadoutSlot::EndFlyIn(const std::string& expectedCode) {
    if (!std::exchange(_pendingFlyIn, false)) return;
    Redraw();
    // The slot can be emptied or refilled during the flight: if A took off and the slot now holds
    // B, it is redrawn without the receive feedback.
    if (Holds(expectedCode)) {
        Animator::PlaySlotReceiveFeedback(*GetNode(), _receiveFlashSprite, _preserveFlashAspect, _feedback);
    }
}

void LoadoutSlot::PlayAlreadySelectedFeedback() {
    Animator::PlayAlreadySelectedFeedback(*GetNode(), _feedback);
}

}  // namespace game
