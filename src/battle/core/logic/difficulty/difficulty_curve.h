// For level designers: the challenge that the campaign aims at, and the levels that stray from it or their neighbours.
#pragma once

#include <vector>

#include "base/named_enum.h"

namespace game {

struct TargetCurveParams {
    float StartChallenge = 15;
    float EndChallenge = 75;
    float Gamma = 1;
    float BossTarget = 95;
};

struct DifficultyTargetCurve {
    static std::vector<float> Build(int levelCount, const TargetCurveParams& params, const std::vector<bool>& isBoss);
};

NAMED_ENUM(FlagKind, None, Spike, Valley);

struct LevelFlag {
    FlagKind Kind = FlagKind::None;
    bool AboveTarget = false;
    bool BelowTarget = false;
    float LocalResidual = 0;
};

struct SpikeThresholds {
    int Radius = 3;  // levels either side
    float SpikeFrac = 0.15f;
    float TargetFrac = 0.2f;
};

struct DifficultySpikeDetector {
    static std::vector<LevelFlag> Detect(const std::vector<float>& challenge, const std::vector<bool>& isBoss,
                                         const std::vector<float>& target, const SpikeThresholds& thresholds = {});
    static bool IsBoss(const std::vector<bool>& isBoss, size_t i) { return i < isBoss.size() && isBoss[i]; }
    static float Target(const std::vector<float>& target, size_t i) { return i < target.size() ? target[i] : 0; }
};

}  // namespace game
