// What the traps share. The tower unit arms them and hides those that do not stand in the pests' way, as the kind's
// arming hooks say; a trap's attack is its springing.
#pragma once

#include "battle/towers/tower_attack_controller.h"

namespace game {

class Trap : public BrekTowerAttackController {
protected:
    bool HasGentleUltimate() const override { return true; }

    // The ultimate of most traps: it is over at once, and widens a later attack.
    void ChargeAreaAttack();
    void SpendAreaAttack();
    bool IsCharged() const { return _timeUseUltimate >= 1; }

    // A critical hit that is neither dodged nor shared.
    static void Crush(BrekEnemyController& pest, float damage);
    void HurtAllAround(float halfSide, bool dropsPollen) const;
    void DropPollenIfKilled(const Victim& target) const;
    void ShowDeath() const;
    void UseUp();  // it leaves the map
};

}  // namespace game
