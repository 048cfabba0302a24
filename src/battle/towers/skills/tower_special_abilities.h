// The special abilities that a tower's template can list. They are a record only: every kind's own behaviour does
// what they describe, so applying them changes nothing in battle.
#pragma once

#include <memory>
#include <vector>

#include "core/units/tower_abilities.h"
#include "engine/scene/component.h"

namespace game {

class BrekTower;

struct TowerSpecialAbilities {
    TowerSpecialAbilitiesConfig ability = TowerSpecialAbilitiesConfig::None;
    float valueAbility = 0;
    FIELDS(ability, valueAbility);
};

class BrekTowerSpecialAbilities : public engine::Component {
public:
    FIELDS(_towerSpecialAbilities);

    bool isApplyAbilities = false;

    void SetSpecialAbilities(std::shared_ptr<BrekTower> data) { _dataForReference = std::move(data); }
    void ApplySpecialAbilities() { isApplyAbilities = true; }

    void Start() override { isApplyAbilities = false; }

private:
    std::vector<TowerSpecialAbilities> _towerSpecialAbilities;
    std::shared_ptr<BrekTower> _dataForReference;
};

}  // namespace game
