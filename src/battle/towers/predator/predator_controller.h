// The predator plant, the last defence of a lane. When a pest reaches it, it bites, uproots itself and runs the length
// of the lane eating all it meets; then it is gone, and the lane offers to bring it back for an ad. With the right
// skills it also binds pests with a vine and makes pollen while it waits.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace engine {
class Rig;
}

namespace game {

class BrekDynamicAnimation;
class BrekEnemyController;
class BrekPredatorProjectileController;
class BrekTower;

class BrekPredatorController : public engine::Component, public engine::TriggerListener {
public:
    FIELDS(_projectile, _pollenSpawnTransform, _animation, _skeletonAnimation, _shadowObj, _layerMask, isDoPlatform);

    int Id = -1;                // its lane
    bool isDoPlatform = false;  // the next contact transforms it, and from then on it bites without running

    void SetSortingLayer(int lane);
    bool ConvertEnemyItConsumesIntoAPollen() const;
    bool HasBitten() const { return _isAttack; }
    bool IsHitFirstEnemy() const { return _isHitFirstEnemy; }

    void SetIdleAnimation();
    void SetMoveAnimation();
    void SetTransformAnimation();
    void SetShootAnimation();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    Vec2 LanePoint() const;
    BrekEnemyController* NearestEnemyInLane() const;
    float DistanceTo(const BrekEnemyController& enemy) const;
    void UpdateVine();
    void UpdatePollen();
    void ShootEnemy();
    engine::Routine Transform();
    void HitEnemy(BrekEnemyController& enemy);
    void Eat(BrekEnemyController& enemy);
    void BeginRun();
    void ResumeRun();

    Ref<BrekPredatorProjectileController> _projectile;
    Ref<Node> _pollenSpawnTransform;
    Ref<BrekDynamicAnimation> _animation;
    Ref<engine::Rig> _skeletonAnimation;
    Ref<Node> _shadowObj;
    engine::LayerMask _layerMask;

    std::shared_ptr<BrekTower> _predatorData;
    engine::Tween _run;
    Vec2 _originProjectilePosition{};
    float _timeShootEnemy = 0;   // game seconds until the next vine...
    float _timeSpawnPollen = 0;  // ...and the next pollen
    bool _isHitFirstEnemy = false;
    bool _isAttack = false;
};

}  // namespace game
