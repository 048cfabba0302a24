// A rewarded ad loaded ahead goes stale with its age, and its age counts the time that really passes: a clock set and
// put right while the game runs leaves it as fresh as it was.
#include <gtest/gtest.h>

#include "rewards/ads/ads_manager.h"
#include "rewards/ads/logic/preloaded_ad_slot.h"
#include "support/clock_moves.h"
#include "support/game_test.h"

namespace game {
namespace {

using PreloadedAdClockTest = support::GameTest;

TEST_F(PreloadedAdClockTest, ALoadedAdAgesByTheTimeThatPasses) {
    StartOnStage();
    const BrekAdsManager& ads = *BrekAdsManager::Instance();
    Until([&] { return ads.HaveAdsToShow(); }, 60, "a rewarded ad loaded ahead");
    for (const support::ClockMove& move : support::kClockMoves) {
        if (move.betweenLaunches) continue;  // a launch loads its ads afresh
        SCOPED_TRACE(move.Name());
        for (const int sign : {+1, -1}) {
            SetClock(static_cast<double>(sign * move.byMs) / 1000);
            Frames(2);
            EXPECT_TRUE(ads.HaveAdsToShow()) << "gone stale with the clock";
        }
    }
    AdvanceClock(PreloadedAdSlot::DefaultMaxAgeSeconds);
    Frames(2);
    EXPECT_FALSE(ads.HaveAdsToShow()) << "older than it may be";
}

}  // namespace
}  // namespace game
