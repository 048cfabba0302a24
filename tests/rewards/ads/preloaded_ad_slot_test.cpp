/*
 * Checks PreloadedAdSlot by itself, with times passed in as plain seconds, so that each limit can
 * be tried just before it and exactly on it.
 */
#include "rewards/ads/logic/preloaded_ad_slot.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PreloadedAdSlotTest, AdsAndLoadsGrowOld) {
    PreloadedAdSlot slot(0, -1, NAN, INFINITY);  // nonsense gives the defaults
    EXPECT_TRUE(slot.BeginLoad(10));
    // A load holds the slot for 60 seconds: begun at 10, it blocks another at 69.9 and gives way
    // at 70. The refused try takes no token, hence 2.
    EXPECT_FALSE(slot.BeginLoad(69.9));
    EXPECT_TRUE(slot.BeginLoad(70));
    EXPECT_EQ(slot.LoadToken(), 2);
    EXPECT_TRUE(slot.OnLoaded(100));
    EXPECT_TRUE(slot.IsFresh(3099.9));
    EXPECT_FALSE(slot.IsFresh(3100));
}

TEST(PreloadedAdSlotTest, APauseSpoilsTheAdUnlessAnotherAdCausedAShortOne) {
    const struct {
        double pausedAt;
        bool onAd;
        double resumedAt;
        bool stale;
    } cases[] = {{10, false, 10, true}, {10, true, 129.9, false}, {10, true, 130, true}, {NAN, false, 500, false}};
    for (const auto& [pausedAt, onAd, resumedAt, stale] : cases) {
        PreloadedAdSlot ready;
        PreloadedAdSlot loading(3000, 0, 600, 120);
        ready.OnLoaded(0);
        loading.BeginLoad(0);
        ready.OnPause(pausedAt, onAd);
        loading.OnPause(pausedAt, onAd);
        loading.OnResume(resumedAt);
        EXPECT_EQ(ready.OnResume(resumedAt), stale) << resumedAt;
        // A load under way shows the spoiling pause only when it ends: its ad is turned away.
        EXPECT_EQ(loading.OnLoaded(resumedAt), !stale) << resumedAt;
    }
}

}  // namespace
}  // namespace game
