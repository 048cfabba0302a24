// Carries an on-hit passive from the start of an attack to its landing, so that it strikes once, and the very unit
// that it was meant for: bodies are pooled, and the same one may be another pest by then.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>

namespace game {

// The argument is the number of the pest's attack type.
struct BrekAttackPassiveTiming {
    static constexpr int AttackTypeNone = 0;
    static constexpr int AttackTypeMelee = 1;
    static constexpr int AttackTypeRange = 2;

    static bool AppliesOnMeleeHit(int attackType) { return attackType == AttackTypeMelee; }
    static bool AppliesOnImpact(int attackType) { return attackType == AttackTypeRange; }
    static bool AppliesAtSwing(int attackType) {
        return !AppliesOnMeleeHit(attackType) && !AppliesOnImpact(attackType);
    }
};

struct BrekPendingAttackPassive {
    int EnemyTypeOrdinal = 0;
    float Damage = 0;
    bool IsArmed = false;

    static BrekPendingAttackPassive None() { return {}; }
    static BrekPendingAttackPassive Arm(int attackType, int enemyTypeOrdinal, float damage);  // for a ranged pest
    static BrekPendingAttackPassive ArmForMeleeHit(int attackType, int enemyTypeOrdinal, float damage);
    std::optional<BrekPendingAttackPassive> TryConsume();  // what it held; it is unarmed afterwards
};

struct BrekPendingProjectilePassive {
    struct TowerDebuff {
        int EnemyTypeOrdinal = 0;
        std::string EnemyCode;
    };

    int EnemyTypeOrdinal = 0;
    std::string EnemyCode;
    bool IsArmed = false;
    bool SelfHealSpent = false;

    static BrekPendingProjectilePassive None() { return {}; }
    static BrekPendingProjectilePassive Arm(int attackType, int enemyTypeOrdinal, std::string enemyCode);
    std::optional<TowerDebuff> TryReadTowerDebuff() const;
    bool TrySpendSelfHeal();
};

struct BrekProjectileSelfHealRule {
    static bool IsAllowed(bool firerIsTheSameSpawn, bool firerAlive, bool firerBelowMaxHp,
                          bool alreadySpentThisProjectile) {
        return firerIsTheSameSpawn && firerAlive && firerBelowMaxHp && !alreadySpentThisProjectile;
    }
};

struct BrekTowerRetaliationRule {
    static bool MayLand(bool towerAlive, bool enemyAlive, bool firerIsTheSameSpawn, bool alreadySpentThisAttack) {
        return towerAlive && enemyAlive && firerIsTheSameSpawn && !alreadySpentThisAttack;
    }
};

// The abilities of a tower's defence branch that wait for the hit.
struct BrekTowerOnHitDebuffPolicy {
    static constexpr int AbilityReduceAttackSpeedOfTheHitEnemy1S = 4;
    static constexpr int AbilityFirstHitEnemyWillSlowMovingSpeed50Percent = 5;
    static constexpr int AbilityAddChanceToSteal20PercentHpOnDamage = 6;
    static constexpr int AbilityReduceMovingSpeedOfTheHitEnemy = 15;

    static bool AppliesAtHit(int abilityOrdinal);
    static bool AppliesAtSwing(int abilityOrdinal) { return !AppliesAtHit(abilityOrdinal); }
};

// The pests that a tower has hit at least once.
class BrekFirstHitLatch {
public:
    static constexpr int MaxTrackedKeys = 512;

    static std::int64_t Key(int instanceId, int spawnGeneration);
    bool TryConsume(int instanceId, int spawnGeneration);  // true the first time
    void Reset() { *this = {}; }
    int TrackedCount() const { return std::ssize(_consumed); }

private:
    std::unordered_set<std::int64_t> _consumed;
    std::deque<std::int64_t> _insertionOrder;
};

}  // namespace game
