// A tower's eyes and body: it looks down the lane for pests and paces the tower's attacks. It reports whatever it
// sees; choosing a target is the tower's business.
#pragma once

#include <memory>
#include <vector>

#include "battle/core/sensors/lane_sensor.h"

namespace game {

class BrekTowerController;
class BrekTower;

class BrekTowerOverlapBox : public LaneSensor {
public:
    FIELDS_WITH_BASE(LaneSensor, _maxOverlapResults);

    // Before the first attack only when something is in range; after it, every tick once the interval has run out.
    Event<const Colliders&> OnHitEnemies;

    void OnCreate() override;

    void SetTowerData(std::shared_ptr<BrekTower> data);  // for every use of a pooled body
    void CacheOverlapBounds();                           // after a change of range
    Vec2 GetOverlapCenter() const;
    void DeselectedDrag();  // the tower has been put down
    void OnOffCollider(bool on) { SwitchBody(on); }

    void Tick(float deltaTime);
    void OverlapCollisions();
    void SendCallbackToTower() { OnHitEnemies.Raise(_hitColliders); }
    void UpdateAttackInterval();                   // the tower has begun an attack
    Colliders OverlapCollisionsHotUpdate() const;  // what is in range at this moment

private:
    int _maxOverlapResults = 24;

    Ref<BrekTowerController> _controller;
    std::shared_ptr<BrekTower> _data;
    float _readyInterval = 0;  // seconds of warm-up left
    bool _isDeselectedDrag = false;
};

}  // namespace game
