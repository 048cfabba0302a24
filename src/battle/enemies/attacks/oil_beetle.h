// The pollen thief. While it walks on the map it pulls one pick-up at a time on to its magnet and carries it; unless
// the player taps the pick-up in time, it is lost.
#pragma once

#include "battle/enemies/attacks/bites.h"
#include "engine/tween/tween.h"

namespace game {

class PollenCollectableItem;

class BrekEnemyOilBeetleController : public EnemyDoubleBite {
public:
    void Start() override;
    void Update() override { CheckMagnetPollen(); }
    void OnDisable() override;

protected:
    Vec2 HitEffectPosition(const BrekTowerController&) const override { return Unit().Position(); }

private:
    void DoScanPollenByMagnet();
    engine::Routine DoMagnetPollen();
    void CheckMagnetPollen();
    void LetGo();

    Ref<Node> _magnetPollenPosition;
    Ref<PollenCollectableItem> _pollen;  // claimed, on its way, or carried
    engine::Job _theft;
    engine::Tween _pull;
    bool _isOutbid = false;
};

}  // namespace game
