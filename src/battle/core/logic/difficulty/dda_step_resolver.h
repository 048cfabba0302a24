// Compares the player's power with a level's budget, and says how much tougher the pests get.
#pragma once

#include "battle/core/logic/difficulty/dda_tuning.h"

namespace game {

struct DdaStepResult {
    float Budget = 0;
    float Ratio = 0;
    int Step = 0;
    float HpPercent = 0;  // a fraction

    bool IsIdentity() const { return Step < 1 || HpPercent <= 0; }
};

// How one battle's step came about.
struct DdaRunBreakdown {
    DdaGameMode Mode = DdaGameMode::Classic;
    float TowerTerm = 0;
    float PredatorTerm = 0;
    float PowerupTerm = 0;
    float TotalPower = 0;
    float Budget = 0;
    float Threshold1Power = 0;
    float Threshold2Power = 0;
    int Step = 0;
    float HpPercent = 0;
    int LevelEnemyCount = 0;
};

struct DdaStepResolver {
    static DdaStepResult Resolve(float playerPower, int level, DdaGameMode mode = DdaGameMode::Classic,
                                 const DdaTuning& tuning = DdaTuning::Active());
    static float Budget(int level, DdaGameMode mode = DdaGameMode::Classic,
                        const DdaTuning& tuning = DdaTuning::Active());
    static int StepForRatio(float ratio, const DdaTuning& tuning = DdaTuning::Active());
};

}  // namespace game
