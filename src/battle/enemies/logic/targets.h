// What towers, pests and bosses look like to whatever hits them.
#pragma once

#include "battle/enemies/logic/character_effect.h"

namespace game {

class IDamagable {
public:
    virtual void TakeDamage(float damage) = 0;
    virtual bool IsAlive() const = 0;

protected:
    ~IDamagable() = default;
};

class IEffectTarget {
public:
    // The flags only choose how the effect's icon is drawn.
    virtual void TakeEffect(EffectPtr effect, bool addCount = false, bool isTower = false) = 0;

protected:
    ~IEffectTarget() = default;
};

class IDamagableAndEffectable : public IDamagable, public IEffectTarget {
protected:
    ~IDamagableAndEffectable() = default;
};

}  // namespace game
