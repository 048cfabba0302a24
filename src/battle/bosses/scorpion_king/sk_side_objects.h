// What the Scorpion King makes and then leaves to itself.
#pragma once

#include <string>

#include "battle/bosses/framework/boss_arena.h"
#include "battle/bosses/framework/boss_barricade.h"
#include "engine/physics/collider.h"

namespace game {

inline constexpr float kScorpionBlastRadius = 1.2f;

// A pillar with a gate, out of which scorpions come. It cannot be hit while it rises.
class SKPillar : public BossBarricade {
public:
    static constexpr float SUMMON_MARK = 2;  // game seconds after the gate has opened
    static constexpr float OPEN_SECONDS = 5;

    FIELDS_WITH_BASE(BossBarricade, _boxCollider, _sfxClose);

private:
    engine::Routine Stand() override;

    Ref<engine::Collider> _boxCollider;
    std::string _sfxClose;
};

// The fire ball. It flies to where its tower stands, or stood.
class SKProjectile : public engine::Component {
public:
    static constexpr float REACHED_THRESHOLD = 0.1f;

    FIELDS(_moveSpeed);

    Event<BrekTowerController&> OnReachedTarget;  // only when the tower is still there
    Event<Vec2> OnReachedDestination;

    void Setup(BrekTowerController& target);
    void FixedUpdate() override;

private:
    float _moveSpeed = 5;

    KnownTower _target;
    Vec2 _targetPos{};
};

// The chain. It binds every tower that it passes.
class SKProjectileDisable : public engine::Component, public engine::TriggerListener {
public:
    FIELDS(_speed);

    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float _speed = 0;
};

// The venom left by his strike. It bursts after a while, and no tower near it survives.
class SKExplosiveAttack : public engine::Component {
public:
    FIELDS(_dealDamageAfter, _fuse, _blast, _sfxBlast);

    void OnEnable() override;

private:
    void DealDamage();

    float _dealDamageAfter = 1.8f;  // game seconds
    Ref<Node> _fuse;                // what shows until then
    Ref<Node> _blast;               // and after
    std::string _sfxBlast;
};

}  // namespace game
