// What a power-up finds behind a collider: a pest, a tower, or something on a boss's side.
#pragma once

#include <string>

#include "battle/enemies/logic/targets.h"
#include "engine/physics/collider.h"

namespace game {

class BossAdapter;

// Good for the frame in which it is made. What the target cannot take is not done to it.
class PowerUpTarget {
public:
    explicit PowerUpTarget(const engine::Collider& collider);

    const std::string& Name() const { return _collider.GetNode()->Name(); }
    bool IsNest() const;  // power-ups leave those alone
    bool TakesEffects() const { return _boss || _effectTarget; }
    bool TakesDamageAndEffects() const { return _boss || (_damagable && _effectTarget); }

    void TakeDamage(float damage) const;
    void TakeEffect(EffectPtr effect) const;

private:
    const engine::Collider& _collider;
    BossAdapter* _boss;
    IDamagable* _damagable;
    IEffectTarget* _effectTarget;
};

}  // namespace game
