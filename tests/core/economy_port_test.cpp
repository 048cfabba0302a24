// An economy action asked of the port leaves the same player state whichever form answers: the online one against the
// test back end, or the offline one against the local store.
#include <fmt/format.h>

#include <functional>

#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/config/menu_tables.h"
#include "core/economy/economy_port.h"
#include "core/economy_port_forms.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/held_rewards.h"
#include "core/player/leaderboard_data.h"
#include "core/player/mission_data.h"
#include "core/player/power_up_data.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/tower_data.h"
#include "core/player/upgrade_tower_data.h"
#include "core/player/user_data.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "menus/profile/profile_changes.h"
#include "offline/logic/tower_cost_config.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/lucky_spin_service.h"
#include "progression/tower_spending.h"
#include "rewards/missions/noti_controller.h"
#include "store/user/snapshot_store.h"
#include "support/counted_action.h"
#include "support/not_refused.h"
#include "support/test_backend.h"

namespace game {
namespace {

// The day's reward is claimed as what the claim is to the player, which the menu says: it claims it by itself.
template <class Port>
concept ClaimsTheDayWithoutAKind =
    requires(Port& port, EconomyAnswer<DayRewardClaim> answer) { port.ClaimDay(answer); };
template <class Port>
concept ClaimsTheDayWithAKind =
    requires(Port& port, EconomyAnswer<DayRewardClaim> answer) { port.ClaimDay(base::WriteKind::Aside, answer); };
static_assert(!ClaimsTheDayWithoutAKind<EconomyPort>);
static_assert(ClaimsTheDayWithAKind<EconomyPort>);

// A spend cannot be asked without saying what its refusal does: with an answer that may leave it out, with it left
// out, or given as null or as a function that may be empty, it does not compile. So can the screens' spends not.
template <class Answer>
concept PaysEnergyWith = requires(Answer answer) { Economy().PayBattleEnergy(1, answer); };
static_assert(PaysEnergyWith<SpendAnswer<UserProperty>>);
static_assert(!PaysEnergyWith<EconomyAnswer<UserProperty>>);
template <class Answer>
concept StartsABattleWith = requires(Answer answer) { Economy().StartBattle({}, answer); };  // online it charges
static_assert(StartsABattleWith<SpendAnswer<StartGameResponse>>);
static_assert(!StartsABattleWith<EconomyAnswer<StartGameResponse>>);
template <class Refused>
concept UsesAPowerUpWith =
    requires(Refused refused) { Economy().ChangePowerUpStock({}, {.done = [](int) {}, .refused = refused}); };
static_assert(UsesAPowerUpWith<decltype(support::kNotRefused)>);
static_assert(!UsesAPowerUpWith<std::nullptr_t>);
static_assert(!UsesAPowerUpWith<std::function<void(const EconomyRefusal&)>>);
static_assert(!UsesAPowerUpWith<void (*)(const EconomyRefusal&)>);
template <class Answer>
concept LeavesItsRefusalOut = requires { Answer{.done = [](const UserProperty&) {}}; };
static_assert(!LeavesItsRefusalOut<SpendAnswer<UserProperty>>);
static_assert(LeavesItsRefusalOut<EconomyAnswer<UserProperty>>);
static_assert(!std::is_constructible_v<SpendOutcome, std::nullptr_t>);
static_assert(!std::is_constructible_v<SpendOutcome, std::function<void(bool)>>);
static_assert(!std::is_default_constructible_v<SpendOutcome>);

TEST_P(EconomyPortTest, ALevelUpLeavesTheSamePlayerState) {
    SignIn();
    ASSERT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}}));
    EXPECT_EQ(SnapshotStore::IsOpen(), GetParam() == "offline"sv) << "the mode decides the form";

    std::optional<bool> answer;
    LevelUpTower(BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(kCaterpillar),
                 [&](bool succeeded) { answer = succeeded; });
    Until([&] { return answer.has_value(); });
    EXPECT_TRUE(*answer);
    EXPECT_EQ(State(), (PlayerState{3, 3, {300, 4000, 120 - LevelTwoCost(), 5, 20}}));
}

TEST_P(EconomyPortTest, AShopPurchaseWithFlowerLeavesTheSamePlayerState) {
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/shopping/purchase-v4",
                                                   R"({"status": "SUCCESS", "userProperty":
            {"flower": 0, "nectar": 4000, "genes": 1770, "amber": 5, "energy": 20, "towerSlots": 5}})");
    }
    std::optional<PurchaseItemResponse> answer;
    Economy().BuyShopItem({14}, {.done =
                                     [&](const PurchaseItemResponse& reply) {
                                         EconomyApplier::ApplyShopPurchase("", reply);
                                         answer = reply;
                                     },
                                 .refused = support::kNotRefused});  // 1,650 genes for 300 flower
    Until([&] { return answer.has_value(); });
    EXPECT_EQ(State(), (PlayerState{2, 2, {0, 4000, 1770, 5, 20}}));
}

// A hired tower bought with flower becomes the player's own: it joins the towers held, and its badges are worked out
// at once, as the gallery shows them, whichever form sold it.
TEST_P(EconomyPortTest, ATowerBoughtInTheShopLeavesTheSamePlayerState) {
    SignIn();
    constexpr char kHired[] = "TOWER_DRAGONFLY_PRIEST";
    BrekTowerData& towers = *BrekDataManager::Instance()->GetTowerData();
    if (GetParam() == "online"sv) {
        auto hired = std::make_shared<TowerData>();
        hired->towerCode = kHired;
        hired->currentTowerlevel = 1;
        towers.UpdateRentTowerData({hired});
        EconomyApplier::Apply(*BrekUpgradeTowerData::BuildLocalPriceUpgrade());  // the prices that the device holds
        support::TestBackend::Current().AnswerJson("/brek/shopping/purchase-v4",
                                                   R"({"status": "SUCCESS", "userProperty":
            {"flower": 200, "nectar": 4000, "genes": 120, "amber": 5, "energy": 20, "towerSlots": 5}})");
    }
    ASSERT_TRUE(towers.GetRentTowerDataByCode(kHired));
    ASSERT_FALSE(towers.GetRentTowerDataByCode(kHired)->IsOwned());

    std::optional<bool> owned;
    Economy().BuyShopItem(
        {31},
        {.done = [&](const PurchaseItemResponse& reply) { owned = EconomyApplier::ApplyShopPurchase(kHired, reply); },
         .refused = support::kNotRefused});  // the hired tower, for 100 flower
    Until([&] { return owned.has_value(); });
    EXPECT_TRUE(*owned);
    EXPECT_EQ(State(), (PlayerState{2, 2, {200, 4000, 120, 5, 20}}));
    const auto held = towers.GetTowerDataByCode(kHired);
    ASSERT_TRUE(held) << "the tower joins those held";
    EXPECT_TRUE(held->IsOwned());
    EXPECT_EQ(std::ranges::count(towers.NormalTowers(), kHired, &TowerData::towerCode), 1);
    EXPECT_TRUE(held->IsEnoughtResourceToUpgradeTowerLevel()) << "120 genes pay its next level";
}

// A power-up's first defence rung and then two uses: the tree, the count of rungs, the price of a use (which the
// rung does not change) and the uses held land in the player's state and this run's copy alike.
TEST_P(EconomyPortTest, APowerUpsRungAndUsesLeaveTheSamePlayerState) {
    constexpr char kMedicine[] = "POWERUP_MEDICINE";
    SignIn(6);
    BrekDataManager& player = *BrekDataManager::Instance();
    if (GetParam() == "online"sv) {
        player.GetPowerUpData()->UpdateData(
            0,
            {std::make_shared<PowerUpInfo>(PowerUpInfo{.powerUpCode = kMedicine, .quantity = 10, .itemPrice = {200}})});
        auto tree = std::make_shared<BrekPowerUpSkillTreeInfo>();
        tree->powerupCode = kMedicine;
        tree->currentSkilltree = 1;
        tree->currentAttack = tree->currentDefense = tree->currentSupport = {0};
        player.GetPowerUpSkillTreeData()->Update(tree);
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/gallery/powerup/upgrade", R"({"status": "SUCCESS", "currentUnblock": 2,
            "totalSkillTree": 1, "currentAttack": [0], "currentDefense": [0, 1], "currentSupport": [0],
            "itemPrice": {"nectar": 200}, "userProperty": {"flower": 290, "nectar": 4000, "genes": 120, "amber": 5,
            "energy": 20, "towerSlots": 5}})");
        backend.AnswerJson("/brek/gallery/powerup/buy-item", R"({"status": "SUCCESS", "totalItem": 12,
            "userProperty": {"flower": 290, "nectar": 3600, "genes": 120, "amber": 5, "energy": 20, "towerSlots": 5}})");
    }
    const auto held = player.GetPowerUpData()->GetPowerUpInfoByCode(kMedicine);
    const auto tree = player.GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode(kMedicine);
    ASSERT_TRUE(held && tree);
    ASSERT_EQ(std::tuple(held->quantity, held->totalSkillTree, tree->currentDefense),
              std::tuple(10, 0, std::vector{0}));

    const UpgradePowerUpSkillTreeRequest rung{kMedicine, "DEFENSE", 1};
    bool learnt = false;
    Economy().BuyPowerUpSkill(rung, {.done =
                                         [&](const UpgradePowerUpResponse& reply) {
                                             EconomyApplier::Apply(rung, reply);
                                             learnt = true;
                                         },
                                     .refused = support::kNotRefused});
    Until([&] { return learnt; });
    const BuyPowerUpRequest uses{kMedicine, 2};
    bool bought = false;
    Economy().BuyPowerUpUses(uses, {.done =
                                        [&](const BuyPowerUpResponse& reply) {
                                            EconomyApplier::Apply(uses, reply);
                                            bought = true;
                                        },
                                    .refused = support::kNotRefused});
    Until([&] { return bought; });

    EXPECT_EQ(State(), (PlayerState{2, 2, {290, 3600, 120, 5, 20}}));
    const auto after = player.GetPowerUpData()->GetPowerUpInfoByCode(kMedicine);
    ASSERT_TRUE(after);
    EXPECT_EQ(std::tuple(after->quantity, after->totalSkillTree, after->itemPrice.nectar), std::tuple(12, 1, 200));
    const auto learntTree = player.GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode(kMedicine);
    EXPECT_EQ(std::tuple(learntTree->currentSkilltree, learntTree->currentDefense), std::tuple(2, std::vector{0, 1}));
}

// A mini-game's free run: its reward in the game's currency and the free plays left land in the player's state alike,
// paid by the device as it records the run or by the applier from the back end's report.
TEST_P(EconomyPortTest, AMiniGamesRunLeavesTheSamePlayerState) {
    SignIn(16);
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/minigame/endgame-reward", R"({"status": "SUCCESS",
            "reward": {"nectar": 300}, "miniGames": [{"source": "MINI_STINGFALL", "availablePlayTimes": 2}]})");
    }
    std::optional<int> paid;
    Economy().EndMiniGame({"MINI_STINGFALL", 75, "FREE"}, {.done =
                                                               [&](const MiniGameResponse& reply) {
                                                                   paid = EconomyApplier::ApplyMiniGameResult(
                                                                       BrekMiniGame::MINI_STINGFALL, reply);
                                                               },
                                                           .refused = support::kNotRefused});
    Until([&] { return paid.has_value(); });
    const std::vector<MiniGame>& plays = BrekDataManager::Instance()->GetMiniGameData();
    const auto stingfall = std::ranges::find(plays, "MINI_STINGFALL"s, &MiniGame::source);
    ASSERT_NE(stingfall, plays.end());
    EXPECT_EQ(std::tuple(*paid, stingfall->availablePlayTimes), std::tuple(300, 2));
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4300, 120, 5, 20}}));
}

// What a fallen elite drops is paid only where the device keeps the books, once, into the store and the player's state
// alike; the back end pays no bounty, and nothing changes.
TEST_P(EconomyPortTest, AnElitesBountyIsPaidOnlyWhereTheDeviceKeepsTheBooks) {
    SignIn(6);
    const bool offline = GetParam() == "offline"sv;
    const auto uses = [] {
        return BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode("POWERUP_MEDICINE");
    };
    const int usesBefore = uses() ? uses()->quantity : 0;
    int paid = 0;
    for (const EliteBountyDrop& drop : {EliteBountyDrop{.flower = 1}, EliteBountyDrop{.powerUp = "POWERUP_MEDICINE"}}) {
        EXPECT_EQ(Economy().PaysEliteBounty(drop), offline);
        Economy().GrantEliteBounty(drop, {.done = [&paid](const EliteBountyPaid& reply) {
                                       EconomyApplier::Apply(reply);
                                       ++paid;
                                   }});
    }
    EXPECT_EQ(paid, offline ? 2 : 0);
    EXPECT_EQ(State(), (PlayerState{2, 2, {offline ? 301 : 300, 4000, 120, 5, 20}}));
    if (!offline) return;
    EXPECT_EQ(uses()->quantity, usesBefore + 1);
    EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Flower, 301);
    EXPECT_EQ(SnapshotStore::FindPowerup("POWERUP_MEDICINE")->Quantity, usesBefore + 1);
}

// A mission that is done pays its reward once, whichever form claims it: the device as it pays it, or the applier with
// the back end's balances.
// A claimed mission is collected in the player's state as in the books, and a hired tower that it pays becomes the
// player's own.
TEST_P(EconomyPortTest, AMissionsClaimPaysOnceAndCollectsIt) {
    SignIn();
    constexpr char kHired[] = "TOWER_DRAGONFLY_PRIEST";
    BrekTowerData& towers = *BrekDataManager::Instance()->GetTowerData();
    std::array<int, 5> expected{300, 4000, 120, 5, 20};
    int missionId = 9;
    if (GetParam() == "online"sv) {
        auto hired = std::make_shared<TowerData>();
        hired->towerCode = kHired;
        towers.UpdateRentTowerData({hired});
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/user/mission/config", R"({"daily": {"claimable": true,
            "missions": [{"missionId": 9, "status": "COMPLETED", "action": "NONE"}]}})");
        backend.AnswerJson("/brek/user/mission/claim-reward", R"({"success": true,
            "claimable": false, "userProperty": {"flower": 300, "nectar": 4100, "genes": 120, "amber": 5,
            "energy": 20, "towerSlots": 5}})");
        expected[1] = 4100;
    } else {
        support::CountAction("LEVEL_COMPLETION");
        const auto entries = MissionService::GetActive(MissionType::DAILY);
        const auto done = std::ranges::find(entries, "COMPLETED"s, &MissionListEntry::Status);
        ASSERT_NE(done, entries.end());
        missionId = done->MissionId;
        expected = {300 + done->RewardFlower, 4000 + done->RewardNectar, 120 + done->RewardGenes, 5 + done->RewardAmber,
                    20 + done->RewardEnergy};
        ASSERT_NE(expected, (std::array{300, 4000, 120, 5, 20})) << "the mission pays something";
    }
    bool listed = false;
    Economy().Missions(MissionType::DAILY, {.done = [&](const BrekMissionData& reply) {
                           EconomyApplier::Apply(MissionType::DAILY, reply);
                           listed = true;
                       }});
    Until([&] { return listed; });
    auto& missions = BrekDataManager::Instance()->GetMissionData()->daily.missions;
    const auto mission = std::ranges::find(missions, missionId, &MissionData::missionId);
    ASSERT_NE(mission, missions.end());
    mission->rewards.towerCode = kHired;  // as a mission that pays a tower names it
    ASSERT_FALSE(towers.GetRentTowerDataByCode(kHired)->IsOwned());

    bool claimed = false;
    Economy().ClaimMissions({{missionId}, "DAILY"}, {.done = [&](const ClaimResponse& reply) {
                                EconomyApplier::Apply(MissionType::DAILY, {missionId}, reply);
                                claimed = true;
                            }});
    Until([&] { return claimed; });
    EXPECT_EQ(State(), (PlayerState{2, 2, expected}));
    EXPECT_EQ(std::tuple(mission->status, mission->statusEnum),
              std::tuple("COLLECTED"s, MissionDailyAchievementStatus::COLLECTED));
    const auto won = towers.GetTowerDataByCode(kHired);
    ASSERT_TRUE(won) << "the tower joins those held";
    EXPECT_TRUE(won->IsOwned());
}

// The back end charged the energy as the battle started and only the device's count follows; offline the device
// charges it, in its store too.
TEST_P(EconomyPortTest, ABattlesEnergyLeavesTheSamePlayerState) {
    SignIn();
    std::optional<UserProperty> answer;
    Economy().PayBattleEnergy(6, {.done =
                                      [&](const UserProperty& balances) {
                                          EconomyApplier::Apply(balances);
                                          answer = balances;
                                      },
                                  .refused = support::kNotRefused});
    Until([&] { return answer.has_value(); });
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 14}}));
    if (GetParam() == "offline"sv) EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Energy, 14);
}

// Offline the device pays the reward as it grants it, and taking it pays nothing more; online taking it pays it.
TEST_P(EconomyPortTest, TheRewardForRatingTheGameLeavesTheSamePlayerState) {
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/rate-reward", R"({"reward": {"nectar": 500}})");
    }
    std::optional<RateRewardResponse> answer;
    Economy().RateGame({5, ""}, {.done = [&](const RateRewardResponse& reply) { answer = reply; }});
    Until([&] { return answer.has_value(); });
    EconomyApplier::ApplyRateReward(*answer);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4500, 120, 5, 20}}));
}

// A store order the back end accepted is paid once: offline by the device's ledger of applied payments, online by the
// back end's, whose balances come back. The same payment twice leaves the player as once.
TEST_P(EconomyPortTest, AStoreOrderThatWasAcceptedIsPaidOnceAndLeavesTheSamePlayerState) {
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/home/reload-property",
                                                   R"({"flower": 1100, "nectar": 4000, "genes": 120, "amber": 5,
                                                       "energy": 20, "towerSlots": 5})");
    }
    const PurchaseItemV5Response accepted{"SUCCESS", 41, base::JsonObject{{"flower", 800}}, std::nullopt};
    std::vector<bool> fresh;
    for (int delivery = 0; delivery < 2; ++delivery) {
        const size_t before = fresh.size();
        Economy().CreditStoreOrder(accepted, {.done = [&](const StoreOrderCredit& credit) {
                                       if (credit.balances) EconomyApplier::Apply(*credit.balances);
                                       fresh.push_back(credit.fresh);
                                   }});
        Until([&] { return fresh.size() > before; });
    }
    EXPECT_EQ(State(), (PlayerState{2, 2, {1100, 4000, 120, 5, 20}}));
    if (GetParam() == "offline"sv) EXPECT_EQ(fresh, (std::vector<bool>{true, false}));
}

// The day's missions, as the back end sends them or as the device's catalogues hold them, land in the player's state
// with their status read, and light the badge that the answer names.
TEST_P(EconomyPortTest, TheDailyMissionsListLandsInThePlayersState) {
    SignIn();
    std::vector<int> expected;
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/user/mission/config", R"({"daily": {"claimable": true,
            "missions": [{"missionId": 9, "title": "New", "status": "COMPLETED", "action": "NONE"}]}})");
        expected = {9};
    } else {
        for (const MissionListEntry& entry : MissionService::GetActive(MissionType::DAILY))
            expected.push_back(entry.MissionId);
        ASSERT_FALSE(expected.empty());
    }
    std::optional<BrekMissionData> answer;
    Economy().Missions(MissionType::DAILY, {.done = [&](const BrekMissionData& reply) {
                           EconomyApplier::Apply(MissionType::DAILY, reply);
                           answer = reply;
                       }});
    Until([&] { return answer.has_value(); });
    const MissionGroup& daily = BrekDataManager::Instance()->GetMissionData()->daily;
    std::vector<int> held;
    for (const MissionData& mission : daily.missions) {
        held.push_back(mission.missionId);
        EXPECT_EQ(base::EnumName(mission.statusEnum), mission.status) << mission.missionId;
    }
    EXPECT_EQ(held, expected);
    EXPECT_EQ(daily.claimable, answer->daily.claimable);
    if (GetParam() == "online"sv) EXPECT_TRUE(daily.claimable);
}

// The rewards of past weeks: offline the device credits those of the board that it has not collected and sends its
// save; online the back end collects them. Either way the balances and the reward's flag end the same, and nothing
// is left to claim.
TEST_P(EconomyPortTest, ALeaderboardClaimLeavesTheSamePlayerState) {
    if (GetParam() == "offline"sv) {
        support::TestBackend::Attach(*this, "leaderboard")
            .AnswerJson("/brek/user-state/save-snapshot/v2", R"({"currentVersion": 8})");
    }
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/leaderboard", R"({"rankResetTime": 4102444800000, "rewardAvailable": true})");
        backend.AnswerJson("/brek/leaderboard/collect-reward", R"({"success": true, "reward": {"flower": 150},
            "userProperty": {"flower": 450, "nectar": 4005, "genes": 120, "amber": 5, "energy": 30, "towerSlots": 5}})");
    }
    bool fetched = false;
    Economy().Leaderboard({.done = [&](const std::shared_ptr<LeaderboardInfo>& board) {
        EconomyApplier::Apply(board);
        fetched = true;
    }});
    Until([&] { return fetched; });
    ASSERT_TRUE(Economy().LeaderboardRewardWaiting());

    std::optional<ClaimLeaderboardRewardResponse> claimed;
    Economy().ClaimLeaderboardReward({.done = [&](const ClaimLeaderboardRewardResponse& reply) {
        EconomyApplier::Apply(reply);
        claimed = reply;
    }});
    Until([&] { return claimed.has_value(); });
    EXPECT_EQ(claimed->reward.value_or(LeaderboardReward{}).flower, 150);
    EXPECT_EQ(State(), (PlayerState{2, 2, {450, 4005, 120, 5, 30}}));
    EXPECT_FALSE(BrekDataManager::Instance()->GetBrekLeaderboardData()->IsRewardAvailable());
    EXPECT_FALSE(Economy().LeaderboardRewardWaiting());

    std::optional<EconomyRefusal> again;
    Economy().ClaimLeaderboardReward({.refused = [&](const EconomyRefusal& no) { again = no; }});
    ASSERT_TRUE(again.has_value()) << "nothing is left, and nothing is asked";
    EXPECT_EQ(again->why, "NO_REWARD");
}

// What a referral claim says is owed is paid where the device keeps the books, once, into the store and the player's
// state alike: the balances, a power-up's uses and a tower. Where the back end keeps them it has paid the claim
// itself, and the device changes nothing.
TEST_P(EconomyPortTest, AReferralClaimsRewardIsPaidOnceWhereTheDeviceKeepsTheBooks) {
    const bool offline = GetParam() == "offline"sv;
    if (offline) support::TestBackend::Attach(*this, "guest");
    SignIn(6);
    support::TestBackend::Current().AnswerJson("/brek/referral/join-rewards/claim", R"({"granted": true,
        "pendingReward": {"rewardSource": "REFERRAL_JOIN", "rewardGroup": "WELCOME_GIFT", "rewardItems": [
            {"itemType": "CURRENCY", "itemCode": "NECTAR", "quantity": 500},
            {"itemType": "POWERUP", "itemCode": "powerup_medicine", "quantity": 2},
            {"itemType": "TOWER", "itemCode": "TOWER_BUMBLEBEE", "quantity": 1}]}})");
    BrekDataManager& player = *BrekDataManager::Instance();
    const auto uses = [&player] {
        const auto record = player.GetPowerUpData()->GetPowerUpInfoByCode("POWERUP_MEDICINE");
        return record ? record->quantity : -1;
    };
    const auto owned = [&player] {
        const auto tower = player.GetTowerData()->GetTowerDataByCode("TOWER_BUMBLEBEE");  // opens at level 90
        return tower && tower->IsOwned();
    };
    const int usesBefore = uses();
    const bool ownedBefore = owned();
    if (offline) ASSERT_FALSE(ownedBefore);

    std::optional<ReferralJoinRewardsClaimResponse> claimed;
    Economy().ClaimReferralJoinReward(
        {"WELCOME_GIFT"}, {.done = [&](const ReferralJoinRewardsClaimResponse& reply) { claimed = reply; }});
    Until([&] { return claimed.has_value(); });
    ASSERT_TRUE(claimed->pendingReward);
    EXPECT_EQ(support::TestBackend::Current().Received("/brek/referral/join-rewards/claim").size(), 1u)
        << "the back end decides the claim in either mode";
    std::vector<bool> paid;
    for (int delivery = 0; delivery < 2; ++delivery) {
        Economy().PayReferralRewards(base::WriteKind::PlayersAction, {*claimed->pendingReward},
                                     {.done = [&](const ReferralRewardsPaid& reply) {
                                         EconomyApplier::Apply(reply);
                                         paid.push_back(reply.groups.AnyApplied());
                                     }});
    }
    EXPECT_EQ(paid, (std::vector<bool>{offline, false})) << "answered at once, and paid once";
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, offline ? 4500 : 4000, 120, 5, 20}}));
    EXPECT_EQ(uses(), usesBefore + (offline ? 2 : 0));
    EXPECT_EQ(owned(), offline || ownedBefore);
    if (!offline) return;
    EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Nectar, 4500);
    EXPECT_EQ(SnapshotStore::FindPowerup("POWERUP_MEDICINE")->Quantity, usesBefore + 2);
}

// The day's first reward: the back end pays it with the sign-in and the device with its check-in as the menu opens.
// Either way the board shows it, it reaches the top bar as the board closes, and a second check-in owes nothing.
TEST_P(EconomyPortTest, TheDaysRewardIsShownOncePaidAndLeavesTheSamePlayerState) {
    if (GetParam() == "offline"sv) {
        Play("given level=3 flower=300 nectar=4000 genes=120 amber=5 energy=20 towerLevel=2");
    } else {
        SignInAsGuest("daily_day_one");
    }
    Until("DailyRewards/Preview");
    const DailyReward& day = BrekDataManager::Instance()->GetUserData()->DailyReward();
    ASSERT_EQ(day.detailReward.size(), 1u);
    EXPECT_EQ(std::tuple(day.rewardOfDay, day.detailReward[0].currencyType, day.detailReward[0].reward),
              std::tuple(1, "NECTAR"s, 200));
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}})) << "the top bar waits for the board";
    EXPECT_EQ(TextOf("PrizeAmount"), "x200");

    Wait(1);
    Tap("DailyRewards/Preview");
    Wait(1);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4200, 120, 5, 20}}));
    EXPECT_TRUE(day.detailReward.empty());

    std::optional<DayCheckIn> again;
    Economy().CheckInDay(PendingCheckinTrigger::MainMenuArrival, {.done = [&](const DayCheckIn& day) { again = day; }});
    ASSERT_TRUE(again.has_value()) << "a check-in answers at once";
    EXPECT_FALSE(again->rewardOwedNow);
    bool claimed = false;
    Economy().ClaimDay(base::WriteKind::Aside, {.done = [&](const DayRewardClaim&) { claimed = true; }});
    EXPECT_FALSE(claimed);
}

// The welcome-back and the day's rewards, which the back end paid with the sign-in and the device with its check-in,
// reach the top bar each as its popup shows it, the other held back until then, and once.
TEST_P(EconomyPortTest, EachRewardRevealedReachesTheTopBarOnce) {
    if (GetParam() == "offline"sv) {
        Play("given level=3 flower=300 nectar=4000 genes=120 amber=5 energy=20 towerLevel=2 away=2");
    } else {
        SignInAsGuest("welcome_back_online");
    }
    Until("WelcomeBack/Claim");
    ASSERT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}})) << "both rewards wait for their popups";

    const auto reveal = [](HeldRewards::Kind kind) {
        bool shown = false;
        Economy().RevealReward(kind, {.done = [&](const HeldRewards::Revealed& revealed) {
                                   EconomyApplier::ApplyRevealed(revealed);
                                   shown = true;
                               }});
        return shown;
    };
    EXPECT_TRUE(reveal(HeldRewards::Kind::WelcomeBack));
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4200, 130, 6, 20}}));
    EXPECT_TRUE(reveal(HeldRewards::Kind::Daily)) << "the day's reward is still held";
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4400, 130, 6, 20}}));
    reveal(HeldRewards::Kind::WelcomeBack);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4400, 130, 6, 20}})) << "a second reveal adds nothing";
}

// The balances and free plays that a first start fetches land in the player's state alike: the back end's home data,
// or what the device's save holds, here ahead of the state in memory.
TEST_P(EconomyPortTest, AFirstStartsUserDataLeavesTheSamePlayerState) {
    SignIn(16);
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/home/user-data", R"({"userProperty": {"flower": 500,
            "nectar": 4000, "genes": 120, "amber": 5, "energy": 20, "towerSlots": 5},
            "miniGames": [{"source": "MINI_STINGFALL", "blocked": false, "availablePlayTimes": 3}]})");
    } else {
        SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](UserPropertyLocal& row) { row.Flower = 500; });
    }
    BrekDataManager::Instance()->UpdateMiniGameData({});
    bool answered = false;
    Economy().HomeUserData({.done = [&](const UserData& reply) {
        EconomyApplier::ApplyHomeUserData(reply);
        answered = true;
    }});
    Until([&] { return answered; });
    EXPECT_EQ(State(), (PlayerState{2, 2, {500, 4000, 120, 5, 20}}));
    const std::vector<MiniGame>& plays = BrekDataManager::Instance()->GetMiniGameData();
    const auto stingfall = std::ranges::find(plays, "MINI_STINGFALL"s, &MiniGame::source);
    ASSERT_NE(stingfall, plays.end());
    EXPECT_EQ(std::tuple(stingfall->blocked, stingfall->availablePlayTimes), std::tuple(false, 3));
}

// The account keeps a new nickname and avatar: the back end, or the device's save. Either way the player's state
// shows them, the avatar by the name that the answer gives it.
TEST_P(EconomyPortTest, ANewNicknameAndAvatarLeaveTheSamePlayerState) {
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/change-nickname", R"({"success": true})");
        backend.AnswerJson("/brek/change-avartar", R"({"success": true, "messageText": "Changed to: img_Moth"})");
    }
    bool avatarChanged = false;
    ProfileChanges::RequestChangeNickName("Bramble & Co");
    ProfileChanges::RequestChangeAvatar({7, "img_Moth"}, [&] { avatarChanged = true; });
    const BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
    Until([&] { return avatarChanged && user.NickName() == "Bramble & Co"; });
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->GetUserInfo().avatarName, "img_Moth");
    if (GetParam() == "offline"sv) {
        const UserInfoLocal row = SnapshotStore::ReadSingleton<UserInfoLocal>().value();
        EXPECT_EQ(std::tuple(row.NickName, row.AvatarName), std::tuple("Bramble & Co"s, "img_Moth"s));
    } else {
        const auto sent = support::TestBackend::Current().Received("/brek/change-nickname");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].query.at("newNickname"), "Bramble & Co") << "the name is one query value";
    }
}

// The badges light for a mission to claim and the day's free spin, from the back end's home data or from the save,
// and the screens hear them.
TEST_P(EconomyPortTest, TheMenusBadgesLightAlike) {
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/home/user-data", R"({"alchemyCollectable": false,
            "missionClaimable": true, "freeSpin": true, "unblockAlchemy": false, "miniGames": []})");
    } else {
        support::CountAction("LEVEL_COMPLETION");
    }
    std::optional<bool> heard;
    const base::Tracked listener;
    BrekNotiController::OnUpdateEventNoti().Subscribe(&listener, [&](bool lit) { heard = lit; });
    BrekNotiController::Instance()->GetUserData();
    Until([&] { return heard.has_value(); });
    BrekNotiController::OnUpdateEventNoti().Unsubscribe(&listener);
    EXPECT_TRUE(*heard);
    const BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
    EXPECT_EQ(std::tuple(user.NotiMission(), user.NotiAlchemist(), user.FreeSpin()), std::tuple(true, false, true));
}

// The back end's copy of the balances is not the device's: here it lacks 500 nectar that the device holds and has not
// pushed yet. Online the back end's balances are the player's, and a redeemed code brings them. Offline the device
// keeps the books: the code is not redeemed, nothing is sent, and the device's balances stay as they are.
TEST_P(EconomyPortTest, AGiftCodeLeavesTheBalancesOfWhoeverKeepsTheBooks) {
    const bool offline = GetParam() == "offline"sv;
    support::TestBackend& backend =
        offline ? support::TestBackend::Attach(*this, "leaderboard") : SignInAsGuest("online");
    if (offline) SignIn();
    backend.AnswerJson("/brek/user/gift-code", R"({"resourceReward": {"nectar": 50}, "userProperty":
        {"flower": 300, "nectar": 3550, "genes": 120, "amber": 5, "energy": 20, "towerSlots": 5}})");
    const int stored = offline ? SnapshotStore::ReadSingleton<UserPropertyLocal>()->Nectar : 0;
    std::optional<EconomyRefusal> refused;
    bool redeemed = false;
    Economy().RedeemGiftCode("SPRINGBLOOM01", {.done =
                                                   [&](const RewardGiftCodeResponse& reply) {
                                                       EconomyApplier::Apply(reply);
                                                       redeemed = true;
                                                   },
                                               .refused = [&](const EconomyRefusal& no) { refused = no; }});
    Until([&] { return redeemed || refused; });
    EXPECT_EQ(redeemed, !offline);
    EXPECT_EQ(backend.Received("/brek/user/gift-code").size(), offline ? 0u : 1u);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, offline ? 4000 : 3550, 120, 5, 20}}));
    if (offline) EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Nectar, stored);
}

// A brewed pot collected: the booster it brewed reaches the balances, and the pot stands empty in the player's state.
TEST_P(EconomyPortTest, ACollectedPotLeavesTheSamePlayerState) {
    SignIn();
    BrekDataManager& player = *BrekDataManager::Instance();
    const int boosters = player.GetUserData()->TowerBooster();
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/alchemy/list", R"({"unblockCostByFlower": 50, "alchemizeDurationInMins": 120,
            "pots": [{"id": 1, "status": "ALCHEMIZED", "reward": "TOWER_BOOSTER", "rewardAmount": 1,
            "startAlchemizingTime": 1}]})");
        backend.AnswerJson("/brek/alchemy/update",
                           fmt::format(R"({{"pot": {{"id": 1, "status": "UNBLOCKED", "reward": "", "rewardAmount": 0,
            "startAlchemizingTime": 0}}, "userProperty": {{"flower": 300, "nectar": 4000, "genes": 120, "amber": 5,
            "energy": 20, "towerBooster": {}, "towerSlots": 5}}}})",
                                       boosters + 1));
    } else {
        SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 1,
                                        [](auto& pot) { pot = {1, 1, "ALCHEMIZING", "RESOURCE", "TOWER_BOOSTER", 1}; });
    }
    bool listed = false;
    Economy().AlchemistPots({.done = [&](const BrekAlchemistPotData& pots) {
        EconomyApplier::Apply(pots);
        listed = true;
    }});
    Until([&] { return listed; });
    const Pot brewed = player.GetAlchemistPotData()->pots.at(0);
    ASSERT_EQ(std::tuple(brewed.id, brewed.statusEnum, brewed.rewardEnum),
              std::tuple(1, AlchemistStatusPot::ALCHEMIZED, RewardList::TOWER_BOOSTER));

    bool collected = false;
    Economy().PotAction(AlchemistViewActionList::COLLECT_REWARD, brewed,
                        {.done =
                             [&](const RootDataPotResponse& reply) {
                                 EconomyApplier::Apply(AlchemistViewActionList::COLLECT_REWARD, brewed, reply);
                                 collected = true;
                             },
                         .refused = support::kNotRefused});
    Until([&] { return collected; });
    const Pot& emptied = player.GetAlchemistPotData()->pots.at(0);
    EXPECT_EQ(std::tuple(emptied.id, emptied.statusEnum, emptied.rewardAmount),
              std::tuple(1, AlchemistStatusPot::UNBLOCKED, 0));
    EXPECT_EQ(player.GetUserData()->TowerBooster(), boosters + 1);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}}));
}

// A won battle that unlocked a tower: the towers held, asked again after it, bring it into the player's state.
TEST_P(EconomyPortTest, TheTowersHeldAfterABattleHoldTheOneItUnlocked) {
    SignIn();
    constexpr char kUnlocked[] = "TOWER_CLICKER_BEETLE";  // the reward of level 4
    BrekTowerData& towers = *BrekDataManager::Instance()->GetTowerData();
    ASSERT_FALSE(towers.GetTowerDataByCode(kUnlocked));
    if (GetParam() == "online"sv) {
        TowerList held = towers.NormalTowers();
        held.push_back(std::make_shared<TowerData>());
        held.back()->towerCode = kUnlocked;
        held.back()->currentTowerlevel = 1;
        held.back()->status = TowerStatus::kOwning;
        support::TestBackend::Current().AnswerJson(
            "/brek/gallery/info",
            base::JsonText(base::JsonObject{{"towers", base::ToJson(GetAllTowersResponse{.normalTowers = held})}}));
    } else {
        SnapshotStore::MutateTower(WriteKind::PlayersAction, kUnlocked,
                                   [](auto& row) { row.Status = TowerRowStatus::Owning; });
    }
    bool refreshed = false;
    Economy().HeldTowers({.done = [&](const TowerList& held) {
        EconomyApplier::ApplyHeldTowers(held);
        refreshed = true;
    }});
    Until([&] { return refreshed; });
    const auto unlocked = towers.GetTowerDataByCode(kUnlocked);
    ASSERT_TRUE(unlocked);
    EXPECT_EQ(std::tuple(unlocked->currentTowerlevel, unlocked->IsOwned()), std::tuple(1, true));
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}}));
}

// A battle may give uses of a power-up or change its skills: what the save or the back end's gallery holds after it
// lands in the player's state alike.
TEST_P(EconomyPortTest, ThePowerUpsHeldAfterABattleLeaveTheSamePlayerState) {
    constexpr char kMedicine[] = "POWERUP_MEDICINE";
    SignIn(6);
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/gallery/info",
                           R"({"powerups": [{"powerUpCode": "POWERUP_MEDICINE", "quantity": 3}]})");
        backend.AnswerJson("/brek/gallery/powerup/skilltree-info", R"([{"powerupCode": "POWERUP_MEDICINE",
            "currentSkilltree": 2, "currentAttack": [0], "currentDefense": [0, 1], "currentSupport": [0]}])");
    } else {
        SnapshotStore::MutatePowerup(WriteKind::PlayersAction, kMedicine, [](UserPowerupLocal& row) {
            row.Quantity = 3;
            row.CurrentSkilltreeLevel = 2;
            row.SkillstreeDefenseLevels = "0,1";
        });
    }
    bool refreshed = false;
    Economy().HeldPowerUps({.done = [&](const PowerUpsHeld& held) {
        EconomyApplier::ApplyHeldPowerUps(held);
        refreshed = true;
    }});
    Until([&] { return refreshed; });
    const BrekDataManager& player = *BrekDataManager::Instance();
    const auto held = player.GetPowerUpData()->GetPowerUpInfoByCode(kMedicine);
    const auto tree = player.GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode(kMedicine);
    ASSERT_TRUE(held && tree);
    EXPECT_EQ(std::tuple(held->quantity, tree->currentSkilltree, tree->currentDefense),
              std::tuple(3, 2, std::vector{0, 1}));
}

// The wheel as it opens, then the day's free spin: the slots and the price land in the player's state, which then
// offers no free spin, and the reward waits for the wheel to stop.
TEST_P(EconomyPortTest, TheWheelAndItsFreeSpinLeaveTheSamePlayerState) {
    SignIn();
    if (GetParam() == "online"sv) {
        const LuckyWheelInfoResponse wheel{
            .freeSpin = true, .spinCost = {"NECTAR", 400}, .spinConfig = LuckySpinService::GetWheelConfig()};
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/lucky-spin/config", base::JsonText(base::ToJson(wheel)));
        backend.AnswerJson("/brek/lucky-spin/free", R"({"slot": 3})");
    }
    BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
    user.UpdateLuckyWheelData(nullptr);
    bool opened = false;
    Economy().LuckyWheel({.done = [&](const LuckyWheelInfoResponse& wheel) {
        EconomyApplier::Apply(wheel);
        opened = true;
    }});
    Until([&] { return opened; });
    const auto wheel = user.GetLuckWheelData();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(
        std::tuple(wheel->freeSpin, wheel->spinCost.currencyType, wheel->spinCost.amount, wheel->spinConfig.size()),
        std::tuple(true, "NECTAR"s, 400, 10u));

    std::optional<int> slot;
    Economy().SpinWheel(WheelSpin::Free, {.done =
                                              [&](const LuckyWheelRewardResponse& reply) {
                                                  EconomyApplier::Apply(WheelSpin::Free, reply);
                                                  slot = reply.slot;
                                              },
                                          .refused = support::kNotRefused});
    Until([&] { return slot.has_value(); });
    EXPECT_GE(*slot, 1);
    EXPECT_FALSE(user.GetLuckWheelData()->freeSpin);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}}));
}

// Winning level 25 pays its missions, opens a sixth tower slot and moves on to level 26, which the map of levels asked
// after a win brings; the device writes its store and answers with the same record as the back end.
TEST_P(EconomyPortTest, AWinThatOpensASlotAndAdvancesTheLevelLeavesTheSamePlayerState) {
    SignIn(25);
    const std::vector<int> passed{1, 2};
    std::array<int, 5> after{300, 4000, 120, 5, 20};
    for (const auto& row : ConfigManager::Instance()->LevelMissionRewards().GetByLevelId(25)) {
        if (std::ranges::count(passed, row.mission_id) == 0) continue;
        for (const auto [balance, reward] : {std::pair{0, row.reward_flower},
                                             {1, row.reward_nectar},
                                             {2, row.reward_genes},
                                             {3, row.reward_amber},
                                             {4, row.reward_energy}})
            after[balance] += reward;
    }
    ASSERT_NE(after, (std::array{300, 4000, 120, 5, 20})) << "the win pays something";
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/game-play/end-game/v3",
                           fmt::format(R"({{"userProperty": {{"flower": {}, "nectar": {}, "genes": {}, "amber": {},
                                       "energy": {}, "towerSlots": 6}}, "levelSlotReward": {{"towerSlotAmount": 1}}}})",
                                       after[0], after[1], after[2], after[3], after[4]));
        backend.AnswerJson("/brek/level/info/v2",
                           R"({"stage": 2, "currentLevel": 26, "levelInfo": [{"levelId": 26}]})");
    }
    std::optional<EndGameResponse> ended;
    Economy().EndBattle({.gameplayHistoryId = 1, .levelId = 25, .passedMissions = passed},
                        {.done = [&](const EndGameResponse& reply) {
                            EconomyApplier::ApplyBattleEnd(reply);
                            ended = reply;
                        }});
    Until([&] { return ended.has_value(); });
    bool mapped = false;
    Economy().LevelMap({.done = [&](const BrekLevelMapInfo& map) {
        EconomyApplier::Apply(map);
        mapped = true;
    }});
    Until([&] { return mapped; });

    EXPECT_EQ(State(), (PlayerState{2, 2, after}));
    const BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
    EXPECT_EQ(std::tuple(user.CurrentLevel(), user.TowerSlots()), std::tuple(26, 6));
    ASSERT_TRUE(ended->levelSlotReward);
    EXPECT_EQ(std::tuple(ended->levelSlotReward->towerSlotAmount, ended->levelSlotReward->alchemySlotAmount),
              std::tuple(1, 0));
}

// A slot bought in the loadout stays the player's through a win that opens another: the player's state and the game
// data count both, whichever form keeps the books.
TEST_P(EconomyPortTest, ASlotBoughtBeforeAWinThatOpensAnotherIsKept) {
    SignIn(25);
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/game-play/tower-slots", R"({"flower": 250, "nectar": 4000, "genes": 120, "amber": 5,
            "energy": 20, "towerSlots": 6})");
        backend.AnswerJson("/brek/game-play/end-game/v3", R"({"userProperty": {"flower": 250, "nectar": 4000,
            "genes": 120, "amber": 5, "energy": 20, "towerSlots": 7}, "levelSlotReward": {"towerSlotAmount": 1}})");
    }
    BrekDataManager& player = *BrekDataManager::Instance();
    const auto counted = [&player] {
        return std::tuple(player.GetUserData()->TowerSlots(),
                          player.GetGameData()->gamePlayDataConfig.bougthSlotsTower);
    };
    bool read = false;
    Economy().TowerSlots([](const BrekGamePlayDataConfig& slots) { return slots.bougthSlotsTower > 0; },
                         {.done = [&](const BrekGamePlayDataConfig& slots) {
                             EconomyApplier::Apply(slots);  // as the loadout opens
                             read = true;
                         }});
    Until([&] { return read; });
    ASSERT_EQ(counted(), std::tuple(5, 5));
    bool bought = false;
    Economy().PurchaseSlot(SlotPurchaseOption::BUY, {.done =
                                                         [&](const UserProperty& balances) {
                                                             EconomyApplier::ApplySlot(SlotPurchaseOption::BUY,
                                                                                       balances);
                                                             bought = true;
                                                         },
                                                     .refused = support::kNotRefused});
    Until([&] { return bought; });
    ASSERT_EQ(counted(), std::tuple(6, 6));

    bool ended = false;
    Economy().EndBattle({.gameplayHistoryId = 1, .levelId = 25, .passedMissions = std::vector{1}},
                        {.done = [&](const EndGameResponse& reply) {
                            EconomyApplier::ApplyBattleEnd(reply);
                            ended = true;
                        }});
    Until([&] { return ended; });
    EXPECT_EQ(counted(), std::tuple(7, 7));
}

// A battle's end, lost or won, uses up the boost bought before it and lets the tower hired for it go, whichever form
// ended it; the device's store lets them go too.
TEST_P(EconomyPortTest, ABattlesEndLetsItsHireAndBoostGoAlike) {
    SignIn(11);
    constexpr char kHired[] = "TOWER_DRAGONFLY_PRIEST";
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/user/gallery/tower/normal/booster", R"({"towerCode": "TOWER_CATERPILLAR",
            "boostingStats": ["ATTACK"], "property": {"flower": 300, "nectar": 3500, "genes": 120, "amber": 5,
            "energy": 20, "towerSlots": 5}})");
        backend.AnswerJson("/brek/game-play/end-game/v3", R"({"userProperty": {"flower": 300, "nectar": 3500,
            "genes": 120, "amber": 5, "energy": 20, "towerSlots": 5, "towerRentSlots": 0}})");
    }
    BrekTowerData& towers = *BrekDataManager::Instance()->GetTowerData();
    auto hired = std::make_shared<TowerData>();
    hired->towerCode = kHired;
    hired->status = TowerStatus::kRented;
    towers.UpdateRentTowerData({hired});  // for an ad, which the back end confirms in either form
    bool boosted = false;
    Economy().BoostTower({kCaterpillar}, {.done =
                                              [&](const BoostTowerResponse& reply) {
                                                  EconomyApplier::Apply(reply);
                                                  boosted = true;
                                              },
                                          .refused = support::kNotRefused});
    Until([&] { return boosted; });
    ASSERT_TRUE(towers.GetTowerDataByCode(kCaterpillar)->IsBoosted());

    bool ended = false;
    Economy().EndBattle({.gameplayHistoryId = 1, .levelId = 11, .towers = {GamePlayHistoryTower(kCaterpillar)}},
                        {.done = [&](const EndGameResponse& reply) {
                            EconomyApplier::ApplyBattleEnd(reply);
                            ended = true;
                        }});
    Until([&] { return ended; });
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 3500, 120, 5, 20}}));
    EXPECT_FALSE(towers.GetTowerDataByCode(kCaterpillar)->IsBoosted());
    EXPECT_EQ(towers.GetRentTowerDataByCode(kHired)->status, TowerStatus::kUnblocked);
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->RentSlots(), 0);
    if (GetParam() == "offline"sv) EXPECT_EQ(SnapshotStore::FindTower(kCaterpillar)->BoostingStats, "NONE");
}

INSTANTIATE_TEST_SUITE_P(Forms, EconomyPortTest, testing::Values("online"sv, "offline"sv),
                         [](const auto& info) { return std::string(info.param); });

using OfflineFormTest = support::SessionTest;

// The offline form's services write the store alone, and its answers read the store without loading it: until the
// caller hands the reply to the applier, the player's state holds what it held, balances among it, while the store
// holds the purchases and the battle's end.
TEST_F(OfflineFormTest, AnAnswerThatIsNotAppliedLeavesThePlayersStateAsItWas) {
    Play("given level=6 away=0 flower=300 nectar=4000");
    Until("MainMenu");
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 1,
                                    [](auto& pot) { pot = {1, 1, "ALCHEMIZING", "RESOURCE", "TOWER_BOOSTER", 1}; });
    BrekDataManager& player = *BrekDataManager::Instance();
    const auto memory = [&player] {
        return base::JsonText(base::JsonObject{
            {"power-ups", base::ToJson(player.GetPowerUpData()->Info)},
            {"trees", base::ToJson(player.GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode("POWERUP_MEDICINE"))},
            {"towers", base::ToJson(player.GetTowerData()->NormalTowers())},
            {"hired", base::ToJson(player.GetTowerData()->RentTowers())},
            {"pots", base::ToJson(*player.GetAlchemistPotData())},
            {"wheel", base::ToJson(*player.GetUserData()->GetLuckWheelData())},
            {"boosters", player.GetUserData()->TowerBooster()},
            {"plays", base::ToJson(player.GetMiniGameData())},
            {"balances", base::ToJson(player.GetUserData()->GetProperty())},
            {"level", player.GetUserData()->CurrentLevel()}});
    };
    const std::string before = memory();
    int answered = 0;
    const auto count = [&answered](const auto&) { ++answered; };
    Economy().BuyShopItem({31}, {.done = count, .refused = support::kNotRefused});
    Economy().BuyPowerUpSkill({"POWERUP_MEDICINE", "DEFENSE", 1}, {.done = count, .refused = support::kNotRefused});
    Economy().BuyPowerUpUses({"POWERUP_MEDICINE", 2}, {.done = count, .refused = support::kNotRefused});
    Economy().ChangePowerUpStock({.type = "USED", .powerupCode = "POWERUP_MEDICINE", .amount = 1},
                                 {.done = count, .refused = support::kNotRefused});
    Economy().AlchemistPots({.done = count});
    Economy().PotAction(AlchemistViewActionList::COLLECT_REWARD, {.id = 1},
                        {.done = count, .refused = support::kNotRefused});
    Economy().HeldTowers({.done = count});
    Economy().LuckyWheel({.done = count});
    Economy().SpinWheel(WheelSpin::Free, {.done = count, .refused = support::kNotRefused});
    Economy().MenuBadges({.done = count});
    Economy().PayBattleEnergy(1, {.done = count, .refused = support::kNotRefused});
    Economy().EndBattle({.gameplayHistoryId = 1, .levelId = 6, .passedMissions = std::vector{1}}, {.done = count});
    Economy().DoubleBattleReward({1, {1}}, {.done = count});
    ASSERT_EQ(answered, 13);
    EXPECT_EQ(memory(), before);
    EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 7);
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_DRAGONFLY_PRIEST")->Status, TowerRowStatus::Owning);
    EXPECT_EQ(SnapshotStore::FindPowerup("POWERUP_MEDICINE")->Quantity, 11);
    EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->TowerBooster,
              player.GetUserData()->TowerBooster() + 1);
}

using OnlineReplyTest = support::SessionTest;

// No count of the player's falls below zero, so a reply that says one has was corrupted on its way: that count keeps
// what the player holds, and the rest of the reply is written.
TEST_F(OnlineReplyTest, ACountBelowZeroIsNotWrittenAndTheRestIs) {
    SignInAsGuest("online").AnswerJson("/brek/shopping/purchase-v4", R"({"status": "SUCCESS", "userProperty":
        {"flower": -1, "nectar": 4000, "genes": 1770, "amber": 5, "energy": 20, "towerSlots": -1}})");
    bool bought = false;
    Economy().BuyShopItem({14}, {.done =
                                     [&](const PurchaseItemResponse& reply) {
                                         EconomyApplier::ApplyShopPurchase("", reply);
                                         bought = true;
                                     },
                                 .refused = support::kNotRefused});
    Until([&] { return bought; });
    const BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
    EXPECT_EQ(std::tuple(user.Flower(), user.Genes(), user.TowerSlots()), std::tuple(300, 1770, 5));
}

// The day's check-in, a revealed reward and a first start's user data bring balances too, and a count below zero in
// them is kept as the player holds it.
TEST_F(OnlineReplyTest, ACountBelowZeroInTheDaysOrAFirstStartsBalancesIsNotWritten) {
    SignInAsGuest("online");
    const UserProperty corrupted{
        .flower = -1, .nectar = 4100, .genes = 120, .amber = 5, .energy = 20, .towerSlots = -1};
    const std::pair<std::string_view, std::function<void()>> kApplied[] = {
        {"check-in", [&] { EconomyApplier::Apply(DayCheckIn{.settled = corrupted}); }},
        {"revealed", [&] { EconomyApplier::ApplyRevealed({HeldRewards::Kind::Daily, corrupted}); }},
        {"first start",
         [&] {
             UserData home;
             home.userProperty = corrupted;
             EconomyApplier::ApplyHomeUserData(home);
         }},
    };
    BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
    for (const auto& [name, apply] : kApplied) {
        EconomyApplier::Apply(UserProperty{.flower = 300, .nectar = 4000, .towerSlots = 5});
        apply();
        EXPECT_EQ(std::tuple(user.Flower(), user.Nectar(), user.TowerSlots()), std::tuple(300, 4100, 5)) << name;
    }
}

// A mini-game's mission is claimed as an achievement, and the hub may be the only list that holds it: the claim
// collects it there, and the tower it pays becomes the player's.
TEST_F(OnlineReplyTest, AClaimedMiniGameMissionIsCollectedInTheHubAndItsTowerOwned) {
    SignInAsGuest("online");
    constexpr char kHired[] = "TOWER_DRAGONFLY_PRIEST";
    BrekDataManager& player = *BrekDataManager::Instance();
    auto hired = std::make_shared<TowerData>();
    hired->towerCode = kHired;
    player.GetTowerData()->UpdateRentTowerData({hired});
    auto portal = std::make_shared<BrekUserMissionRewardPortal>();
    MissionData own;
    own.missionId = 41;
    own.status = "COMPLETED";
    own.rewards.towerCode = kHired;
    portal->MINI_HOOPGRUB = std::vector{own};
    portal->MINI_STINGFALL.emplace();
    portal->MINI_CYCLOPUFF.emplace();
    player.UpdateMissionMiniGameData(portal);

    EconomyApplier::Apply(MissionType::ACHIEVEMENT, {41}, ClaimResponse{.success = true});
    EXPECT_EQ(portal->MINI_HOOPGRUB->front().status, "COLLECTED");
    const auto won = player.GetTowerData()->GetTowerDataByCode(kHired);
    ASSERT_TRUE(won) << "the tower joins those held";
    EXPECT_TRUE(won->IsOwned());
}

using OnlineProfileTest = support::SessionTest;

// A nickname that the back end will not take changes nothing, and the player is told.
TEST_F(OnlineProfileTest, ANicknameTheBackEndRefusesIsNotTaken) {
    SignInAsGuest("online").AnswerJson("/brek/change-nickname", R"({"success": false})");
    const std::string before = BrekDataManager::Instance()->GetUserData()->NickName();
    ProfileChanges::RequestChangeNickName("Thornback");
    Until("PopupMessage");
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->NickName(), before);
}

}  // namespace
}  // namespace game
