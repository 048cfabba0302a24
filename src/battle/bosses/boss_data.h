// The numbers that only one boss has, on top of those in BrekBoss. The files are in content/units/bosses.
#pragma once

#include <vector>

#include "core/units/asset.h"
#include "core/units/boss.h"

namespace game {

struct BrekEnemy;

struct BrekBossBeetleKing : BrekBoss {
    float GoldenArmorDuration = 0;  // seconds
    float GoldenArmorPercent = 0;   // of the damage, taken away
    FIELDS_WITH_BASE(BrekBoss, GoldenArmorDuration, GoldenArmorPercent);
};

struct BrekBossHornetQueen : BrekBoss {
    int SummonCount = 8;                  // 5 to 10
    float DisableStunDuration = 5;        // seconds
    base::Vec2 AttackTargetRange{2, 3};   // the fewest and the most towers
    base::Vec2 SpecialTargetRange{3, 5};  // likewise
    float SpecialCooldownTime = 30;       // game seconds
    std::vector<Asset<BrekEnemy>> EnemiesToSummon;
    FIELDS_WITH_BASE(BrekBoss, SummonCount, DisableStunDuration, AttackTargetRange, SpecialTargetRange,
                     SpecialCooldownTime, EnemiesToSummon);
};

struct BrekBossScorpionKing : BrekBoss {
    float AOEDamageScaling = 0.5f;  // the fire ball's splash, as a share of the attack
    FIELDS_WITH_BASE(BrekBoss, AOEDamageScaling);
};

}  // namespace game
