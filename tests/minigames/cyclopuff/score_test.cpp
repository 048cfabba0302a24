/*
 * Checks rules that work on plain values: scores, chains, formatted text, health, view sizes,
 * portal times and how a tutorial closes. Each test builds its own objects or calls free
 * functions, so no state passes from one test to another. Callbacks write into locals of the test,
 * which makes the order of notifications and the values they carry visible to the expectations.
 */
#include <gtest/gtest.h>

#include "minigames/cyclopuff/logic/play_area.h"
#include "minigames/cyclopuff/logic/score.h"
#include "minigames/cyclopuff/logic/stats.h"

namespace game::cyclopuff {
namespace {

TEST(CyclopuffScore, TwelveBubblesCountEachLengthOnceAndNineFourTimes) {
    ScoreKeeper score;
    std::vector<int> chains;
    score.onChain = [&chains](int length) { chains.push_back(length); };
    for (int i = 0; i < 12; ++i) score.CountCombo();
    for (int length = 1; length <= 8; ++length) EXPECT_EQ(score.GetCombo()[length - 1], 1) << length;
    // The length stops growing at 9, so bubbles 9, 10, 11 and 12 all land in the last slot.
    EXPECT_EQ(score.GetCombo()[8], 4);
    EXPECT_EQ(chains.back(), 9);
    score.ResetCountCombo();  // a beetle died
    EXPECT_EQ(score.CountCombo(), 1);
}

TEST(CyclopuffScore, OnlyLevelsScoreAndTheRewardFigureTruncates) {
    ScoreKeeper score;
    score.RewardMission(1500);
    score.RewardMission(2050);
    score.CountEliminatedEnemies();
    // The eliminated enemy adds nothing here: 1500 + 2050 = 3550.
    EXPECT_EQ(score.GetScore(), 3550);
    EXPECT_EQ(score.GetRewards(), 35);
    score.rewardBaseScore = 0;
    EXPECT_EQ(score.GetRewards(), 0);
    score.ResetData();
    EXPECT_EQ(score.GetScore(), 0);
    EXPECT_EQ(score.GetEliminatedEnemies(), 0);
}

TEST(CyclopuffScore, TimesAndShortCounts) {
    EXPECT_EQ(FormatTimer(59.9f), "00:59");
    // Minutes do not roll over into hours: 3725 s is 62 * 60 + 5.
    EXPECT_EQ(FormatTimer(3725), "62:05");
    // Thousands keep one decimal, millions and billions two. 123456 rounds up to 123.5K, yet the
    // halfway cases 123450 and 2345000 come out as 123.4K and 2.34M.
    const std::pair<long long, const char*> counts[] = {{99999, "99999"},   {123456, "123.5K"}, {123450, "123.4K"},
                                                        {1050000, "1.05M"}, {2345000, "2.34M"}, {1500000000, "1.50B"}};
    for (const auto& [count, text] : counts) EXPECT_EQ(AbbreviateNumber(count), text) << count;
}

TEST(CyclopuffStats, HealthIsFlooredAndThePlayerHeldToItsMaximum) {
    Stats player = PlayerStats();
    int outOfHealth = 0, heardUnclamped = 0, heardClamped = 0;
    player.onOutOfHealth = [&] { ++outOfHealth; };
    player.onHealthChange = [&](int current, int, int) { heardUnclamped = current; };
    player.onHealthChanged = [&](int current) { heardClamped = current; };
    player.ChangeHealth(1);  // a clover at full health
    // The first callback hears the raw sum 2 + 1 = 3, the second the value after the clamp.
    EXPECT_EQ(heardUnclamped, 3);
    EXPECT_EQ(heardClamped, 2);
    EXPECT_EQ(player.CurrentHealth, 2);
    player.ChangeHealth(-10);
    EXPECT_EQ(player.CurrentHealth, 0);
    player.ChangeHealth(-1);
    // A further hit at zero health reports again, so listeners must bear repeats.
    EXPECT_EQ(outOfHealth, 2);
}

TEST(CyclopuffPlayArea, TheFieldWidthComesFromThePortraitView) {
    // Both orders give 1080 / 1920 = 0.5625, the shorter side over the longer.
    EXPECT_FLOAT_EQ(WorldScreenWidth(11, 1920, 1080), 11 * 0.5625f);
    EXPECT_FLOAT_EQ(WorldScreenWidth(11, 1080, 1920), 11 * 0.5625f);
    EXPECT_FLOAT_EQ(CameraSize(true, 600, 1100, 1080, 1920), 1067 / 100.0f * 0.5f);  // 6 units across
    EXPECT_FLOAT_EQ(CameraSize(false, 600, 1100, 1080, 1920), 5.5f);
    const MagnetRange middle = MagnetRoom({0, -5}, {6, 22});
    EXPECT_EQ(middle.xMin, 0);
    EXPECT_EQ(middle.yMax, 1);
}

TEST(CyclopuffPortals, OnePortalInEveryOtherMinuteFromTheFourth) {
    base::RandomGenerator random(9);
    PortalClock clock;
    std::vector<float> opened;
    const float dt = 0.02f;
    // Stops just short of 420 s, where the eighth minute begins, so only the fourth and sixth can
    // open a portal.
    for (float t = 0; t < 419; t += dt) {
        if (clock.Update(t, dt, random)) opened.push_back(t);
    }
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_GE(opened[0], 181);
    EXPECT_LE(opened[0], 210);
    EXPECT_GE(opened[1], 301);
    EXPECT_LE(opened[1], 330);
}

TEST(CyclopuffTutorial, ClosingDecidesWhereTheTutorialReturns) {
    EXPECT_EQ(ResolveTutorialClose(TutorialCloseMode::FirstTime, false), TutorialCloseOutcome::CompleteFirstTime);
    EXPECT_EQ(ResolveTutorialClose(TutorialCloseMode::Help, true), TutorialCloseOutcome::ReturnToPause);
    EXPECT_EQ(ResolveTutorialClose(TutorialCloseMode::Help, false), TutorialCloseOutcome::CloseOnly);
}

}  // namespace
}  // namespace game::cyclopuff
