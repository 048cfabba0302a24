// A place in one of the loadout's two rows. It breathes while empty, and keeps its empty look while an icon flies in.
#pragma once

#include <string>

#include "core/units/logic/slot_row.h"
#include "ui/motion/select_tower_polish_animator.h"

namespace engine {
class Button;
}

namespace game {

class LoadoutSlot : public engine::Component {
public:
    FIELDS(_slotType, _availableSlot, _equippedSlot, _btnSlot, _receiveFlashSprite, _preserveFlashAspect);

    Event<std::string> onEmptied;  // by the player; carries the code that it held

    SlotType GetSlotType() const { return _slotType; }
    void SetSlotStatus(SlotType slotType);
    bool Holds(std::string_view code) const { return _slotType == SlotType::Equipped && _code == code; }

    void FlyInFrom(const engine::Image& source);  // once it is equipped
    void PlayAlreadySelectedFeedback();

    void OnCreate() override;
    void OnEnable() override { Redraw(); }
    void OnDisable() override;

protected:
    void Equip(std::string code);
    virtual void Redraw();
    virtual void OnClicked();

private:
    void EndFlyIn(const std::string& expectedCode);

    SlotType _slotType = SlotType::Available;
    Ref<Node> _availableSlot;
    Ref<Node> _equippedSlot;
    Ref<engine::Button> _btnSlot;
    engine::Picture _receiveFlashSprite;
    bool _preserveFlashAspect = false;

    std::string _code;
    bool _pendingFlyIn = false;
    BrekSelectTowerPolishAnimator::Part _feedback;
    BrekSelectTowerPolishAnimator::Part _emptyPulse;
};

// The slots under a row's node, in order.
template <class Slot>
std::vector<Ref<Slot>> SlotsIn(const Node& row) {
    const std::vector<Slot*> slots = row.GetAllInChildren<Slot>(true);
    return {slots.begin(), slots.end()};
}

}  // namespace game
