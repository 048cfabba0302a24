// One tower slot of the loadout: empty, for sale, for hire, or holding a tower that a tap takes out again.
#pragma once

#include <memory>

#include "battle/prep_results/loadout/loadout_slot.h"

namespace engine {
class Label;
}

namespace game {

class BrekTower;
class TowerPortrait;

class SelectedTowerComp : public LoadoutSlot {
public:
    FIELDS_WITH_BASE(LoadoutSlot, _portrait, _rentSlot, _lockSlot, _txtUnlockPrice, _icBoost, _icRented, _unlockAnim);

    Event<> onPurchased;  // or hired

    void Setup(const BrekTower& config, bool isRented);
    void PlayAnimNewSlotUnlock();

private:
    void Redraw() override;
    void OnClicked() override;
    void OfferPurchase();

    Ref<TowerPortrait> _portrait;
    Ref<Node> _rentSlot;
    Ref<Node> _lockSlot;
    Ref<engine::Label> _txtUnlockPrice;
    Ref<Node> _icBoost;
    Ref<Node> _icRented;
    Ref<Node> _unlockAnim;
};

}  // namespace game
