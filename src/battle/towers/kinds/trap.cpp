/*
 * These are the steps from which a kind builds its trap: charging and spending the wider attack,
 * hurting pests, showing the death and leaving the map. The charge lives in _timeUseUltimate, and
 * its icon is added and removed along with it.
 */
#include "battle/towers/kinds/trap.h"

#include "battle/core/pollen_drops.h"
#include "battle/enemies/effects/icon_buff_controller.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "battle/towers/tower_vfx.h"

namespace game {

namespace {

constexpr int kChargeIconIndex = 18;

}  // namespace

void Trap::ChargeAreaAttack() {
    _isUltimate = false;
    ++_timeUseUltimate;
    Tower().BuffIcons()->AddIndependenceBuffIcon(EffectType::IncreaseAoe, kChargeIconIndex, true, true);
}

void Trap::SpendAreaAttack() {
    // All charges go at once: after three ultimates a single spending brings the count from 3 to
    // 0.
    _timeUseUltimate = 0;
    Tower().BuffIcons()->RemoveIndependenceBuffIcon(EffectType::IncreaseAoe, kChargeIconIndex);
}

void Trap::Crush(BrekEnemyController& pest, float damage) {
    pest.TakeDamage(damage, false, true, true, true);
}

void Trap::HurtAllAround(float halfSide, bool dropsPollen) const {
    const int bonus = Data().addDamageForDefaultAbility ? Data().addDamageForDefaultAbilityValue : 0;
    for (const Victim target : PestsAround(Position(), halfSide)) {
        // A pest that is already dead must not be hit again, or it would drop pollen a second
        // time.
        if (target.IsDead()) continue;
        target.TakeDamage(target.DamageFrom(Data()) + static_cast<float>(bonus));
        if (dropsPollen) DropPollenIfKilled(target);
    }
}

// Call this after the damage, since it looks at whether the target is dead by then. The target
// must be a pest, because Pest() is used unchecked.
void Trap::DropPollenIfKilled(const Victim& target) const {
    if (Data().addChanceToSpawnAPollenWhenKilledAnEnemy && target.IsDead())
        BrekUtils::InstantiatePollen(target.Pest()->GetNode());
}

void Trap::ShowDeath() const {
    SpawnEffect("VFXEnemyDead", Position(), 0.3f);
}

void Trap::UseUp() {
    // The record is made while the tower is still in play, before the pool takes it back.
    Tower().RecordSelfDestructOnce();
    Tower().RecycleToPool();
}

}  // namespace game
