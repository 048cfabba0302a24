// A boss's plain attack: a blow struck straight at a tower, or one thrown thing at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/physics/collider.h"

namespace game {

struct BrekBoss;

class BrekBossProjectileController : public engine::Component {
public:
    FIELDS(_force);

    void SetBossData(std::shared_ptr<BrekBoss> data) { _dataForCalculator = std::move(data); }
    void AttackTower(int damage, Node* init, Node* tower);  // a throw starts at `init`

private:
    void Strike(int damage, Node& tower) const;
    void Throw(int damage, Vec2 from);

    float _force = 5;
    std::shared_ptr<BrekBoss> _dataForCalculator;
    Ref<Node> _projectile;
};

// The thrown thing. It hurts the first tower it touches.
class BrekBossProjectileItem : public engine::Component, public engine::TriggerListener {
public:
    void SetDamage(int damage) { _damage = damage; }
    void SetExplosion(std::string effect) { _explosion = std::move(effect); }
    void AddForce(float force);  // towards the garden

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::string _explosion;  // a template
    int _damage = 0;
};

}  // namespace game
