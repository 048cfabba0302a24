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

}  // namespace
}  // namespace game
