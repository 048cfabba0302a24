// How a tower's stats grow, and how authored slows, stuns and ricochets are read. Percentages run from 0 to 100;
// seconds are game time.
#pragma once

#include <limits>
#include <span>

namespace game {

struct BrekTowerStatMath {
    static constexpr float LevelGrowthFactor = 1.04f;

    static float LevelScale(float baseStat, int level);
    // Each percentage builds on the ones before it.
    static float FoldSkillTreeStat(float scaledStat, std::span<const float> unlockedPercents, bool roundIncrement);
    static float Compute(float baseStat, int level, std::span<const float> unlockedPercents, bool roundIncrement) {
        return FoldSkillTreeStat(LevelScale(baseStat, level), unlockedPercents, roundIncrement);
    }
};

struct BrekAttackSpeedDebuff {
    static constexpr float MaxSlowPercent = 100;
    static constexpr float DefaultDurationSeconds = 5;
    static constexpr float ProcCooldownSeconds = 10;

    class ProcCooldownGate {
    public:
        bool TryConsume(float now, float cooldown);
        void Reset() { _nextProcTime = -std::numeric_limits<float>::infinity(); }

    private:
        float _nextProcTime = 0;
    };

    static float ResolveSlowPercent(float authoredPercent);
    static float ResolveDurationSeconds(float authoredValue);
};

struct BrekMovingSpeedDebuff {
    static constexpr float MaxSlowPercent = 100;
    static constexpr float DefaultDurationSeconds = 3;

    static float ResolveSlowPercent(float authoredPercent);
    static float ResolveDurationSeconds(float authoredValue);
    static float ResolveTimeScale(float authoredPercent);  // the factor on the pest's speed
};

struct BrekMeleeStunProc {
    static constexpr float PillBugBaseChancePercent = 20;
    static constexpr float DefaultStunDurationSeconds = 2;
    static constexpr float MaxChancePercent = 100;

    static float ResolveChancePercent(float basePercent, float bonusPercent);
    static float ResolveStunDurationSeconds(float baseSeconds, float increaseDefaultStunDurationValue);
};

struct BrekRicochetDamage {
    static constexpr float DefaultBouncePercent = 50;
    static constexpr float MaxBouncePercent = 100;

    static float ResolveBouncePercent(float authoredPercent);
    static float BouncedDamage(float directDamage, float bouncePercent) { return directDamage * bouncePercent / 100; }
    static float DamageForHit(float directDamage, bool hasBounced, bool hasRicochetNode, float authoredPercent);
};

// In these languages the unit after a range would have to agree with the number, so it is left out.
struct BrekRangeUnitRule {
    static constexpr int RussianLanguageCode = 6;
    static constexpr int PortugueseLanguageCode = 7;

    static bool HideRangeUnit(int languageCode) {
        return languageCode == RussianLanguageCode || languageCode == PortugueseLanguageCode;
    }
};

}  // namespace game
