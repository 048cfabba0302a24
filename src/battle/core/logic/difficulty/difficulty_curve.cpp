/*
 * Builds the challenge that each level should reach, and compares given challenges with their
 * neighbours and with such a target. Build and Detect share no state: the caller carries the curve
 * from one to the other, both indexed by level from 0. Boss levels stay out of the neighbours'
 * mean and are never flagged.
 */
#include "battle/core/logic/difficulty/difficulty_curve.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// How far a level lies above the mean of the ordinary levels around it, as a share of that mean.
float ResidualAt(int level, int radius, const std::vector<float>& challenge, const std::vector<bool>& isBoss) {
    float sum = 0;
    int count = 0;
    // The window includes the level itself, so a peak lifts its own mean: 10, 16, 10 has a mean of
    // 12 and a residual of 0.33 in the middle.
    for (int i = std::max(level - radius, 0); i <= level + radius && i < std::ssize(challenge); ++i) {
        if (DifficultySpikeDetector::IsBoss(isBoss, i)) continue;
        sum += challenge[i];
        ++count;
    }
    // Also covers a window of boss levels alone, where count is 0 and the mean could not be taken.
    if (sum <= 0) return 0;
    const float mean = sum / count;
    return (challenge[level] - mean) / mean;
}

}  // namespace

std::vector<float> DifficultyTargetCurve::Build(int levelCount, const TargetCurveParams& params,
                                                const std::vector<bool>& isBoss) {
    std::vector<float> curve;
    for (int i = 0; i < levelCount; ++i) {
        // The first level skips the division, which would be 0 / 0 when there is one level. With a
        // Gamma of 2, halfway gives 0.25, so a climb from 15 to 75 stands at 30.
        const float way = i == 0 ? 0 : std::pow(i / (levelCount - 1.0f), params.Gamma > 0 ? params.Gamma : 1);
        const float ordinary = params.StartChallenge + (params.EndChallenge - params.StartChallenge) * way;
        curve.push_back(DifficultySpikeDetector::IsBoss(isBoss, i) ? params.BossTarget : ordinary);
    }
    return curve;
}

std::vector<LevelFlag> DifficultySpikeDetector::Detect(const std::vector<float>& challenge,
                                                       const std::vector<bool>& isBoss,
                                                       const std::vector<float>& target,
                                                       const SpikeThresholds& thresholds) {
    std::vector<LevelFlag> flags(challenge.size());
    for (int i = 0; i < std::ssize(challenge); ++i) {
        LevelFlag& flag = flags[i];
        flag.LocalResidual = ResidualAt(i, std::max(thresholds.Radius, 1), challenge, isBoss);
        // A boss keeps its residual but goes no further.
        if (IsBoss(isBoss, i)) continue;
        if (flag.LocalResidual > thresholds.SpikeFrac) {
            flag.Kind = FlagKind::Spike;
        } else if (flag.LocalResidual < -thresholds.SpikeFrac) {
            flag.Kind = FlagKind::Valley;
        }
        // A level past the end of the target reads as 0 and is not judged against it.
        if (const float aim = Target(target, i); aim > 0) {
            const float miss = (challenge[i] - aim) / aim;
            flag.AboveTarget = miss > thresholds.TargetFrac;
            flag.BelowTarget = miss < -thresholds.TargetFrac;
        }
    }
    return flags;
}

}  // namespace game
