/*
 * Checks the small rules of combat as plain values, without a scene or a running game. The damage,
 * targeting and stat rules are functions of their arguments alone, while the popup, icon and latch
 * helpers keep state, so for those the order of calls is what is tested. Time is passed in as a
 * number where a rule depends on it. Many cases sit on an edge, such as an exact half, a full
 * queue or the largest level, because that is where a harmless-looking rewrite would change the
 * result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/random.h"
#include "battle/core/damage_formulas.h"
#include "battle/core/logic/feedback/buff_icon_visibility_policy.h"
#include "battle/core/logic/feedback/combat_popups.h"
#include "battle/core/logic/grid/grid_rules.h"
#include "core/units/logic/attack_passives.h"
#include "core/units/logic/tower_lifecycle.h"
#include "core/units/logic/tower_roster_merge.h"
#include "core/units/logic/tower_stat_rules.h"

namespace game {
namespace {

TEST(DamageFormulas, RoundHalfToEvenAndCriticalHitsVaryWithinAFrame) {
    // Armour is subtracted first and the rest is weighed in percent: 5 * 50% = 2.5 gives 2 and 5 *
    // 150% = 7.5 gives 8. In the third case the difference is -1, and the result stops at 0
    // instead of healing.
    EXPECT_EQ(BrekUtils::DamageAfterArmor(10, 5, 50), 2);
    EXPECT_EQ(BrekUtils::DamageAfterArmor(10, 5, 150), 8);
    EXPECT_EQ(BrekUtils::DamageAfterArmor(4, 5, 200), 0);
    base::SeedRandom(25);  // the same thousand rolls every run: near a quarter, and never flaky
    int critical = 0;
    for (int hit = 0; hit < 1000; ++hit) {
        critical += BrekUtils::GetIsCritial(25);
        ASSERT_FALSE(BrekUtils::GetIsCritial(0));
        ASSERT_TRUE(BrekUtils::GetIsCritial(100));
    }
    EXPECT_NEAR(critical, 250, 50);
}

TEST(Targeting, TakesTheNearestOrTheWeakestOfThoseInReach) {
    // The tower stands at 3 in lane 2. The first four are ruled out in turn for being behind it,
    // dead, an ant hive and half a lane off, which is why a pick among them gives -1.
    const BrekTowerTargetPolicy::Candidate seen[] = {{.X = 2.7f, .Y = 2},
                                                     {.X = 3, .Y = 2, .IsDead = true},
                                                     {.X = 3, .Y = 2, .IsAntHive = true},
                                                     {.X = 3, .Y = 2.5f},
                                                     {.X = 5, .Y = 2, .HpPercent = 0.8f},
                                                     {.X = 7, .Y = 2, .HpPercent = 0.3f},
                                                     {.X = 4, .Y = 0, .IsBoss = true}};
    const auto pick = [&](size_t count, bool weakest) {
        return BrekTowerTargetPolicy::PickIndex(std::span(seen).first(count), 3, 2, weakest);
    };
    EXPECT_EQ(pick(4, false), -1);
    EXPECT_EQ(pick(6, false), 4);
    // The boss wins from lane 0, so a boss is not held to the tower's lane as the pests are.
    EXPECT_EQ(pick(7, false), 6);
    EXPECT_EQ(pick(7, true), 5);
}

TEST(CombatPopups, AreSpacedOutAndTheOverflowIsMerged) {
    CombatDamageNumberQueue numbers(3);
    // The queue holds three entries, so hits 4 and 5 are added to what is waiting. After 1 and 2
    // are taken, 3 + 4 + 5 = 12 is left and no damage is lost.
    for (const float hit : {1, 2, 3, 4, 5}) numbers.Enqueue(hit);
    EXPECT_EQ(numbers.TryDequeue(0, 0.05f), 1);
    EXPECT_FALSE(numbers.TryDequeue(0.04f, 0.05f));
    EXPECT_EQ(numbers.TryDequeue(0.05f, 0.05f), 2);
    EXPECT_EQ(numbers.DrainAll(), 12);

    CombatPopupRateLimiter texts;
    EXPECT_TRUE(texts.TryEmit(CombatPopupChannel::Critical, 0, 0.15f));
    EXPECT_FALSE(texts.TryEmit(CombatPopupChannel::Critical, 0.1f, 0.15f));
    // Each channel keeps its own clock, so a critical hit at 0 does not hold back an evade at 0.1.
    EXPECT_TRUE(texts.TryEmit(CombatPopupChannel::Evade, 0.1f, 0.15f));
}

TEST(BuffIcons, ShowTheBuffsTouchedLast) {
    BuffIconVisibilityPolicy icons(2);
    // Touching 1 again moves it behind 3, which pushes 2 out of sight but not out of memory: once
    // 1 is removed, 2 is visible again in first place.
    for (const int buff : {1, 2, 3, 1}) icons.Touch(buff);
    EXPECT_TRUE(std::ranges::equal(icons.Visible(), std::array{3, 1}));
    icons.Remove(1);
    EXPECT_EQ(icons.IndexOf(2), 0);
}

TEST(TowerRules, StatsCompoundAndRoundHalvesToEven) {
    const float tenTwice[] = {10, 10};
    // With rounding, each bonus is rounded before it is added: 104 + 10 = 114, then 114 + 11 =
    // 125. Without it the same steps give 104 * 1.1 * 1.1 = 125.84.
    EXPECT_FLOAT_EQ(BrekTowerStatMath::Compute(100, 2, tenTwice, true), 125);
    EXPECT_FLOAT_EQ(BrekTowerStatMath::Compute(100, 2, tenTwice, false), 125.84f);
    // The bonus of 2.5 rounds to the even 2, hence 27. Rounding the sum of 27.5 instead would give
    // 28.
    EXPECT_EQ(BrekTowerStatMath::Compute(25, 1, std::span(tenTwice).first(1), true), 27);
    // A share that is not a number falls back to half the damage, and a slowdown above 100% stops
    // at 0 instead of turning time backwards.
    EXPECT_EQ(BrekRicochetDamage::DamageForHit(80, true, true, NAN), 40);
    EXPECT_EQ(BrekMovingSpeedDebuff::ResolveTimeScale(150), 0);
}

// A level read from a damaged save may be the largest there is: the stat grows past every float, and the game goes on.
TEST(TowerRules, AnyLevelScalesAtOnceAndTheUsualOnesStepByStep) {
    // The comparison is exact, so the usual levels must multiply in this same order.
    EXPECT_EQ(BrekTowerStatMath::LevelScale(100, 3),
              100 * BrekTowerStatMath::LevelGrowthFactor * BrekTowerStatMath::LevelGrowthFactor);
    EXPECT_EQ(BrekTowerStatMath::LevelScale(100, 0), 100);
    EXPECT_EQ(BrekTowerStatMath::LevelScale(100, std::numeric_limits<int>::max()), INFINITY);
    EXPECT_EQ(BrekTowerStatMath::LevelScale(-5, std::numeric_limits<int>::max()), -INFINITY);
    // Zero needs care, since zero times an infinite growth would be NaN.
    EXPECT_EQ(BrekTowerStatMath::LevelScale(0, std::numeric_limits<int>::max()), 0);
    EXPECT_TRUE(std::isnan(BrekTowerStatMath::LevelScale(NAN, std::numeric_limits<int>::max())));
}

TEST(TowerRules, WhatHappensOnceHappensOnce) {
    DeployedVisibilityWatchdog watchdog;
    // The first bad sighting is only noted, the second asks for a repair, and later ones stay
    // quiet.
    for (const bool repairs : {false, true, false, false}) EXPECT_EQ(watchdog.Observe(true, false), repairs);

    auto blow = BrekPendingAttackPassive::ArmForMeleeHit(BrekAttackPassiveTiming::AttackTypeMelee, 7, 20);
    EXPECT_EQ(blow.TryConsume().value().Damage, 20);
    EXPECT_FALSE(blow.TryConsume());

    BrekFirstHitLatch latch;
    EXPECT_TRUE(latch.TryConsume(7, 1));
    EXPECT_FALSE(latch.TryConsume(7, 1));
    // Filling the latch with as many new keys as it can track pushes out the pair 7 and 1, which
    // then counts as a first hit again.
    for (int life = 0; life < BrekFirstHitLatch::MaxTrackedKeys; ++life) latch.TryConsume(8, life);
    EXPECT_TRUE(latch.TryConsume(7, 1)) << "the oldest is forgotten";

    using Record = std::pair<std::string, int>;
    std::vector<Record> roster{{"A", 1}};
    const auto merge = [](Record& old, const Record& granted) { old.second = granted.second; };
    EXPECT_FALSE(TowerRosterMerge::AddOrMergeByCode(roster, Record{"A", 2}, &Record::first, merge));
    // Codes are compared with their case, so "a" is a new entry, while the second "A" replaced the
    // count of the first and returned false.
    EXPECT_TRUE(TowerRosterMerge::AddOrMergeByCode(roster, Record{"a", 3}, &Record::first, merge));
    EXPECT_EQ(roster, (std::vector<Record>{{"A", 2}, {"a", 3}}));
}

}  // namespace
}  // namespace game
