#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "minigames/hoopgrub/logic/circle.h"

namespace game::hoopgrub {
namespace {

// Plays laps frame by frame, tapping each point (in lap order 1, 2, 3, 0) the given degrees before its target
// (negative: after it), or not at all.
struct Player {
    using Taps = std::vector<std::optional<float>>;
    std::function<void(bool tap)> frame;
    std::function<const TurningCircle&()> circle;
    float dt = 1.0f / 60;

    // Degrees turned in this lap, read the way the game reads the last point.
    float Progress() const {
        const TurningCircle& c = circle();
        const float angle = c.Angle();
        if (c.IsLastPoint()) return 360 - (angle > 180 ? angle - 360 : angle);
        return angle == 0 ? 0 : 360 - angle;
    }
    float window_scale = 1;
    // Turns until the next frame reaches `goal` degrees of the lap; that frame turns, then taps.
    void TapAt(float goal, const std::function<bool()>& graded) {
        const float perFrame = 90 * dt * window_scale;
        for (int guard = 0; Progress() + perFrame < goal - 1e-4f && !graded() && guard < 2000; ++guard) frame(false);
        frame(true);
    }
    void Lap(const Taps& taps, const std::function<bool()>& graded) {
        for (int k = 0; k < 4; ++k) {
            if (!taps[k]) continue;
            TapAt(90.0f * float(k + 1) - *taps[k], graded);
        }
        for (int guard = 0; !graded() && guard < 2000; ++guard) frame(false);
    }
};

const Player::Taps kPerfect{0.f, 0.f, 0.f, 0.f};
const Player::Taps kThreeHits{0.f, 0.f, std::nullopt, 0.f};

struct CircleFixture {
    TurningCircle circle{{-20, 45}};
    TurningCircle::Window window{1, 20, 20};
    std::vector<Score> laps;
    std::vector<bool> hits;
    Player player;

    CircleFixture() {
        circle.onLap = [this](Score s) { laps.push_back(s); };
        circle.onPoint = [this](int, bool hit, Score) { hits.push_back(hit); };
        player.frame = [this](bool tap) {
            circle.Turn(player.dt, window);
            if (tap) circle.Tap(window);
        };
        player.circle = [this]() -> const TurningCircle& { return circle; };
    }
    Score Lap(const Player::Taps& taps) {
        const size_t before = laps.size();
        player.Lap(taps, [&] { return laps.size() > before; });
        EXPECT_EQ(laps.size(), before + 1);
        circle.Release();
        return laps.empty() ? Score::Normal : laps.back();
    }
};

TEST(TurningCircleTest, GradesALapByItsHits) {
    const struct {
        Player::Taps taps;
        Score grade;
    } cases[] = {
        {kPerfect, Score::Perfect},
        {kThreeHits, Score::Great},
        {{0.f, std::nullopt, 0.f, std::nullopt}, Score::Good},
        {{std::nullopt, std::nullopt, std::nullopt, 0.f}, Score::Miss},
        {{std::nullopt, std::nullopt, std::nullopt, std::nullopt}, Score::Miss},
    };
    for (const auto& c : cases) {
        CircleFixture f;
        EXPECT_EQ(f.Lap(c.taps), c.grade);
        EXPECT_EQ(f.circle.Angle(), 0);  // every lap starts again at 0
    }
}

TEST(TurningCircleTest, TheFourthPerfectLapInARowIsUnstoppableAndAnyOtherGradeBreaksTheSeries) {
    CircleFixture f;
    for (int i = 0; i < 5; ++i) f.Lap(kPerfect);
    f.Lap(kThreeHits);
    f.Lap(kPerfect);
    EXPECT_EQ(f.laps, (std::vector{Score::Perfect, Score::Perfect, Score::Perfect, Score::Unstoppable,
                                   Score::Unstoppable, Score::Great, Score::Perfect}));
}

TEST(TurningCircleTest, TheStartBonusMakesTheFirstLapUnstoppableEvenAMissAndStartsTheSeries) {
    CircleFixture f;
    bool owed = true;
    f.circle.takeBonus = [&owed] { return std::exchange(owed, false); };
    EXPECT_EQ(f.Lap({std::nullopt, std::nullopt, std::nullopt, std::nullopt}), Score::Unstoppable);
    EXPECT_EQ(f.Lap(kPerfect), Score::Unstoppable);
    EXPECT_EQ(f.Lap(kThreeHits), Score::Great);
}

// The window is in degrees, so the same angles hit or miss whatever the speed; the last point hits on both sides
// of 0 too.
TEST(TurningCircleTest, TapsAreJudgedByAngleOnBothSidesOfEveryPointAtAnySpeed) {
    for (float scale : {1.0f, 2.0f}) {
        CircleFixture f;
        f.window.timeScale = f.player.window_scale = scale;
        EXPECT_EQ(f.Lap({15.f, -15.f, 15.f, -15.f}), Score::Perfect) << scale;
        EXPECT_EQ(f.Lap({25.f, -15.f, 15.f, 15.f}), Score::Great) << scale;
        EXPECT_EQ(f.Lap({15.f, 15.f, 15.f, 30.f}), Score::Great) << scale;
    }
}

TEST(TurningCircleTest, TheWindowsEdgesHit) {
    // 2.8125 degrees a frame lands exactly on 270 + 19.6875 and 270 - 19.6875.
    for (float offset : {19.6875f, -19.6875f}) {
        CircleFixture f;
        f.window = {1, 19.6875f, 19.6875f};
        f.player.dt = 1.0f / 32;
        f.Lap({offset, 0.f, 0.f, 0.f});
        EXPECT_EQ(f.hits.front(), true) << offset;
    }
}

TEST(TurningCircleTest, TapsBeforeAPointIsCurrentOrASecondTapOnItAreIgnored) {
    CircleFixture f;
    f.player.frame(true);  // the start frame: nothing is current yet
    EXPECT_TRUE(f.hits.empty());
    f.player.TapAt(40, [] { return false; });  // point 1 becomes current only 45 degrees before it
    EXPECT_TRUE(f.hits.empty());
    f.player.TapAt(90, [] { return false; });
    f.circle.Tap(f.window);
    EXPECT_EQ(f.hits, std::vector{true});
}

// A frame longer than the start test's 3 degrees must not turn the circle a second time before the lap is graded.
TEST(TurningCircleTest, BigFrameStepsStillGradeEveryTurn) {
    CircleFixture f;
    f.window.timeScale = 2;
    f.player.dt = 6.8f / 180;  // 6.8 degrees a frame: it never stops within 3 degrees of 0
    int frames = 0;
    while (f.laps.empty() && frames < 200) {
        f.player.frame(false);
        ++frames;
    }
    ASSERT_EQ(f.laps, std::vector{Score::Miss});
    // Two frames stand still: the lap's start, and the wait at 0 for the last point.
    EXPECT_LE(float(frames - 2) * 6.8f, 360 + 20 + 6.8f);
    EXPECT_EQ(f.hits, (std::vector{false, false, false, false}));
    EXPECT_LT(f.circle.Angle(), 1e-3f);
}

}  // namespace
}  // namespace game::hoopgrub
