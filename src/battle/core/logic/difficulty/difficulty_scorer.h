// A level designer's measure of how demanding a level's waves are. The game itself never asks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A negative cost counts as 0, but the enemy's kind still adds to the variety. It counts as new
// only if UnblockLevel equals the scored level.
struct EnemyInput {
    int Cost = 0;
    int UnblockLevel = 0;  // where its kind is first met
    int TypeId = 0;
};

// Timeline is the burst's start within its wave, and Offset the gap between one enemy and the next
// before OffsetScale is applied.
struct BurstInput {
    float Timeline = 0;
    float Offset = 0;
    std::vector<EnemyInput> Enemies;
};

struct WaveInput {
    std::vector<BurstInput> Bursts;
};

// The waits and offsets count only through their scales, which start at 0, so a caller that leaves
// a scale unset loses that part of the duration.
struct DifficultyScoreInput {
    int LevelNumber = 0;
    int ModeIndex = 0;  // a DdaGameMode
    bool IsBossLevel = false;
    float BossHp = 0;
    int OpenLaneCount = 0;
    float StartPollen = 0;
    float PreWaveWaitSeconds = 0;
    float InterWaveSeconds = 0;
    float OffsetScale = 0;
    float InterWaveScale = 0;
    float PreWaveWaitScale = 0;
    // At 0 or less there is no felt difficulty.
    float PlayerPower = 0;
    std::optional<float> ControlMultiplierOverride;
    std::vector<WaveInput> Waves;
};

// A boss level fills in Challenge and leaves the six shares at 0, so zeros there do not mean an
// easy level.
struct DifficultyScoreResult {
    // From 0 to 1.
    float Spatial = 0;
    float Intensity = 0;
    float ThreatBudget = 0;
    float Scarcity = 0;
    float Variety = 0;
    float Novelty = 0;

    float Challenge = 0;  // from 0 to 100
    float ControlMultiplier = 0;
    std::optional<float> FeltDifficulty;
    bool IsBossProxy = false;
    std::string Note;
};

// The Ref values are those at which a measure reads 1.
struct DifficultyScoringConstants {
    static constexpr float RefThreatBudget = 130000;
    static constexpr float RefIntensity = 420;
    static constexpr float MaxLanes = 5;
    static constexpr float RefStartPollen = 500;
    static constexpr float NoEconomyScarcity = 0.5f;
    static constexpr float RefVarietyTypes = 12;
    static constexpr float RefNoveltyTypes = 2;
    static constexpr float RefBossHp = 150000;
    // The five weights add up to 1, which keeps Challenge within 100. Raise one only by lowering
    // another.
    static constexpr float WIntensity = 0.3f;
    static constexpr float WThreat = 0.25f;
    static constexpr float WScarcity = 0.25f;
    static constexpr float WVariety = 0.1f;
    static constexpr float WNovelty = 0.1f;
    static constexpr int RefRosterSize = 12;
    static constexpr int RefSkillNodes = 100;
    // Its length also sets the highest mode that ClampMode lets through, so a new mode needs an
    // entry here.
    static constexpr std::array ControlMultiplier{1.0f, 1.15f, 1.25f, 1.2f};  // by mode
};

struct DifficultyScorer {
    static constexpr float DurationEpsilon = 0.001f;

    static DifficultyScoreResult Score(const DifficultyScoreInput& input);
    static float ComputeScarcity(int modeIndex, float startPollen);
    static int ClampMode(int modeIndex);
    // A NaN fails the comparison and becomes 0 as well.
    static float NonNegative(float value) { return value > 0 ? value : 0; }
};

}  // namespace game
