/*
 * Arming makes a small value that is filled if the attack type suits the moment and unarmed
 * otherwise, so callers can store it without checking. When the attack lands, that value is asked
 * what to apply. The latch is separate and tells a first hit from later ones, by spawn and not by
 * body.
 */
#include "core/units/logic/attack_passives.h"

#include <utility>

namespace game {

BrekPendingAttackPassive BrekPendingAttackPassive::Arm(int attackType, int enemyTypeOrdinal, float damage) {
    if (!BrekAttackPassiveTiming::AppliesOnImpact(attackType)) return None();
    return {enemyTypeOrdinal, damage, true};
}

BrekPendingAttackPassive BrekPendingAttackPassive::ArmForMeleeHit(int attackType, int enemyTypeOrdinal, float damage) {
    if (!BrekAttackPassiveTiming::AppliesOnMeleeHit(attackType)) return None();
    return {enemyTypeOrdinal, damage, true};
}

std::optional<BrekPendingAttackPassive> BrekPendingAttackPassive::TryConsume() {
    if (!IsArmed) return std::nullopt;
    // Hands out the contents and disarms in one step, so a second landing gets nothing.
    return std::exchange(*this, None());
}

BrekPendingProjectilePassive BrekPendingProjectilePassive::Arm(int attackType, int enemyTypeOrdinal,
                                                               std::string enemyCode) {
    if (!BrekAttackPassiveTiming::AppliesOnImpact(attackType)) return None();
    return {enemyTypeOrdinal, std::move(enemyCode), true};
}

// Reading leaves it armed, so the debuff can be read again; just the self-heal is used up.
std::optional<BrekPendingProjectilePassive::TowerDebuff> BrekPendingProjectilePassive::TryReadTowerDebuff() const {
    if (!IsArmed) return std::nullopt;
    return TowerDebuff{EnemyTypeOrdinal, EnemyCode};
}

bool BrekPendingProjectilePassive::TrySpendSelfHeal() {
    // The armed check comes first, so an unarmed passive is not marked as spent.
    return IsArmed && !std::exchange(SelfHealSpent, true);
}

bool BrekTowerOnHitDebuffPolicy::AppliesAtHit(int abilityOrdinal) {
    return abilityOrdinal == AbilityReduceAttackSpeedOfTheHitEnemy1S ||
           abilityOrdinal == AbilityFirstHitEnemyWillSlowMovingSpeed50Percent ||
           abilityOrdinal == AbilityAddChanceToSteal20PercentHpOnDamage ||
           abilityOrdinal == AbilityReduceMovingSpeedOfTheHitEnemy;
}

std::int64_t BrekFirstHitLatch::Key(int instanceId, int spawnGeneration) {
    // The instance fills the high 32 bits and the generation the low ones: 3 and 2 give
    // 12884901890. The unsigned cast stops a negative generation from overwriting the instance
    // bits.
    return static_cast<std::int64_t>(instanceId) << 32 | static_cast<std::uint32_t>(spawnGeneration);
}

bool BrekFirstHitLatch::TryConsume(int instanceId, int spawnGeneration) {
    const std::int64_t key = Key(instanceId, spawnGeneration);
    if (!_consumed.insert(key).second) return false;
    _insertionOrder.push_back(key);
    // The 513th key pushes out the oldest, whose spawn would then count as a first hit again. Set
    // and queue must hold the same keys.
    if (TrackedCount() > MaxTrackedKeys) {
        _consumed.erase(_insertionOrder.front());
        _insertionOrder.pop_front();
    }
    return true;
}

}  // namespace game
