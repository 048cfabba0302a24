/*
 * Checks the arithmetic behind a battle's difficulty without running one: the player's power, the
 * step it leads to, elites and their rewards, lanes, the drain on disabled towers and the scores
 * of levels. Random choices are passed in as rolls or drawn from a seeded generator, so each case
 * has a fixed answer. The elite tests also use a runtime state, which must be armed with a chance
 * and a number of slots before a roll can succeed. Empty tuning braces mean the default tuning, so
 * changing a default can change the expected numbers.
 */
#include <gtest/gtest.h>

#include "base/random.h"
#include "battle/core/logic/difficulty/dda_runtime_state.h"
#include "battle/core/logic/difficulty/dda_step_resolver.h"
#include "battle/core/logic/difficulty/difficulty_curve.h"
#include "battle/core/logic/difficulty/difficulty_scorer.h"
#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/logic/difficulty/elite_drop.h"
#include "battle/core/logic/difficulty/forced_elites.h"
#include "battle/core/logic/difficulty/lane_assignment.h"
#include "battle/core/logic/difficulty/player_power.h"
#include "battle/core/logic/difficulty/tower_disable_drain.h"
#include "offline/logic/elite_bounty.h"

namespace game {
namespace {

TEST(Difficulty, AStrongRosterMeetsTougherPests) {
    using enum DdaGameMode;
    // The same power of 70 earns a step on level 20 but none on level 21, so what is expected of
    // the player jumps between them. At 35 the first step begins above 98 and no later than 100.
    const struct {
        float power;
        int level;
        DdaGameMode mode;
        int step;
    } cases[] = {{0, 35, Classic, 0},  {98, 35, Classic, 0}, {100, 35, Classic, 1},   {120, 35, Classic, 2},
                 {70, 20, Classic, 1}, {70, 21, Classic, 0}, {9, 15, RandomTower, 2}, {999, 100, Classic, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DdaStepResolver::Resolve(c.power, c.level, c.mode, {}).Step, c.step) << c.power << " on " << c.level;
    }
    // A ratio of 3 would earn more than one step without the cap.
    EXPECT_EQ(DdaStepResolver::StepForRatio(3, {.StepCap = 1}), 1);
    // Over two waves the first gets half the rise, 1 + 0.1 / 2 = 1.05, and waves past the ramp
    // keep the full 1.1. A ramp of no waves gives the full rise at once instead of dividing by
    // zero.
    EXPECT_FLOAT_EQ(DdaHpRamp::Multiplier(0.1f, 0, 2), 1.05f);
    EXPECT_FLOAT_EQ(DdaHpRamp::Multiplier(0.1f, 5, 2), 1.1f);
    EXPECT_FLOAT_EQ(DdaHpRamp::Multiplier(0.1f, 0, 0), 1.1f);
}

TEST(Difficulty, PowerIsASumForAChosenRosterAndAMeanForARandomOne) {
    const RosterTowerData roster[] = {{"A", 10, 2, 1, 0}, {"PREDATOR_PLANT", 50}, {"B", 5, -3}};
    // The plant's 50 does not reach the total of 19.5, so the mapper leaves it out. The random
    // mode's 9.75 is that total over the two towers that remain.
    const auto towers = DdaRosterMapper::Map(roster, {});
    EXPECT_FLOAT_EQ(DdaPowerModel::Compute(DdaGameMode::Classic, towers, {2, 5}, {6, 2}, {}), 19.5f + 3 + 6);
    EXPECT_FLOAT_EQ(DdaPowerModel::Compute(DdaGameMode::RandomTower, towers, {2, 5}, {6, 2}, {}), 9.75f + 2.5f + 3);
    // An empty roster has no mean to take and must give 0.
    EXPECT_EQ(DdaPowerModel::Compute(DdaGameMode::RandomTower, {}, {}, {}, {}), 0);
}

TEST(Elites, ComeFromLevel15AndTheSecondWaveExceptOnBossLevels) {
    const EliteTuning tuning;
    // A roll has to be below the chance, not equal to it: on level 25, 0.04 makes an elite and
    // 0.05 does not. That level also allows them in its first wave, which level 15 does not, and a
    // nest is refused even with a roll of 0.
    const struct {
        int level, wave;
        float roll;
        bool isNest, isElite;
    } cases[] = {{14, 3, 0, false, false},   {15, 0, 0, false, false},    {15, 1, 0.05f, false, true},
                 {15, 1, 0, true, false},    {25, 0, 0.04f, false, true}, {25, 0, 0.05f, false, false},
                 {71, 1, 0.12f, false, true}};
    for (const auto& c : cases) {
        // Every case gets a fresh state, since a successful roll takes a slot that would block the
        // cases after it.
        EliteRuntimeState state;
        state.Arm(tuning.ChanceForLevel(c.level), tuning.MaxConcurrentForBand(c.level));
        const auto verdict = EliteDecider::RollForSpawn(c.isNest, "", c.wave, c.level, c.roll, 0, false, state, tuning);
        EXPECT_EQ(verdict.IsElite, c.isElite) << "level " << c.level << ", wave " << c.wave;
    }
}

TEST(Elites, ShareTheirSlotsAndDrawAnAffixByWeight) {
    EliteRuntimeState state;
    state.Arm(1, 1);
    const auto roll = [&] { return EliteDecider::RollForSpawn(false, "", 1, 20, 0, 0.1f, true, state, {}); };
    const EliteVerdict shooter = roll();
    EXPECT_EQ(shooter.Affix, EliteAffix::Berserker);
    EXPECT_EQ(shooter.ScaleMult, 1);
    // The chance is still certain here; the roll fails because the first elite holds the only slot
    // until it is released.
    EXPECT_FALSE(roll().IsElite);
    state.ReleaseSlot();
    EXPECT_TRUE(roll().ReservedSlot);

    EXPECT_EQ(EliteDecider::SelectAffix(0.5f, false, {}), EliteAffix::Juggernaut);
    EXPECT_EQ(EliteDecider::SelectAffix(1, false, {.AffixWeights = {40, 20, 20, 0}}), EliteAffix::Berserker);
    // The first pest is ruled out by one list and the second by the other, which leaves index 2.
    // In the lane case the flags rule out lanes 0 and 2 in the same way.
    EXPECT_EQ(ForcedEliteSpawnPlanner::PickEnemyIndex({true, false, false}, {false, true, false}, 0), 2);
    EXPECT_EQ(ForcedEliteSpawnPlanner::PickLane(3, {true, false, true}, 1), 1);
}

TEST(Elites, PayABountyThatLandsInSight) {
    const std::string powerUps[] = {"A", "B", "C"};
    EXPECT_TRUE(EliteBountyDecider::Decide(true, 0.12, 0, powerUps, {}).IsFlower());
    // A roll of 1 picks the last power-up and must not run past the end of the list.
    EXPECT_EQ(EliteBountyDecider::Decide(true, 0.13, 1, powerUps, {}).PowerUpId, "C");
    // With no power-up to give, the result is nothing, not a flower in its place.
    EXPECT_TRUE(EliteBountyDecider::Decide(true, 0.13, 0, {}, {}).IsNone());
    EXPECT_TRUE(EliteBountyDecider::Decide(true, 0.36, 0, powerUps, {}).IsNone());

    // The landing point stays 0.6 inside the right edge: 10 - 0.6 = 9.4. Upwards the limits 1.5
    // and 2.5 would become 2.1 and 1.9, which cross, so the middle is used.
    const auto landing = EliteDropPlacement::Resolve(9.9f, 2, 1, 0, {}, 0, 10, 1.5f, 2.5f);
    EXPECT_FLOAT_EQ(landing.X, 9.4f);
    EXPECT_EQ(landing.Y, 2) << "no room between the margins";
    EXPECT_EQ(EliteDropTuning{.FlashAtSeconds = 25}.ClampedFlashAtSeconds(), 15);
}

TEST(Lanes, ConvergeFollowAndSpread) {
    // These are promises about any draw, so they are tried with twenty seeds instead of one
    // expected list.
    for (int seed = 0; seed < 20; ++seed) {
        base::RandomGenerator rng(seed);
        const auto distinctLanes = [&](int count, WaveLaneConstraints constraints) {
            const auto lanes =
                LaneAssignmentResolver::Resolve(WaveLaneRequestBuilder::Build(count, 0.5f, constraints), rng);
            return std::set(lanes.begin(), lanes.end()).size();
        };
        EXPECT_EQ(distinctLanes(12, {.ConvergenceLaneCount = 2}), 2u);
        EXPECT_EQ(distinctLanes(12, {.FollowsPreviousTank = true}), 1u);
        EXPECT_EQ(distinctLanes(5, {.AntiClumpMaxPerLane = 1}), 5u);
    }
}

TEST(DisableDrain, BillsWholeSecondsAndAddsUpHoweverTheTicksFall) {
    // Nine seconds at 3.5% of 333 come to 104.9, which is billed as 105. Rounding each second on
    // its own would give 12 * 9 = 108. The tick of 10 s is longer than the whole drain and must
    // not be charged for the extra second.
    for (const float tick : {0.1f, 0.1167f, 0.7f, 10.0f}) {
        TowerDisableDrain drain(9, 3.5f);
        int taken = 0;
        while (!drain.IsFinished()) {
            taken += drain.Tick(tick, 333);
            if (drain.ElapsedSeconds() < 0.99f) EXPECT_EQ(taken, 0);
        }
        EXPECT_EQ(taken, 105) << tick;
    }
}

TEST(LevelScores, WeighWavesAndFlagSpikes) {
    DifficultyScoreInput level{.LevelNumber = 3, .OpenLaneCount = 5, .StartPollen = 250, .OffsetScale = 1};
    // One wave with one group of two kinds of pest; the expected sum below lists the score's parts
    // separately, so a failure can be traced to one of them.
    level.Waves = {{{{90, 10, {{13000, 3, 1}, {8000, 1, 2}}}}}};
    EXPECT_NEAR(DifficultyScorer::Score(level).Challenge, 4.038f + 15 + 12.5f + 1.667f + 5, 0.01f);
    EXPECT_EQ(DifficultyScorer::Score({.IsBossLevel = true, .BossHp = 300000}).Challenge, 100);

    // The kind compares a level with its neighbours, here one on each side, while the target is a
    // separate curve. The middle level can therefore be a spike and still lie below its target.
    const auto flags =
        DifficultySpikeDetector::Detect({10, 20, 10}, {}, DifficultyTargetCurve::Build(3, {}, {}), {.Radius = 1});
    EXPECT_EQ(flags[0].Kind, FlagKind::Valley);
    EXPECT_EQ(flags[1].Kind, FlagKind::Spike);
    EXPECT_TRUE(flags[1].BelowTarget);
}

}  // namespace
}  // namespace game
