// A pest's eyes and body: it looks towards the garden for towers and paces the pest's attacks.
#pragma once

#include <memory>

#include "battle/core/sensors/lane_sensor.h"

namespace game {

class BrekEnemyController;
struct BrekEnemy;

class BrekEnemyOverlapBox : public LaneSensor {
public:
    // The first contact at once; after that every tick once the interval has run out, also with nothing in range.
    Event<const Colliders&> OnHitTowers;

    void OnCreate() override;
    void OnEnable() override;

    void SetData(std::shared_ptr<BrekEnemy> data);  // for every use of a pooled body
    void RefreshOverlapData();                      // after a change of range
    void OffCollider(bool on) { SwitchBody(on); }   // true switches it on

    void Tick(float deltaTime);
    void OverlapCollisions(float deltaTime);
    void SendCallbackToTower() { OnHitTowers.Raise(_hitColliders); }
    void UpdateAttackInterval();  // the pest has swung

private:
    Ref<BrekEnemyController> _controller;
    std::shared_ptr<BrekEnemy> _data;
};

// Marks the body of a boss, which finds its targets in its own ways.
class BrekBossOverlapBox : public engine::Component {};

}  // namespace game
