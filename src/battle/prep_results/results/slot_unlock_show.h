// Shows the tower slot and the alchemist's pot that a win has brought, one after the other, each until a tap.
#pragma once

#include "backend/records/battle_records.h"
#include "engine/rig/rig.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace game {

class SlotUnlockShow : public engine::Component {
public:
    FIELDS(_tower, _alchemist, _imgTowerLocked, _buttonContinueUnlockSlot);

    // Its node is active while it plays, and calling it again meanwhile does nothing.
    void Play(LevelSlotReward reward, Action onFinished);

private:
    struct Slot {
        Ref<Node> node;
        Ref<engine::Rig> animation;
        FIELDS(node, animation);
    };

    engine::Routine PlayAll(LevelSlotReward reward, Action onFinished);
    engine::Routine Reveal(Slot slot, Ref<engine::Image> lock);

    Slot _tower;
    Slot _alchemist;
    Ref<engine::Image> _imgTowerLocked;
    Ref<engine::Button> _buttonContinueUnlockSlot;
};

}  // namespace game
