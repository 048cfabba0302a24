#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/cyclopuff/logic/levels.h"

namespace game::cyclopuff {
namespace {

MissionStats Level(int level, int tier, std::vector<Mission> missions, int reward = 1000, int seconds = 30) {
    return {tier, level, std::move(missions), reward, seconds};
}

struct Heard {
    std::vector<int> announced;
    int failed = 0, done = 0, scored = 0, damage = 0, countedLevels = 0;
};

LevelMissions Machine(LevelTable table, base::RandomGenerator& random, Heard& heard) {
    LevelMissions machine(std::move(table), random);
    machine.onAnnounce = [&heard](int value) { heard.announced.push_back(value); };
    machine.onMissionFailed = [&heard] { ++heard.failed; };
    machine.onDoneAllMission = [&heard] { ++heard.done; };
    machine.onLevelScored = [&heard](int reward) { heard.scored += reward; };
    machine.onGameOver = [&heard](int damage) { heard.damage += damage; };
    machine.onCountMission = [&heard] { ++heard.countedLevels; };
    return machine;
}

void Advance(LevelMissions& machine, float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds; t += dt) machine.Update(dt);
}

TEST(CyclopuffDraw, TheOrderIsAlwaysAPermutationOfTheSevenTypes) {
    base::RandomGenerator random(3);
    for (int i = 0; i < 50; ++i) {
        std::vector<MissionType> order = DrawOrder(random);
        std::ranges::sort(order);
        for (int type = 1; type <= 7; ++type) EXPECT_EQ(order[type - 1], static_cast<MissionType>(type));
    }
}

TEST(CyclopuffDraw, DrawsTierTypesAndRaisesCountsPastLevelThirty) {
    base::RandomGenerator random(5);
    const MissionStats level = Level(35, 2,
                                     {{10, MissionType::NormalJBMission},
                                      {4, MissionType::TwisterMission},
                                      {3, MissionType::SmartJBMission},
                                      {1, MissionType::None}});
    for (int i = 0; i < 20; ++i) {
        const std::vector<SingleMission> drawn = DrawMissions(level, 35, random);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_NE(drawn[0].type, drawn[1].type);
        for (const SingleMission& mission : drawn) {
            EXPECT_NE(mission.type, MissionType::None);
            if (mission.type == MissionType::NormalJBMission) EXPECT_EQ(mission.PointNeeded, 15);
        }
    }
    // A type present twice is drawn twice, past the tier.
    const MissionStats twice = Level(1, 1, {{1, MissionType::ComboMission}, {2, MissionType::ComboMission}});
    EXPECT_EQ(DrawMissions(twice, 1, random).size(), 2u);
}

// Up to level 7 a chain longer than the level counts; from level 8 only a chain of exactly 9.
TEST(CyclopuffDraw, ComboMissionsWantLongerChainsUpToNine) {
    const struct {
        int level, chain;
        bool counts;
    } cases[] = {{1, 1, false}, {1, 2, true}, {5, 5, false}, {5, 6, true}, {7, 7, false},
                 {7, 8, true},  {7, 9, true}, {8, 8, false}, {8, 9, true}, {31, 9, true}};
    for (const auto& c : cases) {
        SingleMission mission{MissionType::ComboMission};
        mission.LevelMission = c.level;
        EXPECT_EQ(mission.CountsChain(c.chain), c.counts) << "level " << c.level << ", chain " << c.chain;
    }
}

TEST(CyclopuffLevels, ATableThatCannotBePlayedIsRefused) {
    EXPECT_THROW(CheckLevels({}), std::invalid_argument);
    EXPECT_THROW(CheckLevels({{Level(1, 2, {{1, MissionType::ComboMission}, {1, MissionType::ComboMission}})}}),
                 std::invalid_argument);
    EXPECT_THROW(CheckLevels({{Level(1, 2, {{1, MissionType::ComboMission}, {1, MissionType::TwisterMission}}),
                               Level(2, 1, {{1, MissionType::ComboMission}})}}),
                 std::invalid_argument);
}

// Prepare for 6.5 s with the board hidden, then the level runs; finishing every mission succeeds, its stars pay the
// reward and the next level is drawn at once.
TEST(CyclopuffLevels, AFinishedLevelPaysWhenItsStarsArriveAndTheNextBegins) {
    base::RandomGenerator random(1);
    Heard heard;
    LevelMissions machine = Machine({{Level(1, 1, {{2, MissionType::TwisterMission}}, 1500),
                                      Level(2, 1, {{1, MissionType::NormalJBMission}}, 2000, 40)}},
                                    random, heard);
    machine.Start();
    Advance(machine, 6.4f);
    EXPECT_EQ(machine.State(), MissionState::Prepare);
    machine.Count(MissionType::TwisterMission);  // not counted before the level runs
    Advance(machine, 0.2f);
    ASSERT_EQ(machine.State(), MissionState::Inprogress);
    machine.Count(MissionType::NormalJBMission);
    machine.Count(MissionType::TwisterMission);
    machine.Count(MissionType::TwisterMission);
    EXPECT_EQ(machine.Missions()[0].CurrentPoint, 2);
    Advance(machine, 0.05f);
    ASSERT_EQ(machine.State(), MissionState::Succeed);
    EXPECT_EQ(heard.done, 1);
    EXPECT_EQ(heard.countedLevels, 1);
    EXPECT_EQ(heard.scored, 0);
    machine.StarArrived();
    EXPECT_EQ(heard.scored, 1500);
    EXPECT_EQ(machine.State(), MissionState::Prepare);
    EXPECT_EQ(machine.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(machine.TimeLimitedLevel(), 40);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1}), heard.announced);
}

// A finished mission counts no further: more points of its kind neither raise it past its need nor finish the level
// while another mission is still open.
TEST(CyclopuffLevels, AFinishedMissionCountsNoFurther) {
    base::RandomGenerator random(4);
    Heard heard;
    LevelMissions machine =
        Machine({{Level(1, 2, {{2, MissionType::TwisterMission}, {1, MissionType::NormalJBMission}})}}, random, heard);
    machine.Start();
    Advance(machine, 6.6f);
    ASSERT_EQ(machine.State(), MissionState::Inprogress);
    for (int point = 0; point < 4; ++point) machine.Count(MissionType::TwisterMission);
    Advance(machine, 0.05f);
    EXPECT_EQ(machine.State(), MissionState::Inprogress);
    for (const SingleMission& mission : machine.Missions()) {
        if (mission.type == MissionType::TwisterMission) EXPECT_EQ(mission.CurrentPoint, 2);
    }
    machine.Count(MissionType::NormalJBMission);
    Advance(machine, 0.05f);
    EXPECT_EQ(machine.State(), MissionState::Succeed);
}

// A level of tier n pays its reward once, when its n-th star lands, and the next level counts its stars afresh: no
// level is paid early, twice, or with another level's reward.
TEST(CyclopuffLevels, EachLevelPaysItsOwnRewardAtItsLastStarAndTheNextCountsAfresh) {
    base::RandomGenerator random(2);
    Heard heard;
    const std::vector<Mission> three = {
        {1, MissionType::TwisterMission}, {1, MissionType::NormalJBMission}, {1, MissionType::SmartJBMission}};
    LevelMissions machine = Machine(
        {{Level(1, 2, three, 1000), Level(2, 3, three, 2000), Level(3, 3, three, 3000), Level(4, 3, three, 4000)}},
        random, heard);
    machine.Start();
    const struct {
        int level, stars;
        int paid;  // the score once its last star has landed
    } levels[] = {{1, 2, 1000}, {2, 3, 3000}, {3, 3, 6000}, {4, 3, 10000}};
    int before = 0;
    for (const auto& level : levels) {
        SCOPED_TRACE(level.level);
        ASSERT_EQ(machine.CurrentLevel(), level.level);
        Advance(machine, 6.6f);
        ASSERT_EQ(machine.State(), MissionState::Inprogress);
        for (const Mission& mission : three) machine.Count(mission.missionType);
        Advance(machine, 0.05f);
        ASSERT_EQ(machine.State(), MissionState::Succeed);
        for (int star = 1; star < level.stars; ++star) {
            machine.StarArrived();
            EXPECT_EQ(heard.scored, before) << "star " << star;
            EXPECT_EQ(machine.State(), MissionState::Succeed);
        }
        machine.StarArrived();
        EXPECT_EQ(heard.scored, level.paid);
        EXPECT_EQ(machine.State(), MissionState::Prepare);
        before = level.paid;
    }
}

TEST(CyclopuffLevels, ALevelOutOfTimeFailsAnnouncingThreeAndCostsTenHealth) {
    base::RandomGenerator random(1);
    Heard heard;
    LevelMissions machine = Machine({{Level(1, 1, {{5, MissionType::ComboMission}}, 1000, 10)}}, random, heard);
    machine.Start();
    Advance(machine, 6.5f + 9.0f);
    EXPECT_EQ(machine.State(), MissionState::Inprogress);
    EXPECT_NEAR(machine.TimeLimitedLevel(), 1, 0.1);
    Advance(machine, 1.2f);
    EXPECT_EQ(heard.failed, 1);
    EXPECT_EQ(heard.damage, 10);
    EXPECT_EQ(heard.announced.back(), 1);  // already on to a new draw of the same level
    EXPECT_EQ((std::vector<int>{1, 2, 3, 1}), heard.announced);
    EXPECT_EQ(machine.CurrentLevel(), 1);
}

// Past the last level this run's copy is raised, never the table: a new run starts from the stored values.
TEST(CyclopuffLevels, PastTheLastLevelOnlyThisRunIsRaised) {
    base::RandomGenerator random(1);
    Heard heard;
    LevelMissions machine = Machine({{Level(30, 1, {{1, MissionType::TwisterMission}}, 1000, 30)}}, random, heard);
    for (int run = 0; run < 2; ++run) {
        machine.Start();
        for (int level = 0; level < 2; ++level) {
            Advance(machine, 6.6f);
            for (int point = 0; point < machine.Missions()[0].PointNeeded; ++point) {
                machine.Count(MissionType::TwisterMission);
            }
            Advance(machine, 0.05f);
            machine.StarArrived();
        }
        EXPECT_EQ(machine.CurrentLevel(), 32);
        EXPECT_EQ(machine.Current().RewardStar, 1000 + 2 * 1500);  // 1500 more a level past the last
        EXPECT_FLOAT_EQ(machine.TimeLimitedLevel(), 30 + 2 * 20);  // and 20 s longer
    }
    EXPECT_EQ(heard.scored, 2 * (1000 + 2500));
    // Level 32 needs two more points than the asset's count.
    Advance(machine, 6.6f);
    EXPECT_EQ(machine.Missions()[0].PointNeeded, 3);
}

}  // namespace
}  // namespace game::cyclopuff
