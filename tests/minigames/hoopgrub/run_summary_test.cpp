/*
 * Checks how a run's grades become points, how the run is stored as text beside a separate best
 * score, and how both come back as the strings of the high-score sheet.
 */
#include <gtest/gtest.h>

#include "engine/preferences/preferences.h"
#include "minigames/hoopgrub/run_summary.h"
#include "support/engine_test.h"

namespace game::hoopgrub {
namespace {

using HoopgrubRunSummary = support::EngineTest;

TEST(HoopgrubScore, GradesScoreByTheirPoints) {
    // 3 x 100 + 2 x 200 + 300 + 600 = 1600.
    EXPECT_EQ(TotalScore({.good = 3, .great = 2, .perfect = 1, .unstoppable = 1}), 1600);
    EXPECT_EQ(TotalScore({}), 0);
}

// A damaged or foreign text under "CachedScore" must not break the high-score sheet: it reads as no run at all.
TEST(HoopgrubScore, AnUnreadableSummaryReadsAsEmpty) {
    // The last text is cut off after a readable lastScore of 5, yet must give 0: nothing is kept
    // from a partial parse.
    for (const char* text : {"", "not json", "{\"good\": \"many\"}", "[1, 2]", "{\"lastScore\": 5"}) {
        const CachedScoreData read = ReadCachedScore(text);
        EXPECT_EQ(read.lastScore, 0) << text;
        EXPECT_EQ(read.good, 0) << text;
    }
}

TEST_F(HoopgrubRunSummary, ARunIsStoredAndTheBestScoreOnlyRises) {
    namespace prefs = engine::Preferences;
    StoreRun({.surviveTime = 75.5f, .good = 1, .perfect = 2, .lastScore = 700});
    EXPECT_EQ(prefs::GetInt(PrefKey::BestScore), 700);
    const CachedScoreData back = ReadCachedScore(prefs::GetString(PrefKey::CachedScore));
    EXPECT_FLOAT_EQ(back.surviveTime, 75.5f);
    EXPECT_EQ(back.perfect, 2);
    EXPECT_EQ(back.lastScore, 700);

    // A lower score replaces the stored run but leaves the best at 700.
    StoreRun({.good = 1, .lastScore = 100});
    EXPECT_EQ(prefs::GetInt(PrefKey::BestScore), 700);
    EXPECT_EQ(ReadCachedScore(prefs::GetString(PrefKey::CachedScore)).lastScore, 100);

    // The best has its own key, so it outlives a broken run text.
    prefs::SetString(PrefKey::CachedScore, "{broken");
    const HighScoreSheet sheet = ReadHighScoreSheet();
    EXPECT_EQ(sheet.lastScore, "0");
    EXPECT_EQ(sheet.lastTime, "00:00");
    EXPECT_EQ(sheet.bestScore, "700");
}

TEST(HoopgrubScore, TimesReadAsMinutesAndSeconds) {
    EXPECT_EQ(TimeText(0), "00:00");
    // Fractions are dropped, not rounded: 75.9 s shows as 01:15.
    EXPECT_EQ(TimeText(75.9f), "01:15");
    EXPECT_EQ(TimeText(600), "10:00");
}

}  // namespace
}  // namespace game::hoopgrub
