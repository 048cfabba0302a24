/*
 * Scores a level from 0 to 100 out of its waves, or out of the boss's health alone on a boss
 * level. Score limits the mode to the known ones, picks one of the two paths, and then applies the
 * mode's multiplier and the player's power to whichever result came back. The wave path adds up
 * cost and kinds over all enemies, estimates how long they take to arrive, and weighs the shares
 * together. Nothing is kept between calls.
 */
#include "battle/core/logic/difficulty/difficulty_scorer.h"

#include <set>

#include "base/math.h"
#include "battle/core/logic/difficulty/dda_tuning.h"

namespace game {
namespace {

using base::Clamp01;
using Constants = DifficultyScoringConstants;
constexpr auto NonNegative = DifficultyScorer::NonNegative;

float DurationOf(const DifficultyScoreInput& input) {
    float seconds = NonNegative(input.PreWaveWaitScale) * NonNegative(input.PreWaveWaitSeconds);
    // Waves follow one another, so their spans add up, while the bursts of a wave overlap, so only
    // the longest counts.
    for (const WaveInput& wave : input.Waves) {
        float span = 0;
        for (const BurstInput& burst : wave.Bursts) {
            const float gap = NonNegative(input.OffsetScale) * NonNegative(burst.Offset);
            // The first enemy comes at the burst's own time and the others a gap apart: a start of
            // 2, a gap of 0.5 and 5 enemies end at 4. The signed size matters, since an empty
            // burst gives -1 here.
            span = std::max(span, NonNegative(burst.Timeline) + gap * (std::ssize(burst.Enemies) - 1));
        }
        seconds += NonNegative(input.InterWaveScale) * NonNegative(input.InterWaveSeconds) + span;
    }
    return seconds;
}

DifficultyScoreResult ScoreBoss(float bossHp) {
    return {.Challenge = 100 * Clamp01(bossHp / Constants::RefBossHp),
            .IsBossProxy = true,
            .Note = bossHp > 0 ? "boss level — HP proxy" : "boss level — score N/A"};
}

DifficultyScoreResult ScoreWaves(const DifficultyScoreInput& input, int mode) {
    float cost = 0;
    std::set<int> kinds;
    std::set<int> newKinds;
    for (const WaveInput& wave : input.Waves) {
        for (const BurstInput& burst : wave.Bursts) {
            for (const EnemyInput& enemy : burst.Enemies) {
                cost += std::max(enemy.Cost, 0);
                kinds.insert(enemy.TypeId);
                if (enemy.UnblockLevel == input.LevelNumber) newKinds.insert(enemy.TypeId);
            }
        }
    }
    // Keeps the intensity finite when the level has no waits or spans at all.
    const float seconds = std::max(DurationOf(input), DifficultyScorer::DurationEpsilon);
    // The reference values are floats, so whole counts divide without truncation: 6 kinds out of
    // 12 give 0.5.
    DifficultyScoreResult score{.Spatial = Clamp01(input.OpenLaneCount / Constants::MaxLanes),
                                .Intensity = Clamp01(cost / seconds / Constants::RefIntensity),
                                .ThreatBudget = Clamp01(cost / Constants::RefThreatBudget),
                                .Scarcity = DifficultyScorer::ComputeScarcity(mode, input.StartPollen),
                                .Variety = Clamp01(kinds.size() / Constants::RefVarietyTypes),
                                .Novelty = Clamp01(newKinds.size() / Constants::RefNoveltyTypes)};
    // Open lanes scale the whole sum instead of adding to it: 3 lanes of 5 and a weighted sum of
    // 0.5 give 30, and no open lanes give 0.
    score.Challenge = 100 * score.Spatial *
                      (Constants::WThreat * score.ThreatBudget + Constants::WIntensity * score.Intensity +
                       Constants::WScarcity * score.Scarcity + Constants::WVariety * score.Variety +
                       Constants::WNovelty * score.Novelty);
    return score;
}

}  // namespace

DifficultyScoreResult DifficultyScorer::Score(const DifficultyScoreInput& input) {
    const int mode = ClampMode(input.ModeIndex);
    DifficultyScoreResult score = input.IsBossLevel ? ScoreBoss(input.BossHp) : ScoreWaves(input, mode);
    // The override is taken as it is, without limits, and holds for boss levels too.
    score.ControlMultiplier = input.ControlMultiplierOverride.value_or(Constants::ControlMultiplier[mode]);
    if (input.PlayerPower > 0) score.FeltDifficulty = score.ControlMultiplier * score.Challenge / input.PlayerPower;
    return score;
}

float DifficultyScorer::ComputeScarcity(int modeIndex, float startPollen) {
    // The random modes ignore the starting pollen. In the others, 125 of 500 gives a scarcity of
    // 0.75.
    if (UsesAverageAggregation(static_cast<DdaGameMode>(modeIndex))) return Constants::NoEconomyScarcity;
    return 1 - Clamp01(startPollen / Constants::RefStartPollen);
}

int DifficultyScorer::ClampMode(int modeIndex) {
    // The result indexes the multiplier table, so an unknown mode such as 7 must become the last
    // one, 3.
    return std::clamp<int>(modeIndex, 0, Constants::ControlMultiplier.size() - 1);
}

}  // namespace game
