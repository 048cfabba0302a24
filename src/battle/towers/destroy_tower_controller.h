// The removal tool, as it appears under the player's finger. Once armed it takes one look for a tower beneath it and
// removes that, with no question asked and no pollen given back.
#pragma once

#include <string>

#include "core/units/power_up.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace game {

class BrekTowerController;

class BrekDestroyTowerController : public engine::Component {
public:
    static constexpr float DESTROY_VFX_LIFETIME = 3;  // seconds

    FIELDS(_isDestroy, _layerMaskTower, _vfxClickTower);

    void UseDestroyTowerItem();  // arms it and looks at once
    void SetDestroyData(const BrekDestroyTower& data) { _dataForReference = data; }

    void OnEnable() override { ScanAndUseItem(); }
    void Start() override { ScanAndUseItem(); }
    void FixedUpdate() override { ScanAndUseItem(); }

private:
    void ScanAndUseItem();
    void Remove(BrekTowerController& tower);
    void CreatedVfxDestroyTower(const Node& target) const;

    bool _isDestroy = false;  // armed
    engine::LayerMask _layerMaskTower;
    std::string _vfxClickTower;  // template
    BrekDestroyTower _dataForReference;
};

}  // namespace game
