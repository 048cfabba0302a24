// The loadout, where the player picks towers and power-ups before a battle. This component starts it up; the work is
// done by those beside it on the same node: LoadoutTabs, LoadoutTowers, LoadoutPowerUps, LoadoutRent, LoadoutPlay and
// LoadoutTutorial.
#pragma once

#include <cstddef>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

class BrekPopupSelectTowerPowerUp : public engine::Component {
public:
    FIELDS(_btnViewEnemies);

    bool IsReady() const { return _initDone; }  // built, and taking input

    void Start() override;
    void OnEnable() override;

private:
    engine::Routine Initialize();
    void GetSlotTowerInfo();
    // The parts of building it, in order.
    void BuildOwned();
    void BuildChoices();
    void BuildTheRest();
    void Finish();
    void Reload();
    void SetInputBlocked(bool blocked);

    Ref<engine::Button> _btnViewEnemies;

    bool _started = false;
    bool _isFetchingSlotTowerInfo = false;
    std::size_t _partsBuilt = 0;
    bool _initDataApplied = false;
    bool _initDone = false;
};

}  // namespace game
