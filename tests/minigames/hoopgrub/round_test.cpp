/*
 * Plays whole runs of a Round frame by frame with simulated taps and checks the grades, points,
 * states and callbacks that come out, then tests BreakLap and LapChain on their own. The fixture
 * records what the round reports, and its helpers either let time pass or play one full circle by
 * reading the angle back. Time advances only through Update, so the results don't depend on a real
 * clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "minigames/hoopgrub/logic/round.h"

namespace game::hoopgrub {
namespace {

constexpr float kDt = 1.0f / 60;

// Two plain laps, then a faster lap setting owing a break lap of 3 taps in 1 s, which leads back to the start.
LapTable Table() {
    LapTable table;
    table.defaultLap = "calm";
    table.laps = {
        {.name = "calm", .numOfLaps = 2, .nextLap = "quick"},
        {.name = "quick", .numOfLaps = 1, .timePointToPoint = 0, .breakLap = BreakLapData{3, 1}, .nextLap = "calm"}};
    return table;
}

// The callbacks capture this, so a fixture must stay where it was built and not be copied or
// moved.
struct RoundFixture {
    explicit RoundFixture(LapTable table = Table()) : round(std::move(table)) { Wire(); }
    Round round;
    std::vector<Score> scores;
    std::vector<bool> outcomes;
    int failed = 0, skipOffered = 0, results = 0;

    void Wire() {
        round.onScore = [this](Score s) { scores.push_back(s); };
        round.onBreakLapOutcome = [this](bool passed) { outcomes.push_back(passed); };
        round.onFailed = [this] { ++failed; };
        round.onSkipOffered = [this] { ++skipOffered; };
        round.onResult = [this] { ++results; };
        round.SetEndMusicSeconds(5);
        round.Start(false);
    }
    void Frames(float seconds, bool tapEach = false) {
        // Rounding to the nearest frame keeps float error from dropping one: 0.1 s is 6 frames
        // even if the quotient falls just below 6.
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) round.Update(kDt, tapEach);
    }
    // Taps each point on its target; `misses` points of the lap are left alone.
    void Lap(int misses = 0) {
        // Counts grades and failures together, so a lap that ends the run also stops the wait
        // below.
        const size_t graded = scores.size() + size_t(failed);
        const float start = round.Elapsed();
        for (int k = 0; k < 4; ++k) {
            const float goal = 90.0f * float(k + 1);
            auto progress = [&] {
                const TurningCircle& c = round.Circle();
                const float a = c.Angle();
                // The angle falls from 360, and near the last point it may wrap past 0: 10 reads
                // as 350 degrees turned, 350 as 370.
                if (c.IsLastPoint()) return 360 - (a > 180 ? a - 360 : a);
                return a == 0 ? 0.0f : 360 - a;
            };
            for (int guard = 0; progress() < goal && guard < 1000; ++guard) round.Update(kDt, false);
            // The first `misses` points are the ones skipped, so Lap(3) taps only the fourth.
            round.Update(kDt, k >= misses);
        }
        for (int guard = 0; scores.size() + size_t(failed) == graded && guard < 1000; ++guard) round.Update(kDt, false);
        // Taken before the banner frames, so it measures the turning alone.
        lapSeconds = round.Elapsed() - start;
        Frames(TurningCircle::kBannerSeconds + kDt);
    }
    float lapSeconds = 0;
};

TEST(RoundTest, FourPerfectLapsScore1500AndALapAtFactorOneTakesAboutFourSeconds) {
    LapTable table;
    table.defaultLap = "a";
    table.laps = {{.name = "a", .numOfLaps = 9, .nextLap = "a"}};
    RoundFixture f(table);
    for (int i = 0; i < 4; ++i) {
        f.Lap();
        EXPECT_NEAR(f.lapSeconds, 4, 0.1);
    }
    // Three Perfect laps give 300 each and the fourth, Unstoppable, gives 600.
    EXPECT_EQ(f.round.Points(), 1500);
}

TEST(RoundTest, APassedBreakLapCountsTheLastGradeAgainAndMovesOnToTheNextLapSetting) {
    RoundFixture f;
    f.Lap();
    f.Lap(1);  // Great, and the first setting's laps are done
    EXPECT_EQ(f.round.Lap().name, "quick");
    f.Lap();
    EXPECT_NEAR(f.lapSeconds, 2, 0.1);  // twice as fast
    ASSERT_EQ(f.round.Current(), State::BreakLap);
    f.Frames(0.1f);
    f.Frames(0.6f, true);  // a tap a frame counts once every 0.15 s: 3 taps by 0.45 s
    EXPECT_EQ(f.outcomes, std::vector{true});
    // The taps go on after the third, but the count stops once the break lap is passed.
    EXPECT_EQ(f.round.Break().Taps(), 3);
    f.Frames(0.4f);
    EXPECT_EQ(f.round.Current(), State::Running);
    EXPECT_EQ(f.round.Lap().name, "calm");
    EXPECT_EQ(f.scores, (std::vector{Score::Perfect, Score::Great, Score::Perfect, Score::Perfect}));
    EXPECT_EQ(f.round.Points(), 300 + 200 + 300 + 300);
    EXPECT_EQ(f.round.Lap().GlobalTimeScale(), 1);
    f.Lap();
    EXPECT_EQ(f.scores.back(), Score::Perfect);
}

TEST(RoundTest, AFailedBreakLapEndsTheRunOnce) {
    RoundFixture f;
    for (int i = 0; i < 3; ++i) f.Lap();
    f.Frames(0.1f);
    f.round.Update(kDt, true);
    // Outlasts the 1 s limit with one tap of the three needed, yet stays short of the crying's
    // end, so the state is still Ending.
    f.Frames(1.2f);
    EXPECT_EQ(f.outcomes, std::vector{false});
    EXPECT_EQ(f.failed, 1);
    EXPECT_EQ(f.round.Current(), State::Ending);
    EXPECT_EQ(f.scores.size(), 3u);
}

TEST(RoundTest, AMissEndsTheRunSkipComesAfterTheCryAndTheResultOnce) {
    RoundFixture f;
    f.Lap();
    f.Lap(3);
    EXPECT_EQ(f.failed, 1);
    EXPECT_FALSE(f.round.CanPause());  // a pause now would lose the run's end
    f.Frames(1.2f);                    // and the lap's 0.2 s banner: 1.4 s of crying
    EXPECT_EQ(f.skipOffered, 0);
    f.Frames(0.2f);
    EXPECT_EQ(f.skipOffered, 1);
    EXPECT_EQ(f.round.Current(), State::End);
    const float elapsed = f.round.Elapsed();
    // By now about 4.3 s have passed since the miss, so the 3 s wait for the result must run from
    // the end of the crying, not from the miss.
    f.Frames(2.7f);  // 5 s of losing music, the result 2 s before its end
    EXPECT_EQ(f.results, 0);
    f.Frames(0.3f);
    EXPECT_EQ(f.results, 1);
    f.round.Skip();
    EXPECT_EQ(f.results, 1);
    EXPECT_EQ(f.round.Elapsed(), elapsed);  // the clock counts play only
    EXPECT_EQ(f.round.Points(), 300);
    EXPECT_EQ(f.round.Count(Score::Miss), 0);
}

TEST(RoundTest, SkipGivesTheResultAtOnceAndARunStartsAfreshAtTheDefaultLap) {
    RoundFixture f;
    f.Lap(4);
    f.round.Skip();  // not yet: the thrower still cries
    f.Frames(1.6f);
    f.round.Skip();
    f.round.Skip();
    EXPECT_EQ(f.results, 1);
    f.round.Start(true);
    EXPECT_EQ(f.round.Points(), 0);
    EXPECT_EQ(f.round.Lap().name, "calm");
    f.Lap(4);
    // The start bonus turns even an untapped lap into Unstoppable, so the run goes on.
    EXPECT_EQ(f.scores.back(), Score::Unstoppable);
    EXPECT_EQ(f.round.Current(), State::Running);
}

TEST(BreakLapTest, TheTapInTheLastFrameStillCountsAndTheOutcomeComesOnce) {
    BreakLap lap;
    lap.Open({2, 0.5f});
    EXPECT_EQ(lap.Update(0.2f, true), std::nullopt);
    // The two steps add up to 0.51 s, just over the limit, and lie far enough apart for both taps
    // to count.
    EXPECT_EQ(lap.Update(0.31f, true), std::optional{true});  // time is up, but the tap came first
    EXPECT_EQ(lap.Update(0.1f, true), std::nullopt);
    lap.Open({2, 0.5f});
    EXPECT_EQ(lap.Update(0.6f, false), std::optional{false});
    EXPECT_EQ(lap.Update(0.1f, true), std::nullopt);
}

TEST(LapChainTest, RefusesAChainWithABrokenLinkOrNoLapsToPlay) {
    const struct {
        std::string defaultLap, next;
        // Each case breaks one rule: an unknown default lap, an unknown next lap, then a setting
        // with zero laps.
        int laps;
    } cases[] = {{"missing", "a", 1}, {"a", "missing", 1}, {"a", "a", 0}};
    for (const auto& c : cases) {
        LapTable t;
        t.defaultLap = c.defaultLap;
        t.laps = {{.name = "a", .numOfLaps = c.laps, .nextLap = c.next}};
        EXPECT_THROW(LapChain{t}, std::invalid_argument) << c.defaultLap << c.next;
    }
}

}  // namespace
}  // namespace game::hoopgrub
