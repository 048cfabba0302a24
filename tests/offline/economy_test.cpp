/*
 * Runs the offline shop, tower, power-up, energy and alchemy services against a real save and
 * checks what each action costs, grants or refuses. A test sets up its save with Given, calls the
 * services, then compares the stored row (Property, EXPECT_STORED) and, where the call went
 * through Act or an applier, the player's state in memory (User) as well. The two are checked
 * apart because the services write the store while the player's state changes through the reply.
 * Hours go by through Pass, which moves the clock without waiting.
 */
#include "core/config/config_manager.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/player/tower_data.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/currency/currency_service.h"
#include "offline/currency/energy_service.h"
#include "offline/missions/mission_service.h"
#include "offline/powerups/powerup_service.h"
#include "offline/save/save_loading.h"
#include "offline/shop/iap_service.h"
#include "offline/shop/shop_service.h"
#include "offline/towers/tower_service.h"
#include "offline_test.h"
#include "store/user/offline_event_queue.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using enum BrekConstant::CurrencyType;
using EconomyTest = OfflineTest;

constexpr char kCaterpillar[] = "TOWER_CATERPILLAR";
constexpr char kMedicine[] = "POWERUP_MEDICINE";

// Loads a save that does not exist yet instead of calling Given, so the balances and rows are what
// a new account is created with.
TEST_F(EconomyTest, ANewAccountGetsTheStarterPack) {
    StartOnStage();
    Load("new.db");
    // The order of the balances is flower, nectar, genes, amber, energy, here and in
    // EXPECT_STORED.
    EXPECT_BALANCES(50, 1000, 50, 0, 20);
    EXPECT_EQ(SnapshotStore::ReadAll<UserTowerLocal>().size(), 14u);
    EXPECT_EQ(SnapshotStore::ReadAll<UserAlchemyPotLocal>().size(), 12u);
}

// The step names only the level, the flower and the tower level; the stage, the slots, the
// power-ups and the mission must follow from the level.
TEST_F(EconomyTest, TheGivenStepsGuestSignsInWithWhatTheEarlierLevelsGrant) {
    Play("given level=26 flower=7 towerLevel=4");
    Until("MainMenu");
    EXPECT_EQ(std::tuple(User().CurrentLevel(), User().CurrentStage(), User().Flower(), User().TowerSlots()),
              std::tuple(26, 2, 7, 6));
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_PUPA")->CurrentLevel, 4);
    // Being at level 26 means that it is not won yet, so its own prize must be missing while those
    // of the levels before it are there.
    EXPECT_FALSE(SnapshotStore::FindTower("TOWER_MILKWEED_X2")) << "that is the prize of level 26";
    EXPECT_EQ(SnapshotStore::FindPowerup(kMedicine)->Quantity, 10);
    EXPECT_EQ(Mission(105), "1 COMPLETED");
    // A misspelt field must fail the step, or a script would go on with a save it did not ask for.
    EXPECT_THROW(Play("given flowers=1"), play::StepFailed);
}

// The three upgrades take 45 of the 50 genes together, and the 5 left do not pay for a fourth.
TEST_F(EconomyTest, ThreeLevelUpsLeaveFiveGenesAndAFourthChangesNothing) {
    Given({.away = 0});
    const auto levelUp = [] { return Act([] { return TowerService::TryUpgradeLevel(kCaterpillar); }); };
    for (const int level : {2, 3, 4}) EXPECT_EQ(levelUp().NewLevel, level);
    EXPECT_BALANCES(50, 1000, 5, 0, 20);
    EXPECT_EQ(SnapshotStore::FindTower(kCaterpillar)->CurrentLevel, 4) << "the player's state is the applier's";
    EXPECT_EQ(Mission(5) + ", " + Mission(111) + ", " + Mission(117), "1 COMPLETED, 1 COMPLETED, 1 ACTION");

    // The revision is compared along with the full state, so a refused upgrade may not even count
    // as a write to the save.
    const auto before = std::pair(SnapshotStore::CaptureFullState(), SnapshotStore::LoadSnapshotMeta().LocalRev);
    EXPECT_EQ(levelUp().Code, TowerUpgradeResultCode::INSUFFICIENT_GENES);
    EXPECT_EQ(std::pair(SnapshotStore::CaptureFullState(), SnapshotStore::LoadSnapshotMeta().LocalRev), before);
    EXPECT_EQ(User().Genes(), 5);
}

TEST_F(EconomyTest, SkillsWaitForTheTowersLevelExceptThePredatorPlants) {
    using enum TowerUpgradeResultCode;
    Given({.flower = 100, .towerLevel = 5});
    const auto train = [](const char* code) {
        return TowerService::TryUpgradeSkillTree(code, TowerStatsType::DEFENSE).Code;
    };
    EXPECT_EQ(train(kCaterpillar), OK);
    // One rank of defense is all that tower level 5 allows, so the same call is refused the second
    // time, by the lock and not by the price.
    EXPECT_EQ(train(kCaterpillar), SKILL_TREE_LOCKED_BY_TOWER_LEVEL);
    // The predator plant is held by a cap of its own and not by the tower's level: one rank is
    // sold, the next meets the cap, and its level cannot be raised at all.
    EXPECT_EQ(train("PREDATOR_PLANT"), OK);
    EXPECT_EQ(train("PREDATOR_PLANT"), SKILL_TREE_CAP_REACHED);
    EXPECT_EQ(TowerService::TryUpgradeLevel("PREDATOR_PLANT").Code, LEVEL_CAP_REACHED);
    EXPECT_EQ(Property().Flower, 100 - 10 - 35);
    EXPECT_EQ(SnapshotStore::FindTower(kCaterpillar)->CurrentDefense, 1);
    // Two ranks were sold, and the refused tries are not counted.
    EXPECT_EQ(Mission(154), "2 ACTION");
}

TEST_F(EconomyTest, ABoostTakesABoosterBeforeNectar) {
    using enum TowerBoostResultCode;
    // A boost costs 500 nectar, so 999 is one short of two. The first boost takes the booster, the
    // second leaves 499 nectar, and the third is refused for want of nectar.
    Given({.level = 11, .nectar = 999, .boosters = 1});
    const auto boost = [](const char* code) { return Act([code] { return TowerService::TryBoost(code); }); };
    EXPECT_EQ(boost(kCaterpillar).Spent, "ITEM");
    EXPECT_EQ(boost(kCaterpillar).Code, ALREADY_BOOSTED);
    EXPECT_EQ(boost("TOWER_MILKWEED").BoostingStats, "DEFENSE,SUPPORT");
    EXPECT_EQ(boost("TOWER_MANTIS").Code, INSUFFICIENT_NECTAR);
    EXPECT_EQ(boost("TOWER_PHORID_FLY").Code, NOT_BOOSTABLE);
    EXPECT_EQ(boost("TOWER_BEE_NURSE").Code, TOWER_NOT_OWNED);
    EXPECT_EQ(std::tuple(Property().Nectar, Property().TowerBooster), std::tuple(499, 0));
    EXPECT_EQ(std::tuple(User().Nectar(), User().TowerBooster()), std::tuple(499, 0));
}

TEST_F(EconomyTest, SlotsAndRentsStopAtTheirLimits) {
    Given({.flower = 1000});
    // Buys until the first refusal, with an empty body because the condition does the buying. It
    // leaves nine slots.
    while (TowerService::TryPurchaseSlot(SlotPurchaseOption::BUY) == SlotPurchaseResultCode::OK) {
    }
    // Renting has a limit apart from buying: one rented slot can still be had when no more can be
    // bought, and a second cannot.
    EXPECT_EQ(TowerService::TryPurchaseSlot(SlotPurchaseOption::RENT), SlotPurchaseResultCode::OK);
    EXPECT_EQ(TowerService::TryPurchaseSlot(SlotPurchaseOption::RENT), SlotPurchaseResultCode::IS_FULL_SLOTS);
    EXPECT_STORED(800, 500, 50, 0, 20);
    EXPECT_EQ(std::tuple(Property().TowerSlots, Property().TowerRentSlots, Mission(220)),
              std::tuple(9, 1, "4 COMPLETED"));

    EXPECT_EQ(TowerService::TryRentTower("TOWER_BEE_NURSE"), TowerRentResultCode::OK);
    EXPECT_EQ(TowerService::TryRentTower("TOWER_BEE_NURSE"), TowerRentResultCode::ALREADY_RENTED);
    EXPECT_EQ(TowerService::TryRentTower(kCaterpillar), TowerRentResultCode::NOT_RENT_TYPE);
}

TEST_F(EconomyTest, BalancesRefuseOrSaturateButNeverWrap) {
    using enum CurrencyResultCode;
    Given({.amber = 3, .energy = 8});
    // A refusal reports the balance as it stands, 3, so that the caller can show it.
    EXPECT_EQ(CurrencyService::Deduct(AMBER, 5), (CurrencyResult{INSUFFICIENT_AMBER, 3}));
    // A negative deduction would add nectar, so it is refused as an amount before any balance is
    // looked at.
    EXPECT_EQ(CurrencyService::Deduct(NECTAR, -5).Code, INVALID_AMOUNT);
    EXPECT_EQ(CurrencyService::Credit(POLLEN, 5, "").Code, UNSUPPORTED_CURRENCY);
    // With the last argument true the credit stops at the energy cap: 8 + 5 gives 10, not 13.
    EXPECT_EQ(CurrencyService::Credit(ENERGY, 5, "", true).NewBalance, 10);
    // 1000 + INT_MAX does not fit an int; the balance stays at the largest value instead of
    // turning negative.
    EXPECT_EQ(CurrencyService::Credit(NECTAR, INT_MAX, "").NewBalance, INT_MAX);
    EXPECT_STORED(50, INT_MAX, 50, 3, 10);

    // Three billion flower is more than an int holds. The player's balance must be clamped both
    // when the reply is applied and when the save is read back.
    Economy().CreditStoreOrder(
        {"SUCCESS", 1, base::JsonObject{{"flower", 3'000'000'000}}, std::nullopt},
        {.done = [](const StoreOrderCredit& credit) { EconomyApplier::Apply(*credit.balances); }});
    EXPECT_EQ(User().Flower(), INT_MAX);
    SaveLoading::HydrateFromStore();
    EXPECT_EQ(User().Flower(), INT_MAX);
}

// An action spends what the player is shown, and its services write only the store: the store gets the change as a
// delta, beside a reward that waits there for its popup, and the player's state waits for the reply. A store that
// refuses changes nothing.
TEST_F(EconomyTest, AnActionsServicesWriteTheStoreAndItsReplyCarriesTheBalances) {
    using enum CurrencyResultCode;
    Given({.genes = 50});
    SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                  [](auto& row) { row.Genes += 100; });  // a reward held for its popup
    std::optional<UserProperty> reply;
    {
        // While this object lives, the services reckon with the balances the player is shown, and
        // the reply has to be taken before it goes out of scope.
        const CurrencyService::ActionBalances action;
        EXPECT_EQ(CurrencyService::Deduct(GENES, 30), (CurrencyResult{OK, 20}));
        // The store still holds 120 genes, but the player is shown 20, so 30 more cannot be spent.
        EXPECT_EQ(CurrencyService::Deduct(GENES, 30), (CurrencyResult{INSUFFICIENT_GENES, 20}));
        EXPECT_EQ(CurrencyService::Credit(FLOWER, 5, "").NewBalance, 55);
        reply = CurrencyService::ActionBalances::Reply();
    }
    EXPECT_EQ(std::pair(User().Genes(), User().Flower()), std::pair(50, 50));
    // The store takes the change and not the shown balance: 50 + 100 - 30 = 120. Writing 20 there
    // would wipe out the waiting reward.
    EXPECT_EQ(std::pair(Property().Genes, Property().Flower), std::pair(std::int64_t{120}, std::int64_t{55}));
    EXPECT_EQ(std::pair(reply->genes, reply->flower), std::pair(20, 55));

    // The trigger makes each update of the balances fail, so the credit must throw and leave the
    // 120 genes as they were.
    SnapshotStore::RequireOpen().Execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON user_property_local BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_ANY_THROW(CurrencyService::Credit(GENES, 5, ""));
    EXPECT_EQ(Property().Genes, 120);
}

TEST_F(EconomyTest, EnergyRefillsByWholeIntervalsUpToItsCap) {
    Given({.energy = 10});
    ConfigManager::Instance()->System().EnergyRegenIntervalMinutes = 0;  // counts as 30
    const base::DateTime spentAt = now;
    Act([] { return CurrencyService::Deduct(ENERGY, 5); });
    Pass(10min);
    // Spending again below the cap does not restart the refill, which still counts from the first
    // spending.
    Act([] { return CurrencyService::Deduct(ENERGY, 1); });
    Pass(85min);
    Act(EnergyService::RecoverIfDue);
    // 95 minutes after the first spending three intervals of 30 are whole, so 4 + 3 = 7. The 5
    // minutes over are kept: the next point is due at 120 minutes and not 30 from now.
    EXPECT_EQ(std::pair(Property().Energy, User().Energy()), std::pair(std::int64_t{7}, 7));
    EXPECT_EQ(Property().NextEnergyTime, base::ToUnixMs(spentAt + 120min));
    EXPECT_EQ(Mission(7), "6 ACTION");

    Pass(24h);
    Act(EnergyService::RecoverIfDue);
    // A day would give far more than the 3 points missing; at the cap the refill stops and its
    // time is cleared.
    EXPECT_EQ(std::pair(Property().Energy, Property().NextEnergyTime.has_value()), std::pair(std::int64_t{10}, false));
}

// Energy spent while the clock ran thirteen months ahead: once it is put right the refill starts again from then.
TEST_F(EconomyTest, EnergySpentWhileTheClockRanAheadComesBackOnceItIsPutRight) {
    Given({.energy = 10});
    RelaunchWithClockSet(24h * 395);
    Act([] { return CurrencyService::Deduct(ENERGY, 8); });
    RelaunchWithClockSet(-24h * 395);
    const base::DateTime right = now;
    // The stored refill time lies thirteen months ahead. Waiting for it would leave the player at
    // 2 energy all that while, so it is replaced by one interval from now, with no point given.
    Act(EnergyService::RecoverIfDue);
    EXPECT_EQ(std::pair(Property().Energy, Property().NextEnergyTime),
              std::pair(std::int64_t{2}, std::optional(base::ToUnixMs(right + 30min))));
    EXPECT_EQ(User().NextEnergyTime(), base::IsoText(right + 30min));

    Pass(24h);
    Act(EnergyService::RecoverIfDue);
    EXPECT_EQ(std::pair(Property().Energy, Property().NextEnergyTime.has_value()), std::pair(std::int64_t{10}, false));
}

// A save below the cap with no time for its next refill, or one at or before 1970, starts one refill from now: counting
// from 1970 would fill the energy at once.
TEST_F(EconomyTest, EnergyWithoutARefillTimeStartsOneFromNow) {
    Given({.energy = 4});
    for (const std::optional<std::int64_t> stored :
         {std::optional<std::int64_t>(), std::optional<std::int64_t>(0), std::optional<std::int64_t>(-60'000)}) {
        // 42 only labels the case without a stored time if it fails.
        SCOPED_TRACE(stored.value_or(42));
        SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                      [&](UserPropertyLocal& row) { row.NextEnergyTime = stored; });
        Act(EnergyService::RecoverIfDue);
        EXPECT_EQ(std::pair(Property().Energy, Property().NextEnergyTime),
                  std::pair(std::int64_t{4}, std::optional(base::ToUnixMs(now + 30min))));
        EXPECT_EQ(User().NextEnergyTime(), base::IsoText(now + 30min));
    }
}

// A reward that takes the energy over its cap leaves the refill time that was counting in the save; spending below
// the cap hours later starts the refill from then, rather than handing back a point at once from that old time.
TEST_F(EconomyTest, EnergySpentFromItsCapCountsItsRefillFromThen) {
    Given({.energy = 4});
    // Leaves 3 energy and a refill due in 30 minutes, the old time that must not be used later.
    Act([] { return CurrencyService::Deduct(ENERGY, 1); });
    SnapshotStore::WriteBatchInTx(WriteKind::PlayersAction, [](const SaveTransaction& reward) {
        // The last argument is false, so the reward may pass the cap: 3 + 10 = 13.
        CurrencyService::CreditToStoreInTx(reward, ENERGY, 10, "LEVEL_REWARD", false);
    });
    // The reward went to the store alone, so the player's state has to be loaded again before it
    // shows 13.
    SaveLoading::HydrateFromStore();
    EXPECT_EQ(User().Energy(), 13);

    Pass(120min);
    Act([] { return CurrencyService::Deduct(ENERGY, 4); });
    // Counted from the old time, 90 minutes past due, the refill would lift 9 back to the cap at
    // once. It must give nothing and be due 30 minutes from the spending.
    Act(EnergyService::RecoverIfDue);
    EXPECT_EQ(std::pair(Property().Energy, Property().NextEnergyTime),
              std::pair(std::int64_t{9}, std::optional(base::ToUnixMs(now + 30min))));
    EXPECT_EQ(User().Energy(), 9);
}

// Defense belongs to the first rung, and attack and support to the second, which is locked until
// the first is bought. Asking for a stat on the wrong rung is an invalid request rather than a
// locked one.
TEST_F(EconomyTest, APowerupsLadderOpensRungByRungAndSupportMakesUsesCheaper) {
    using PowerupService::TryUpgradeSkillTree;
    Given({.level = 6, .flower = 100, .nectar = 1000});
    EXPECT_EQ(base::EnumName(TryUpgradeSkillTree(kMedicine, "DEFENSE", 2)), "PAYLOAD_IS_INVALID");
    EXPECT_EQ(base::EnumName(TryUpgradeSkillTree(kMedicine, "ATTACK", 2)), "LEVEL_IS_LOCKED");
    EXPECT_EQ(base::EnumName(TryUpgradeSkillTree("POWERUP_WIND", "DEFENSE", 1)), "POWERUP_NOT_FOUND");
    for (const auto& [stat, level] : {std::pair{"DEFENSE", 1}, {"ATTACK", 2}, {"SUPPORT", 2}}) {
        EXPECT_EQ(base::EnumName(TryUpgradeSkillTree(kMedicine, stat, level)), "SUCCESS");
    }
    EXPECT_EQ(base::EnumName(TryUpgradeSkillTree(kMedicine, "SUPPORT", 2)), "LEVEL_HAS_BEEN_UPGRADED");
    const auto tree = PowerupService::SkillTreeOf(SnapshotStore::FindPowerup(kMedicine).value());
    EXPECT_EQ(std::pair(tree->currentSkilltree, tree->currentSupport), std::pair(3, std::vector{0, 2}));
    EXPECT_EQ(Mission(206), "1 COMPLETED");

    constexpr int kWrapsToASmallPrice = 23'860'930;  // times 180 is 104 more than 2^32
    // In 32 bits the price would come out as 104, which 1000 nectar can pay, so the product has to
    // be reckoned in a wider type.
    EXPECT_EQ(base::EnumName(PowerupService::TryBuyItem(kMedicine, kWrapsToASmallPrice)), "INSUFFICIENT_NECTAR");
    // Three uses at 180 take 540 of the 1000 nectar and raise the ten held to 13.
    EXPECT_EQ(base::EnumName(PowerupService::TryBuyItem(kMedicine, 3)), "SUCCESS");
    EXPECT_EQ(std::tuple(Property().Flower, Property().Nectar, SnapshotStore::FindPowerup(kMedicine)->Quantity),
              std::tuple(60, 460, 13));
    // Taking 50 from 13 stops at zero rather than leaving a negative quantity.
    PowerupService::TryUpdateQuantity(kMedicine, -50);
    EXPECT_EQ(SnapshotStore::FindPowerup(kMedicine)->Quantity, 0);
}

TEST_F(EconomyTest, TheShopSellsForFlowerAndReportsEachSale) {
    // 299 pays for two items at 100 each and is one flower short of a third, which the last
    // purchase runs into.
    Given({.flower = 299});
    for (const auto& [item, answer] : {std::pair{35, "ITEM_NOT_FOUND"},
                                       {1, "NOT_SUPPORTED"},
                                       {32, "SUCCESS"},
                                       {32, "TOWER_IS_OWNING"},
                                       {25, "SUCCESS"},
                                       {7, "INSUFFICIENT_FLOWER"}}) {
        EXPECT_EQ(base::EnumName(Act([item] { return ShopService::TryPurchase(item); })), answer) << item;
    }
    // The 50 energy bought are added in full, 20 + 50 = 70, with no stop at the cap.
    EXPECT_BALANCES(99, 1000, 50, 0, 70);
    const std::vector<EventQueueRow> sales = OfflineEventQueue::ReadBatch();
    // Five tries, two sales: a refused purchase queues no event.
    ASSERT_EQ(sales.size(), 2u);
    // The payload is compared as text, so the order of its fields and the format of its date count
    // too. Its clientUuid repeats the id of the event itself.
    EXPECT_EQ(
        sales[1].EventPayload,
        R"({"clientUuid":")" + sales[1].EventId +
            R"(","itemType":"PROPERTY","itemCode":"energy","quantity":50,"deductItemType":"PROPERTY",)"
            R"("deductItemCode":"flower","price":100,"currentLevelId":1,"purchaseDate":"2026-06-10 12:00:00.017"})");
}

// Exactly its price in flower buys a tower or a currency (100 each), and one flower less buys neither.
TEST_F(EconomyTest, ExactlyItsPriceInFlowerBuysAnItemAndAFlowerLessDoesNot) {
    Given({.flower = 0});
    const struct {
        int item;
        int flower;  // before the purchase
        const char* answer;
    } purchases[] = {
        {32, 100, "SUCCESS"},
        {7, 100, "SUCCESS"},
        {33, 99, "INSUFFICIENT_FLOWER"},
        {13, 99, "INSUFFICIENT_FLOWER"},
    };
    for (const auto& [item, flower, answer] : purchases) {
        SCOPED_TRACE(item);
        // Tops the flower up to the amount wanted. Nothing is credited for the last purchase, as
        // the 99 flower of the refused one before it are still there.
        if (const int more = flower - User().Flower(); more > 0)
            Act([more] { CurrencyService::Credit(FLOWER, more, "SHOP_TEST"); });
        ASSERT_EQ(User().Flower(), flower);
        EXPECT_EQ(base::EnumName(Act([item] { return ShopService::TryPurchase(item); })), answer);
        const int left = std::string_view(answer) == "SUCCESS" ? 0 : flower;
        EXPECT_EQ(Property().Flower, left);
        EXPECT_EQ(User().Flower(), left);
    }
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_MANTIS_DANCER")->Status, TowerRowStatus::Owning);
    EXPECT_BALANCES(99, 1000 + 10000, 50, 0, 20);
}

TEST_F(EconomyTest, AStorePurchaseReachesTheScreensOnce) {
    Given({});
    // The genes are not a number and are left out, while the flower and the removal of ads beside
    // them are still granted.
    const PurchaseItemV5Response granted{
        "SUCCESS", 9, base::ParseJson(R"({"flower": 800, "genes": "lots", "is_remove_ads": 1})"), std::nullopt};
    std::vector<bool> fresh;
    // Delivers the same response twice. Only the first is fresh and carries balances to apply, so
    // the flower ends at 50 + 800 and not at 1650.
    for (int delivery = 0; delivery < 2; ++delivery) {
        Economy().CreditStoreOrder(granted, {.done = [&](const StoreOrderCredit& credit) {
                                       EXPECT_EQ(credit.balances.has_value(), credit.fresh);
                                       if (credit.balances) EconomyApplier::Apply(*credit.balances);
                                       fresh.push_back(credit.fresh);
                                   }});
    }
    EXPECT_EQ(fresh, (std::vector{true, false}));
    EXPECT_BALANCES(850, 1000, 50, 0, 20);
    EXPECT_TRUE(User().IsRemovedAds());
    EXPECT_EQ(IapService::XReqId(""), "d41d8cd9-8f00-3204-a980-0998ecf8427e");
    EXPECT_EQ(IapService::RewardAmountText(BrekConstant::ShopType::Flower, {.RewardQuantity = 2500}, "pack"), "2,500");
}

TEST_F(EconomyTest, APotBrewsForTwoHoursOrUntilSkipped) {
    using namespace AlchemyService;
    Given({.flower = 60, .amber = 2});
    const auto pot = [](AlchemyResultCode (*action)(int), int id) {
        return base::EnumName(Act([&] { return action(id); }));
    };
    EXPECT_EQ(pot(TryStartAlchemizing, 4), "INVALID_STATE");
    EXPECT_EQ(pot(TryUnblockPot, 4), "SUCCESS");
    // Each brew takes one amber, so the two held are gone and a third pot cannot start.
    for (const int id : {1, 4}) EXPECT_EQ(pot(TryStartAlchemizing, id), "SUCCESS");
    EXPECT_EQ(pot(TryStartAlchemizing, 2), "INSUFFICIENT_AMBER");
    Pass(119min);
    // One minute short of the two hours.
    EXPECT_EQ(pot(TryCollectReward, 1), "NOT_READY");
    EXPECT_EQ(pot(TrySkipAlchemizing, 4), "SUCCESS");
    EXPECT_EQ(pot(TrySkipAlchemizing, 4), "INVALID_STATE");
    EXPECT_EQ(pot(TryCollectReward, 4), "SUCCESS");
    // Pot 4 has been emptied and pot 1 still brews, so there is nothing to collect.
    EXPECT_FALSE(HasCollectablePot());
    Pass(1min);
    EXPECT_EQ(pot(TrySkipAlchemizing, 1), "INVALID_STATE") << "a brew that is over is not sped up";
    EXPECT_EQ(pot(TryCollectReward, 1), "SUCCESS");
    EXPECT_EQ(pot(TryCollectReward, 1), "INVALID_STATE");
    // The reward is drawn at random, 30 genes or one booster. Counting 30 genes as one makes the
    // sum 2 for two brews, whichever way they fall.
    EXPECT_EQ((Property().Genes - 50) / 30 + Property().TowerBooster, 2)
        << "without power-ups, a brew is genes or a booster";
    EXPECT_EQ(User().Flower(), 5);
    // One event for each success: a pot opened, two brews started, one skipped and two collected.
    // The refusals queue none.
    EXPECT_EQ(OfflineEventQueue::QueuedCount(), 6);
}

TEST_F(EconomyTest, NothingIsSoldWhileTheStoreIsClosed) {
    // Enough of everything is given, so that a refusal comes from the closed store and not from a
    // price.
    Given({.level = 20, .flower = 500, .amber = 5});
    const Balances before = InMemory();
    SnapshotStore::Close();
    EXPECT_FALSE(TowerService::TryUpgradeLevel(kCaterpillar).IsOk());
    EXPECT_FALSE(TowerService::TryBoost(kCaterpillar).IsOk());
    EXPECT_NE(TowerService::TryPurchaseSlot(SlotPurchaseOption::BUY), SlotPurchaseResultCode::OK);
    for (const std::string_view answer :
         {base::EnumName(PowerupService::TryBuyItem(kMedicine, 1)),
          base::EnumName(PowerupService::TryUpgradeSkillTree(kMedicine, "DEFENSE", 1)),
          base::EnumName(ShopService::TryPurchase(7)), base::EnumName(ShopService::TryPurchase(31)),
          base::EnumName(AlchemyService::TryStartAlchemizing(1))}) {
        EXPECT_NE(answer, "SUCCESS");
    }
    // The player's state must not be charged either when the store cannot take the purchase.
    EXPECT_EQ(InMemory(), before);
}

}  // namespace
}  // namespace game
