/*
 * Pins down the game's pure rules: catalog lookups, rounding, weighted draws, the check-in streak,
 * alchemy batches, level-win payouts, backfill and reward-ledger merging. The cases pass literal
 * inputs straight to catalogs, planners and rules and compare the returned values, with no fixture
 * or shared state, so they can run in any order. Many expectations sit on a boundary, such as a
 * draw of 1.0, a zero cost or a repeated mission, so a changed number here means changed payouts
 * or progress.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "offline/logic/alchemy_batch_planner.h"
#include "offline/logic/alchemy_reward_catalog.h"
#include "offline/logic/daily_checkin_rules.h"
#include "offline/logic/level_completion_backfill_planner.h"
#include "offline/logic/level_win_commit_planner.h"
#include "offline/logic/lucky_spin_catalog.h"
#include "offline/logic/mini_game_catalog.h"
#include "offline/logic/mission_catalog.h"
#include "offline/logic/pending_reward_planner.h"
#include "offline/logic/shop_catalog.h"
#include "store/logic/tower_catalog.h"

namespace game {
namespace {

TEST(MissionCatalog, IdsThatSavesKnowNameTheSameMissions) {
    std::set<int> ids;
    for (const auto& row : MissionCatalog::All()) {
        ids.insert(row.MissionId);
        EXPECT_TRUE(row.TowerCode.empty() || TowerCatalog::IsRentTower(row.TowerCode)) << row.MissionId;
    }
    // The set folds repeated ids together, so this count catches a duplicated id as well as an
    // added or removed mission.
    EXPECT_EQ(ids.size(), 163u);
    for (const auto& [id, title] : {std::pair{247, "Reach level 99"},
                                    {111, "Have a tower reaches level 3"},
                                    {152, "Have 18 towers reach level 18"},
                                    {160, "Have 1 tower with 3 skills upgraded"},
                                    {217, "Have 9 powerups with 9 skills upgraded"},
                                    {225, "Unlocked 9 alchemic slots"},
                                    {237, "Complete 100 times alchemic process"},
                                    {1009, "Earn total 60 Amber from Amber Portal"}}) {
        EXPECT_EQ(MissionCatalog::Get(id)->Title, title);
    }
    EXPECT_EQ(MissionCatalog::Get(200)->Flower, 16);
}

TEST(ShopCatalog, FindsItemsByIdProductAndTab) {
    // Comparing addresses requires GetById to point into the same storage as All(), and two items
    // sharing an id would fail here.
    for (const auto& item : ShopCatalog::All()) EXPECT_EQ(ShopCatalog::GetById(item.Id), &item);
    EXPECT_EQ(ShopCatalog::GetByIapProductId("noads.morerewards")->Id, 34);
    EXPECT_EQ(ShopCatalog::GetByIapProductId(""), nullptr);
    EXPECT_EQ(ShopCatalog::ForBasePack(99, "FLOWER")->Id, 1);
    EXPECT_EQ(ShopCatalog::ForBasePack(7, "NECTAR"), nullptr);
}

TEST(MiniGameCatalog, RewardsRoundHalvesAwayFromZero) {
    const auto& hoopgrub = *MiniGameCatalog::Find("MINI_HOOPGRUB");
    // The rows fit one gene per 1000 points: 0.499 gives 0, 0.5 gives 1 and 2.5 gives 3. Rounding
    // halves to even would give 0 and 2 for the last two.
    for (const auto& [score, genes] : {std::pair{499, 0}, {500, 1}, {2500, 3}}) {
        EXPECT_EQ(MiniGameCatalog::ComputeReward(hoopgrub, score), genes);
    }
    EXPECT_EQ(MiniGameCatalog::ComputeReward(*MiniGameCatalog::Find("MINI_STINGFALL"), INT_MAX), INT_MAX);
}

TEST(LuckySpin, ADrawFallsOnTheLikeliestSlotsFirst) {
    // Slots are not laid out in number order: slot 2 starts at 0 and slot 1 takes the far end. The
    // edge between slots 2 and 3 lies between 0.2504 and 0.2515, and a draw of exactly 1.0 must
    // still land on a slot.
    for (const auto& [draw, slot] :
         {std::pair{0.0f, 2}, {0.2504f, 2}, {0.2515f, 3}, {0.75f, 7}, {0.98f, 10}, {1.0f, 1}}) {
        EXPECT_EQ(LuckySpinCatalog::Pick(draw).Slot, slot) << draw;
    }
}

TEST(DailyCheckin, TheStreakClimbsOnlyOnTheNextDayAndStartsAgainAfterTheLastRung) {
    const struct {
        const char* lastClaim;
        // Zero-based, while the streak days are one-based: index 2 means day 3 was claimed, so a
        // gap of one day leads to day 4.
        int ladderIndex;  // of the last claim
        int daysGap;
        int day;
        int previous;
        const char* reward;
    } cases[] = {
        {"", 3, 1, 1, 0, "NECTAR x200"},             // never claimed
        {"2026-06-09", 2, -1, 1, 3, "NECTAR x200"},  // no check-in on record
        {"2026-06-09", 2, 0, 1, 3, "NECTAR x200"},   // the same day again
        {"2026-06-09", 2, 1, 4, 3, "GENES x50"},
        {"2026-06-09", -1, 1, 1, 0, "NECTAR x200"},
        {"2026-06-08", 2, 2, 1, 3, "NECTAR x200"},  // a day missed
        {"2026-06-09", 5, 1, 7, 6, "FLOWER x30"},
        {"2026-06-09", 6, 1, 1, 7, "NECTAR x200"},  // after the last rung
    };
    for (const auto& [lastClaim, ladderIndex, daysGap, day, previous, reward] : cases) {
        const DailyCheckinStreakDecision decision = DailyCheckinStreakRule::Decide(lastClaim, ladderIndex, daysGap);
        SCOPED_TRACE(decision.ToString());
        // Even a gap of 0 or -1 is granted and restarts at day 1, so a grant alone does not show
        // that a new day has begun.
        EXPECT_TRUE(decision.IsGranted());
        EXPECT_EQ(decision.StreakDay, day);
        EXPECT_EQ(decision.PreviousStreak, previous);
        EXPECT_EQ(fmt::format("{} x{}", decision.Currency, decision.Amount), reward);
    }
}

TEST(Alchemy, PowerupsAreBrewedOnlyForThoseWhoHaveOne) {
    EXPECT_EQ(AlchemyRewardCatalog::Pick(0.4f, true).PropertyName, "POWERUP");
    EXPECT_EQ(AlchemyRewardCatalog::Pick(0.4f, false).PropertyName, "CURRENCY_GENES");
    EXPECT_EQ(AlchemyRewardCatalog::Pick(1.0f, false).PropertyName, "TOWER_BOOSTER");
}

TEST(Alchemy, BatchesStartWhatIsAffordableAndMergeTheirRewards) {
    // A balance of 7 at cost 2 pays for 3, below the cap of 5. With cost 0 the cap itself is the
    // answer, and nothing may be divided by the cost.
    EXPECT_EQ(AlchemyBatchPlanner::AffordableCount(5, 2, 7), 3);
    EXPECT_EQ(AlchemyBatchPlanner::AffordableCount(5, 0, 0), 5);
    EXPECT_EQ(AlchemyBatchPlanner::BuildClaimedRewards({{1, 30}, {2, 1}, {1, 30}}, true),
              (std::vector<ClaimedReward>{{1, 60}, {2, 1}}));
}

TEST(LevelWin, OneTimeMissionsPayOnceAndOnlyTheFrontierAdvances) {
    // After the one-time flag the amounts run nectar, genes, flower, unlike the tuples below,
    // which compare nectar, flower, genes.
    const std::vector<MissionRewardRow> rows = {{1, false, 100}, {3, true, 0, 0, 20}, {2, true, 0, 50}};
    // Mission 9 has no reward row and adds nothing. Mission 1 is repeatable, so it pays 100 but
    // stays out of the CSV. Winning level 7 while it is the current level moves on to 8.
    const LevelWinCommitPlan first = LevelWinCommitPlanner::Plan(7, {1, 3, 9}, rows, {}, 7);
    EXPECT_EQ(
        std::tuple(first.SumNectar, first.SumFlower, first.SumGenes, first.MissionsPassedCsv, first.NewCurrentLevel),
        std::tuple(100, 20, 0, "3", 8));
    // Mission 3 was passed before, so its 20 flower is not paid again, yet it stays in the CSV,
    // which holds old and new one-time missions together. Mission 1 pays again, and the current
    // level stays 12.
    const LevelWinCommitPlan replay = LevelWinCommitPlanner::Plan(7, {1, 2, 3}, rows, {3}, 12);
    EXPECT_EQ(std::tuple(replay.SumNectar, replay.SumFlower, replay.SumGenes, replay.MissionsPassedCsv,
                         replay.NewCurrentLevel),
              std::tuple(100, 0, 50, "2,3", 12));
}

TEST(LevelBackfill, ListsTheLevelsWithoutARowAndPaysEachMissionOnce) {
    using namespace LevelCompletionBackfillPlanner;
    // Deliberately messy: the repeated 3 and the ids 0 and -1 must vanish, and the rest come out
    // ascending as "2,3".
    const auto missions = [](int) { return std::vector{3, 0, -1, 3, 2}; };
    // With current level 5, only levels 1 to 4 count as completed. Level 2 has a row, though
    // without missions, so only level 3 is missing.
    const LevelCompletionBackfillPlan plan = Plan(5, {{1, "2"}, {2, ""}, {4, "2"}}, missions);
    ASSERT_EQ(plan.Entries.size(), 1u);
    EXPECT_EQ(std::pair(plan.Entries[0].LevelId, plan.Entries[0].FullMissionsPassedCsv),
              std::pair(3, std::string("2,3")));
    EXPECT_EQ(Plan(10001, {}, missions).Code, LevelCompletionBackfillCode::CURRENT_LEVEL_OUT_OF_RANGE);
    // Mission 2 is listed twice but pays 10 once, mission 3 adds 1, and its -50 counts as nothing,
    // giving 11. Mission 1 was not asked for.
    EXPECT_EQ(SumRewards({2, 3}, {{1, 100}, {2, 10}, {2, 10}, {3, 1, -50}}), LevelCompletionRewardTotals{11});
}

TEST(RewardLedger, IsReconciledInNormalFormAndNotPushedEmptyTooSoon) {
    const AppliedRewardGroups local = {{"S", "X"}, {"S", "A"}};
    const AppliedRewardGroups echo = {{"s", "a"}, {"S", "B"}, {" ", "C"}};
    // Local entries keep their place and new ones from the echo follow. "s"/"a" normalises to the
    // existing "S"/"A", and the entry with a blank first part is dropped.
    EXPECT_EQ(PendingRewardSync::ReconcilePreserveLocal(local, echo),
              (AppliedRewardGroups{{"S", "X"}, {"S", "A"}, {"S", "B"}}));
    // Here the normalised echo replaces the local list, so the local-only "X" disappears.
    EXPECT_EQ(PendingRewardSync::ReconcileTakeServer(local, echo), (AppliedRewardGroups{{"S", "A"}, {"S", "B"}}));
    EXPECT_FALSE(PendingRewardPush::SectionOrNull(false, {}));
    EXPECT_TRUE(PendingRewardPush::SectionOrNull(true, {}));
}

}  // namespace
}  // namespace game
