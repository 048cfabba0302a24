// Decides, for each pest that enters the map, whether it is an elite and of which affix.
#pragma once

#include <functional>
#include <string_view>

#include "battle/core/logic/difficulty/elite_tuning.h"

namespace game {

struct EliteVerdict {
    bool IsElite = false;
    EliteAffix Affix = EliteAffix::Standard;
    float HpMult = 1;
    float DmgMult = 1;
    float SpeedMult = 1;
    float ScaleMult = 1;
    float AttackIntervalMult = 1;
    bool ReservedSlot = IsElite;  // its pest must call ReleaseSlot when it leaves

    static EliteVerdict NotElite() { return {}; }
};

// The running battle's odds, and its slots for elites alive at once.
struct EliteRuntimeState {
    static EliteRuntimeState& Session();

    float ResolvedChance = 0;
    int ResolvedMaxConcurrent = 0;
    int ActiveEliteCount = 0;
    int ArmedLevel = 0;                               // set by the battle's set-up
    std::function<float()> RollSource = DefaultRoll;  // from 0 up to, but not, 1

    void Arm(float resolvedChance, int resolvedMaxConcurrent);
    void Reset() { *this = {}; }
    bool TryReserveSlot();
    void ReleaseSlot();

    static float DefaultRoll();
};

struct EliteDecider {
    static bool IsEligible(bool isObstacleType, int waveIndex, int level,
                           const EliteTuning& tuning = EliteTuning::Active());
    static EliteVerdict RollForSpawn(bool isObstacleType, std::string_view enemyCode, int waveIndex, int level,
                                     float rollValue, float affixRollValue = 0, bool isRanged = false,
                                     EliteRuntimeState& state = EliteRuntimeState::Session(),
                                     const EliteTuning& tuning = EliteTuning::Active());
    static EliteAffix SelectAffix(float rollValue, bool isRanged = false,
                                  const EliteTuning& tuning = EliteTuning::Active());
    static EliteVerdict BuildVerdictForAffix(EliteAffix affix, bool isObstacleType, std::string_view enemyCode,
                                             int level, bool isRanged, bool reservesSlot,
                                             const EliteTuning& tuning = EliteTuning::Active());
    static bool SpeedBuffApplies(bool isObstacleType, std::string_view enemyCode, int level,
                                 const EliteTuning& tuning = EliteTuning::Active());
    // A pest's moving speed is its seconds a step, so a faster one has less.
    static float ApplySpeed(float baseMovingSpeed, float speedMult);
};

}  // namespace game
