// A kind of power-up: what the player drags onto the garden. Its skill tree adds to the totals of this run's copy.
#pragma once

#include <string>

#include "base/fields.h"
#include "base/math.h"
#include "base/named_enum.h"

namespace game {

struct BrekPowerUp {
    NESTED_ENUM(Type, None, Ultimate, SoundWave, PoppingSeed, LemonGrass, ElectricalSwarm, Heal, Freeze, Wind,
                LinkingChain, Pollen);

    std::string powerUpName;
    std::string powerUpCode;
    std::string displayName;  // when blank, powerUpName is shown
    std::string Description;
    Type type = Type::None;
    int unblockLevel = -1;  // the player level from which the shop sells it; -1 for never

    int damagePoint = 0;
    float damageSize = 0;
    float rechargeSpeed = 0;  // seconds
    int numberOfUse = 0;
    float duration = 0;  // seconds
    bool IsSingleTarget = false;

    std::string avatar;      // a picture
    std::string hitEffect;   // a template
    std::string controller;  // the template that acts in battle
    std::string sfx;

    float TotalReduceCooldown = 0;    // percent
    float TotalIncreaseAttack = 0;    // percent
    float TotalIncreaseSize = 0;      // absolute
    float TotalIncreaseDuration = 0;  // percent

    FIELDS(powerUpName, powerUpCode, displayName, Description, type, unblockLevel, damagePoint, damageSize,
           rechargeSpeed, numberOfUse, duration, IsSingleTarget, avatar, hitEffect, controller, sfx,
           TotalReduceCooldown, TotalIncreaseAttack, TotalIncreaseSize, TotalIncreaseDuration);

    float GetCurrentCoolDown() const { return rechargeSpeed * (100 - TotalReduceCooldown) / 100; }
    int GetCurrentAttack() const {
        return base::RoundHalfEven((TotalIncreaseAttack + 100) * static_cast<float>(damagePoint) / 100);
    }
    float GetCurrentDamageSize() const { return damageSize + TotalIncreaseSize; }
    float GetCurrentDuration() const { return duration * (TotalIncreaseDuration + 100) / 100; }
};

// The tool that takes a tower off the garden.
struct BrekDestroyTower {
    float rechargeSpeed = 0;  // seconds
    FIELDS(rechargeSpeed);
};

}  // namespace game
