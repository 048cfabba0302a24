// One power-up slot of the loadout.
#pragma once

#include "battle/prep_results/loadout/loadout_slot.h"
#include "core/units/power_up.h"
#include "ui/units/power_up_display.h"

namespace game {

// Shows a chosen power-up with its number of uses in a slot; Setup draws the portrait, then passes
// the code to the base's Equip.
class SelectedPowerUpComp : public LoadoutSlot {
public:
    FIELDS_WITH_BASE(LoadoutSlot, _portrait);

    void Setup(const BrekPowerUp& config) {
        _portrait->Show(config, config.numberOfUse);
        Equip(config.powerUpCode);
    }

private:
    Ref<PowerUpPortrait> _portrait;
};

}  // namespace game
