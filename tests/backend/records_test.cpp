/*
 * Checks the records exchanged with the back end: how they are written to JSON and read from it,
 * and what the game concludes from them. Most tests are tables of input and expected result that
 * need no running game. The power-up hint is the exception, since it weighs a skill tree against
 * the player's own flower and power-ups, and so starts a stage first. A failing row names itself
 * through its JSON or its trace text.
 */
#include <gtest/gtest.h>

#include "backend/records/ads_records.h"
#include "backend/records/flexible_time.h"
#include "backend/records/player_records.h"
#include "backend/records/power_up_records.h"
#include "backend/records/shop_records.h"
#include "backend/records/tower_records.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "support/game_test.h"

namespace game {
namespace {

// A number left at zero is still written, as `rewardAmount` shows, and an enum goes out as its
// number, here 1 for ITEM.
TEST(Records, RequestsLeaveOutOnlyWhatIsMissing) {
    EXPECT_EQ(base::ToJsonText(AdsTrackingFirstRequest{"u", "ADMOB", "REWARD", "X2_REWARD"}),
              R"({"userId":"u","adsNetworkType":"ADMOB","adsType":"REWARD","function":"X2_REWARD","rewardAmount":0})");
    EXPECT_EQ(base::ToJsonText(BoostTowerRequest{"T", BrekConstant::BoostCurrency::ITEM}),
              R"({"towerCode":"T","boostBy":1})");
    EXPECT_EQ(base::ToJsonText(EmptyRecord{}), "{}");
}

// Unknown members are passed over and a null leaves the default, at any depth. So `dailyReward`,
// which brings only a null, keeps day 1, and the game play index stays -1 beside a main menu index
// that was sent.
TEST(Records, ASparseSignInReplyKeepsTheDefaults) {
    const auto reply = base::FromJsonText<LoginResponse>(R"({
        "ISLOGIN": true, "unknown": [1], "refreshToken": null, "dailyReward": {"detailReward": null},
        "featureFlags": {"brek-giftcode-xxx-enable": true, "enableTestAccountMode": true},
        "data": {"userData": {"userInfo": {"nickName": "Bee"}, "tutorialProgress": {"tutorialMainMenuIndex": 2}},
                 "gameData": {"priceUpgrade": {"SKILL_TREE": [{"level": 1, "price": 10}]}}}})");
    EXPECT_TRUE(reply.isLogin);
    EXPECT_EQ(reply.dailyReward.rewardOfDay, 1);
    EXPECT_TRUE(reply.featureFlags->giftCodeEnable);
    EXPECT_FALSE(reply.featureFlags->enableTestAccountMode);  // only its wire name counts
    EXPECT_EQ(reply.data->GetNickName(), "Bee");
    EXPECT_EQ(reply.data->userData.tutorialProgress.tutorialGamePlayIndex, -1);
    EXPECT_EQ(reply.data->gameData->priceUpgrade->towerSkillTreePrice.at(0).price, 10);
}

// A bare number is in milliseconds and loses its fraction; text may have spaces about it, and
// without a zone it is read as UTC. 07:00:01 at +07:00 is therefore one second after the epoch,
// 1000. Null, blank, unreadable text or an array gives no value instead of throwing.
TEST(Records, ATimeMayComeInManyForms) {
    const std::pair<const char*, std::optional<std::int64_t>> forms[] = {
        {"1500", 1500},
        {"1500.9", 1500},
        {R"(" 1500 ")", 1500},
        {R"("1970-01-01 00:00:01.5")", 1500},
        {R"("1970-01-01T00:00:01.500Z")", 1500},
        {R"("1970-01-01T07:00:01+07:00")", 1000},
        {"null", {}},
        {R"("  ")", {}},
        {R"("soon")", {}},
        {"[1]", {}},
    };
    for (const auto& [json, unixMs] : forms)
        EXPECT_EQ(EpochMillisFlexibleConverter::Read(base::ParseJson(json)), unixMs) << json;
    // Writing has a single form: a space between date and time, three digits of milliseconds and
    // no zone.
    EXPECT_EQ(base::ToJsonText(FlexibleTime(1500)), R"("1970-01-01 00:00:01.500")");
}

// The two replies part ways on a name in the wrong case: "failure" reads as SUCCESS when buying,
// but throws when upgrading.
TEST(Records, AStatusIsANameOrANumber) {
    EXPECT_EQ(BuyPowerUpResponse{"1"}.Status(), BuyPowerUpStatus::FAILURE);
    EXPECT_EQ(BuyPowerUpResponse{"failure"}.Status(), BuyPowerUpStatus::SUCCESS);
    EXPECT_EQ(UpgradePowerUpResponse{"FAILURE"}.Status(), UpgradePowerUpStatus::FAILURE);
    EXPECT_ANY_THROW(UpgradePowerUpResponse{"failure"}.Status());
}

// A purchase was made only when its reply says SUCCESS (in any case, with spaces about it) and brings the balances
// after it: either alone is no purchase.
TEST(Records, APurchaseIsCreditedOnlyWhenItsReplySaysSoAndBringsTheBalances) {
    // An empty `userProperty` still counts as balances brought, a null one does not, and
    // SUCCESSFUL shows that the whole word has to match.
    const std::pair<const char*, bool> replies[] = {
        {R"({"status": "SUCCESS", "userProperty": {"flower": 5}})", true},
        {R"({"status": " success ", "userProperty": {}})", true},
        {R"({"status": "SUCCESS"})", false},
        {R"({"status": "SUCCESS", "userProperty": null})", false},
        {R"({"status": "FAILURE", "userProperty": {"flower": 5}})", false},
        {R"({"status": "SUCCESSFUL", "userProperty": {"flower": 5}})", false},
        {R"({"userProperty": {"flower": 5}})", false},
    };
    for (const auto& [reply, credited] : replies)
        EXPECT_EQ(base::FromJsonText<PurchaseItemResponse>(reply).Credited(), credited) << reply;
}

// The result is not the length of the run: levels 1 and 2 make one point, 1 to 4 two, and 1 to 5
// three. Without level 1 there is none, and the 6 after a gap adds nothing.
TEST(Records, PointsOfABranchCountUpToTheFirstGap) {
    const std::pair<std::vector<int>, int> branches[] = {
        {{2}, 0}, {{1, 2, 6}, 1}, {{1, 2, 3, 4}, 2}, {{1, 2, 3, 4, 5}, 3}};
    for (const auto& [owned, points] : branches) {
        BrekPowerUpSkillTreeInfo tree;
        tree.currentDefense = owned;
        EXPECT_EQ(tree.GetLowestSkillTreeLevel(UpgradePowerUpType::DEFENSE), points);
    }
}

class PowerUpHint : public support::GameTest {};

// The hint lights when the cheapest next point of any branch can be paid; a branch without a price to read is no
// candidate, and a tree with none left is never lit.
TEST_F(PowerUpHint, LightsOnlyForANextPointThatCanBePaid) {
    StartOnStage();
    BrekDataManager& player = *BrekDataManager::Instance();
    // Without a flower the point has no price at all, which the hint must tell apart from a price
    // of 0.
    const auto point = [](std::optional<int> flower) {
        PowerUpSkillTreePoint next;
        if (flower) next.priceUpgrade = PowerUpSkillTreePriceUpgrade{*flower};
        return next;
    };
    // The purse is held against the lowest price found: 15 pays for 10 but not for 16, and exactly
    // 15 is enough. A total of 9, three points in each of three branches, means complete whatever
    // the purse holds. The support branch stays empty in every row.
    const struct {
        const char* why;
        int flower;
        int totalSkillTree;
        std::vector<PowerUpSkillTreePoint> attack, defense;
        bool lit;
    } cases[] = {
        {"the cheaper branch is affordable", 15, 0, {point(20)}, {point(10)}, true},
        {"no branch is affordable", 15, 0, {point(20)}, {point(16)}, false},
        {"a missing price is skipped, not read", 15, 0, {point(std::nullopt)}, {point(15)}, true},
        {"no branch has a price", 15, 0, {point(std::nullopt)}, {}, false},
        {"an empty purse buys nothing, even for free", 0, 0, {point(0)}, {point(0)}, false},
        {"the tree is complete", 99, 9, {point(1)}, {point(1)}, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.why);
        auto owned = std::make_shared<PowerUpInfo>();
        owned->powerUpCode = "POWERUP_MEDICINE";
        owned->totalSkillTree = expected.totalSkillTree;
        // The total of points is not set on the tree itself; the tree reaches it through the
        // power-up's code, so the player's data must hold it before the values are updated.
        player.GetPowerUpData()->UpdateData(0, {owned});
        player.GetUserData()->UpdateProperty({.flower = expected.flower});

        BrekPowerUpSkillTreeInfo tree;
        tree.powerupCode = owned->powerUpCode;
        tree.attack = expected.attack;
        tree.defense = expected.defense;
        // Comes after the code, the branches and the purse are set, because the hint asked for
        // next rests on what is worked out here.
        tree.UpdateValueUpgradePowerUpSkillTree();
        EXPECT_EQ(tree.IsEnoughtResourceToUpgradePowerUpSkillTree(), expected.lit);
    }

    // Clears the 9 left by the last row, so that the total no longer closes the tree. The purse
    // still holds 99 and the points cost 0, which leaves the full branches as the only reason for
    // the hint to stay dark.
    player.GetPowerUpData()->GetPowerUpInfoByCode("POWERUP_MEDICINE")->totalSkillTree = 0;
    BrekPowerUpSkillTreeInfo complete;
    complete.powerupCode = "POWERUP_MEDICINE";
    complete.currentAttack = complete.currentDefense = complete.currentSupport = {1, 2, 3, 4, 5, 6};
    complete.attack = complete.defense = complete.support = {point(0), point(0), point(0)};
    complete.UpdateValueUpgradePowerUpSkillTree();
    EXPECT_FALSE(complete.IsEnoughtResourceToUpgradePowerUpSkillTree()) << "every branch has all three points";
}

}  // namespace
}  // namespace game
