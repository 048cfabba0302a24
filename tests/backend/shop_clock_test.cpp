// The shop's offers end by its own clock. From a saved copy alone it estimates the back end's time by the device's
// clock, which while the game runs is the wait clock: the clock set and put right moves the offers' time not at all.
// Between launches the estimate starts from the calendar again, and never shows a time before the save.
#include <gtest/gtest.h>

#include "backend/session/shop_promotion_runtime.h"
#include "base/calendar.h"
#include "store/user/snapshot_store.h"
#include "support/clock_moves.h"
#include "support/game_test.h"

namespace game {
namespace {

class ShopClockTest : public support::GameTest {
protected:
    void LaunchOnTheSavedCopy() {
        StartOnStage();
        SnapshotStore::OpenForUser("shop.db");
        ShopPromotionRuntime::ResetForNewLogin();
        ASSERT_TRUE(ShopPromotionRuntime::LoadSavedForLogin());
    }
    static std::int64_t Shown() { return ShopPromotionRuntime::TryDisplayNow().value_or(0); }
    // A second of play: the estimate moves on by it.
    static void ExpectItMoves(ShopClockTest& test) {
        const std::int64_t before = Shown();
        test.Wait(1);
        EXPECT_NEAR(Shown() - before, 1000, 20) << "the estimate stood still";
    }
};

TEST_F(ShopClockTest, AnEstimateMeetsEveryClockMove) {
    StartOnStage();
    SnapshotStore::OpenForUser("shop.db");
    auto config = std::make_shared<ShopConfigDto>();
    const std::int64_t server = base::UnixNowMs() - 3'600'000;  // the back end's clock an hour behind the device's
    config->serverTime = base::IsoText(base::FromUnixMs(server));
    ASSERT_TRUE(ShopPromotionRuntime::TakeIn(config));
    Quit();
    for (const support::ClockMove& move : support::kClockMoves) {
        SCOPED_TRACE(move.Name());
        const double by = static_cast<double>(move.byMs) / 1000;
        LaunchOnTheSavedCopy();
        if (!move.betweenLaunches) {
            const std::int64_t before = Shown();
            SetClock(by);
            EXPECT_EQ(Shown(), before) << "the clock set";
            ExpectItMoves(*this);
            SetClock(-by);
            EXPECT_NEAR(Shown(), before + 1000, 20) << "the clock put right";
        } else {
            for (const double step : {by, -by}) {
                Quit();
                SetClock(step);
                LaunchOnTheSavedCopy();
                EXPECT_GE(Shown(), server) << "a time before the save";
                ExpectItMoves(*this);
            }
        }
        Quit();
    }
}

// Once the back end has told its time, the shop's time runs on from it by the time that really passes: while the device
// sleeps (no frames, the boot clock going on) as well as during play, and the clock set and put right moves it not.
TEST_F(ShopClockTest, TheBackEndsTimeRunsOnWhileTheDeviceSleepsAndNotWithTheClock) {
    StartOnStage();
    SnapshotStore::OpenForUser("shop.db");
    auto config = std::make_shared<ShopConfigDto>();
    config->serverTime = "2026-12-29T10:00:00Z";
    ASSERT_TRUE(ShopPromotionRuntime::TakeIn(config));
    for (const support::ClockMove& move : support::kClockMoves) {
        if (move.betweenLaunches) continue;  // a launch hears the back end's time afresh
        SCOPED_TRACE(move.Name());
        const double by = static_cast<double>(move.byMs) / 1000;
        const std::int64_t before = Shown();
        SetClock(by);
        EXPECT_EQ(Shown(), before) << "the clock set";
        AdvanceClock(45);
        EXPECT_EQ(Shown(), before + 45'000) << "asleep for 45 s";
        Wait(1);
        EXPECT_NEAR(Shown(), before + 46'000, 20) << "a second of play";
        const std::int64_t played = Shown();
        SetClock(-by);
        EXPECT_EQ(Shown(), played) << "the clock put right";
    }
}

}  // namespace
}  // namespace game
