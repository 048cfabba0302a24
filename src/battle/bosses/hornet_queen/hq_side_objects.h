// What the Hornet Queen makes and then leaves to itself. All of it outlives her.
#pragma once

#include "battle/bosses/framework/boss_arena.h"
#include "battle/bosses/framework/boss_barricade.h"
#include "engine/physics/collider.h"

namespace game {

inline constexpr char kWaspCode[] = "ENEMY_WASP";

// A wall of honeycomb that lets out wasps.
class HQShield : public BossBarricade {
public:
    static constexpr float SPAWN_TIME = 1;  // real seconds after it begins to open

    FIELDS_WITH_BASE(BossBarricade, _spawnPos);

private:
    engine::Routine Stand() override;

    Ref<Node> _spawnPos;
};

// The tornado. It passes through every tower of its lane.
class HQProjectile : public engine::Component, public engine::TriggerListener {
public:
    FIELDS(_moveSpeed);

    Event<BrekTowerController&> OnHitDisableTarget;

    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float _moveSpeed = 3;
};

// A wasp's egg that falls out of the sky on the point where it is made.
class HQSpecialProjectile : public engine::Component {
public:
    FIELDS(_moveSpeed);

    Event<Vec2> OnReachedTargetPos;
    Event<BrekTowerController&> OnTargetAvailableWhenReached;

    void SetTarget(KnownTower target) { _target = target; }

    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    float _moveSpeed = 5;

    KnownTower _target;
    Vec2 _targetPos{};
};

}  // namespace game
