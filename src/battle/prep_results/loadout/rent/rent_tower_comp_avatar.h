// The card of a tower that can be hired. Its node takes the tower's code as its name.
#pragma once

#include <memory>

#include "ui/units/unit_card.h"

namespace game {

class BrekTower;
class TowerPortrait;

class RentTowerCompAvatar : public UnitCard {
public:
    FIELDS_WITH_BASE(UnitCard, _portrait, _iconNoti);

    Event<> onPicked;

    void SetupData(std::shared_ptr<BrekTower> config);
    const std::shared_ptr<BrekTower>& GetConfig() const { return _config; }

private:
    void OnClicked() override { onPicked.Raise(); }

    Ref<TowerPortrait> _portrait;
    Ref<Node> _iconNoti;
    std::shared_ptr<BrekTower> _config;
};

}  // namespace game
