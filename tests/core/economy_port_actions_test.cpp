// The towers' hires, slots and skills, the energy, a battle's start and its doubled reward, a mini-game's doubled
// reward, the referral programme's claims and the language: each asked of the port leaves the same player state
// whichever form answers.
#include <fmt/format.h>

#include <functional>

#include "base/calendar.h"
#include "base/named_enum.h"
#include "core/config/config_manager.h"
#include "core/config/level_tables.h"
#include "core/config/system_config.h"
#include "core/economy/economy_port.h"
#include "core/economy_port_forms.h"
#include "core/player/economy_applier.h"
#include "core/player/mini_game_data.h"
#include "core/player/mini_game_plays.h"
#include "core/player/power_up_data.h"
#include "progression/tower_spending.h"
#include "store/logic/language_code_map.h"
#include "store/user/snapshot_store.h"
#include "support/not_refused.h"

namespace game {
namespace {

// The balances of the fixture's guest, as a reply of the back end spells them.
std::string BalancesJson(const std::array<int, 5>& balances, int slots = 5, int hiredSlots = 0) {
    return fmt::format(R"({{"flower": {}, "nectar": {}, "genes": {}, "amber": {}, "energy": {}, "towerSlots": {},
                       "towerRentSlots": {}}})",
                       balances[0], balances[1], balances[2], balances[3], balances[4], slots, hiredSlots);
}

class EconomyPortActionsTest : public EconomyPortTest {
public:
    // What `ask` answers with the answer that it is handed, once it has come. A refusal fails the test.
    template <class Reply, class Ask>
    std::optional<Reply> AskOf(Ask ask) {
        std::optional<Reply> reply;
        ask(SpendAnswer<Reply>{.done = [&](const Reply& answer) { reply = answer; }, .refused = support::kNotRefused});
        Until([&] { return reply.has_value(); });
        return reply;
    }
};

// A slot bought for good with flower, then one hired for nectar: each price leaves the balances, the player's state
// and the game data count the slots, and the loadout, asking for them again, finds the same.
TEST_P(EconomyPortActionsTest, SlotsBoughtAndHiredLeaveTheSamePlayerState) {
    SignIn();
    struct Step {
        SlotPurchaseOption option;
        int balance;  // the index of the balance that pays it
        int price;
        std::tuple<int, int, int, int> slots;  // bought and hired, in the player's state and in the game data
    };
    const Step steps[] = {{SlotPurchaseOption::BUY, 0, SystemConfig().TowerSlotBuyPriceFlower, {6, 0, 6, 0}},
                          {SlotPurchaseOption::RENT, 1, SystemConfig().TowerSlotRentPriceNectar, {6, 1, 6, 1}}};
    std::array<int, 5> balances{300, 4000, 120, 5, 20};
    std::vector<support::TestBackend::Reply> replies;
    for (const Step& step : steps) {
        balances[step.balance] -= step.price;
        replies.push_back({.body = BalancesJson(balances, std::get<0>(step.slots), std::get<1>(step.slots))});
    }
    if (GetParam() == "online"sv) support::TestBackend::Current().Answer("/brek/game-play/tower-slots", replies);
    const auto slots = [] {
        const BrekUserData& user = *BrekDataManager::Instance()->GetUserData();
        const BrekGamePlayDataConfig& game = BrekDataManager::Instance()->GetGameData()->gamePlayDataConfig;
        return std::tuple(user.TowerSlots(), user.RentSlots(), game.bougthSlotsTower, game.hiredSlotsTower);
    };
    balances = {300, 4000, 120, 5, 20};
    for (const Step& step : steps) {
        SCOPED_TRACE(base::EnumName(step.option));
        balances[step.balance] -= step.price;
        const auto paid = AskOf<UserProperty>([&](auto answer) { Economy().PurchaseSlot(step.option, answer); });
        ASSERT_TRUE(paid);
        EconomyApplier::ApplySlot(step.option, *paid);
        EXPECT_EQ(State(), (PlayerState{2, 2, balances}));
        EXPECT_EQ(slots(), step.slots);
    }
    constexpr auto filledIn = [](const BrekGamePlayDataConfig& held) { return held.bougthSlotsTower > 0; };
    const auto asked = AskOf<BrekGamePlayDataConfig>([&](auto answer) { Economy().TowerSlots(filledIn, answer); });
    EconomyApplier::Apply(*asked);
    EXPECT_EQ(slots(), steps[1].slots) << "the slots asked again";
    EXPECT_EQ(State(), (PlayerState{2, 2, balances}));
}

// A tower hired for an ad is the back end's to confirm in either form: as it was while the back end does not, and
// hired once it does.
TEST_P(EconomyPortActionsTest, AHireLeavesTheSamePlayerState) {
    constexpr char kHired[] = "TOWER_DRAGONFLY_PRIEST";
    if (GetParam() == "offline"sv) support::TestBackend::Attach(*this, "guest");
    SignIn(11);
    support::TestBackend& backend = support::TestBackend::Current();
    backend.Answer("/brek/user/gallery/tower/rent-tower",
                   {{.body = R"({"success": false})"}, {.body = R"({"success": true})"}});
    BrekTowerData& towers = *BrekDataManager::Instance()->GetTowerData();
    auto hired = std::make_shared<TowerData>();
    hired->towerCode = kHired;
    hired->status = TowerStatus::kUnblocked;
    towers.UpdateRentTowerData({hired});

    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "refused");
        std::optional<bool> answer;
        Economy().RentTower(kHired, {.done =
                                         [&](const SuccessResponse& reply) {
                                             EconomyApplier::ApplyRent(kHired, reply);
                                             answer = true;
                                         },
                                     .refused = [&](const EconomyRefusal&) { answer = false; }});
        Until([&] { return answer.has_value(); });
        EXPECT_EQ(*answer, confirmed);
        EXPECT_EQ(towers.GetRentTowerDataByCode(kHired)->status,
                  confirmed ? TowerStatus::kRented : TowerStatus::kUnblocked);
    }
    const auto sent = backend.Received("/brek/user/gallery/tower/rent-tower");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].query.at("towerCode"), kHired);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}}));
}

// A tower levelled up to its third level opens its first attack step, whose flower leaves the balances; the step
// reaches the tower's record and this run's copy alike.
TEST_P(EconomyPortActionsTest, ATrainedSkillLeavesTheSamePlayerState) {
    SignIn();
    const int stepCost = TowerCostConfig::GetSkillTreeUpCost(0);
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson(
            "/brek/user/gallery/tower/normal/skill-tree-up",
            fmt::format(R"({{"currentTowerLevel": 3, "property": {}, "skillTreeInfo": {{"maxLevelSkillTree": 3,
                        "currentSkillTreeAttack": 1}}}})",
                        BalancesJson({300 - stepCost, 4000, 120 - LevelTwoCost(), 5, 20})));
    }
    const auto tower = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(kCaterpillar);
    std::optional<bool> levelled;
    LevelUpTower(tower, [&](bool succeeded) { levelled = succeeded; });
    Until([&] { return levelled.has_value(); });
    ASSERT_TRUE(*levelled);

    const TowerUpgradeRequest step{kCaterpillar, "ATTACK"};
    const auto trained = AskOf<TowerUpgradeResponse>([&](auto answer) { Economy().TrainTower(step, answer); });
    EconomyApplier::Apply(*tower, step, *trained);
    EXPECT_EQ(State(), (PlayerState{3, 3, {300 - stepCost, 4000, 120 - LevelTwoCost(), 5, 20}}));
    const auto skills = BrekDataManager::Instance()->GetTowerData()->GetTowerDataByCode(kCaterpillar)->skillTreeInfo;
    ASSERT_TRUE(skills);
    EXPECT_EQ(std::tuple(skills->currentSkillTreeAttack, skills->TotalSkillTreeLevel()), std::tuple(1, 1));
    EXPECT_EQ(std::ranges::count_if(tower->skillTreeAttack.abilities, &TowerSkillTreeAttackConfig::isUnlocked), 1)
        << "this run's copy opens the step";
}

// The loadout pays the battle's energy, then the battle starts, named by the back end or by the device's clock; the
// pollen of an ad in it is taken in either form, and changes no balance.
TEST_P(EconomyPortActionsTest, ABattlesStartAndItsPollenLeaveTheSamePlayerState) {
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson(
            "/brek/game-play/start-game",
            fmt::format(R"({{"gameplayHistoryId": 77, "userProperty": {}}})", BalancesJson({300, 4000, 120, 5, 14})));
        backend.AnswerJson("/brek/game-play/start-game/extra-pollen", R"({"success": true})");
    }
    const auto paid = AskOf<UserProperty>([](auto answer) { Economy().PayBattleEnergy(6, answer); });
    EconomyApplier::Apply(*paid);
    const auto started = AskOf<StartGameResponse>(
        [](auto answer) { Economy().StartBattle({.levelId = 1, .towerCodes = {kCaterpillar}}, answer); });
    if (started->userProperty) EconomyApplier::Apply(*started->userProperty);
    EXPECT_GT(started->gameplayHistoryId, 0);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 14}})) << "the energy is paid once";

    const auto pollen = AskOf<ExtraPollenResponse>(
        [&](auto answer) { Economy().ExtraPollen({started->gameplayHistoryId, 50}, answer); });
    EXPECT_TRUE(pollen->success);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 14}}));
}

// A point of energy comes when its count-down ends, and a return from a pause then brings nothing more: the device
// counts it, or the back end, whose count the device reads.
TEST_P(EconomyPortActionsTest, TheEnergyThatCameLeavesTheSamePlayerState) {
    SignIn();
    const bool offline = GetParam() == "offline"sv;
    const auto paid = AskOf<UserProperty>([](auto answer) { Economy().PayBattleEnergy(14, answer); });
    EconomyApplier::Apply(*paid);
    ASSERT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 6}}));
    if (offline) {
        SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                      [](UserPropertyLocal& row) { row.NextEnergyTime = base::UnixNowMs() - 1; });
    } else {
        support::TestBackend::Current().AnswerJson("/brek/home/reload-property", BalancesJson({300, 4000, 120, 5, 7}));
    }
    const auto refilled = AskOf<UserProperty>([](auto answer) { Economy().RefillEnergy(answer); });
    EconomyApplier::Apply(*refilled);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 7}}));
    if (offline) EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Energy, 7);

    std::optional<bool> caughtUp;
    Economy().CatchUpEnergy({.done =
                                 [&](const UserProperty& balances) {
                                     EconomyApplier::Apply(balances);
                                     caughtUp = true;
                                 },
                             .refused = [&](const EconomyRefusal&) { caughtUp = false; }});
    Until([&] { return caughtUp.has_value(); });
    EXPECT_EQ(*caughtUp, offline) << "only the device counts a pause";
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 7}}));
}

// A won level's missions paid once more for an ad: the balances hold them twice, whichever form paid.
TEST_P(EconomyPortActionsTest, ADoubledBattleRewardLeavesTheSamePlayerState) {
    constexpr int kLevel = 6;
    SignIn(kLevel);
    const std::vector<int> passed{1};
    std::array<int, 5> won{300, 4000, 120, 5, 20};
    std::array<int, 5> doubled = won;
    for (const auto& row : ConfigManager::Instance()->LevelMissionRewards().GetByLevelId(kLevel)) {
        if (std::ranges::count(passed, row.mission_id) == 0) continue;
        const std::array rewards{row.reward_flower, row.reward_nectar, row.reward_genes, row.reward_amber,
                                 row.reward_energy};
        for (size_t balance = 0; balance < rewards.size(); ++balance) {
            won[balance] += rewards[balance];
            doubled[balance] += 2 * rewards[balance];
        }
    }
    ASSERT_NE(won, doubled) << "the missions pay something";
    if (GetParam() == "online"sv) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/game-play/end-game/v3", fmt::format(R"({{"userProperty": {}}})", BalancesJson(won)));
        backend.AnswerJson("/brek/game-play/extra-reward", BalancesJson(doubled));
    }
    BrekDataManager::Instance()->GetUserData()->UpdateCurrentPlayLevel(kLevel);
    const auto ended = AskOf<EndGameResponse>([&](auto answer) {
        Economy().EndBattle({.gameplayHistoryId = 1, .levelId = kLevel, .passedMissions = passed}, answer);
    });
    EconomyApplier::ApplyBattleEnd(*ended);
    ASSERT_EQ(State(), (PlayerState{2, 2, won}));

    const auto paid = AskOf<UserProperty>([&](auto answer) { Economy().DoubleBattleReward({1, passed}, answer); });
    EconomyApplier::Apply(*paid);
    EXPECT_EQ(State(), (PlayerState{2, 2, doubled}));
    if (GetParam() == "offline"sv) {
        EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Nectar, doubled[1]);
        std::optional<EconomyRefusal> again;
        Economy().DoubleBattleReward({1, passed}, {.refused = [&](const EconomyRefusal& no) { again = no; }});
        EXPECT_TRUE(again.has_value()) << "a battle's reward is doubled once";
    }
}

// A mini-game's reward paid once more for an ad, after its free run: the balances hold it twice, and the free plays
// left, which the hub asks again as it opens, are the same.
TEST_P(EconomyPortActionsTest, ADoubledMiniGameRewardAndThePlaysLeftLeaveTheSamePlayerState) {
    SignIn(16);
    const bool offline = GetParam() == "offline"sv;
    if (!offline) {
        support::TestBackend& backend = support::TestBackend::Current();
        backend.AnswerJson("/brek/minigame/endgame-reward", R"({"status": "SUCCESS",
            "reward": {"nectar": 300}, "miniGames": [{"source": "MINI_STINGFALL", "availablePlayTimes": 2}]})");
        backend.AnswerJson("/brek/home/reload-property", BalancesJson({300, 4600, 120, 5, 20}));
    }
    const auto run =
        AskOf<MiniGameResponse>([](auto answer) { Economy().EndMiniGame({"MINI_STINGFALL", 75, "FREE"}, answer); });
    ASSERT_EQ(EconomyApplier::ApplyMiniGameResult(BrekMiniGame::MINI_STINGFALL, *run), 300);

    const auto doubled =
        AskOf<UserProperty>([](auto answer) { Economy().DoubleMiniGameReward("MINI_STINGFALL", answer); });
    EconomyApplier::Apply(*doubled);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4600, 120, 5, 20}}));
    if (offline) {
        std::optional<EconomyRefusal> again;
        Economy().DoubleMiniGameReward("MINI_STINGFALL", {.refused = [&](const EconomyRefusal& no) { again = no; }});
        EXPECT_TRUE(again.has_value()) << "a run's reward is doubled once";
    }

    std::optional<bool> counted;
    Economy().MiniGamePlays({.done =
                                 [&](const std::vector<MiniGame>& plays) {
                                     MiniGamePlays::Hold(plays);
                                     counted = true;
                                 },
                             .refused = [&](const EconomyRefusal&) { counted = false; }});
    Until([&] { return counted.has_value(); });
    EXPECT_EQ(*counted, offline) << "online the plays come with each run's answer";
    const std::vector<MiniGame>& plays = BrekDataManager::Instance()->GetMiniGameData();
    const auto stingfall = std::ranges::find(plays, "MINI_STINGFALL"s, &MiniGame::source);
    ASSERT_NE(stingfall, plays.end());
    EXPECT_EQ(stingfall->availablePlayTimes, 2);
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4600, 120, 5, 20}}));
}

// A milestone of the referral programme and a mission of its invitations, which the back end decides in either form:
// what its reply says is owed is paid where the device keeps the books, once; where the back end keeps them it has
// paid it, and the device changes nothing.
TEST_P(EconomyPortActionsTest, AReferralMilestoneOrInviteMissionIsPaidOnceWhereTheDeviceKeepsTheBooks) {
    const bool offline = GetParam() == "offline"sv;
    const auto owes = [](std::string_view source, std::string_view group) {
        return fmt::format(R"({{"rewardSource": "REFERRAL_{}", "rewardGroup": "{}", "rewardItems": [
            {{"itemType": "CURRENCY", "itemCode": "NECTAR", "quantity": 500}}]}})",
                           source, group);
    };
    using Claim = std::function<std::optional<PendingRewardDto>()>;
    const std::vector<std::tuple<std::string, std::string, Claim>> claims{
        {"/brek/referral/activity-points/claim",
         fmt::format(R"({{"granted": true, "pendingReward": {}}})", owes("ACTIVITY", "POINTS_100")),
         [this] {
             return AskOf<ReferralActivityPointsClaimResponse>(
                        [](auto answer) { Economy().ClaimReferralMilestone({"POINTS_100"}, answer); })
                 ->pendingReward;
         }},
        {"/brek/referral/invite-missions/claim",
         fmt::format(R"({{"status": "SUCCESS", "requestUUID": "tap-1", "pendingReward": {}}})",
                     owes("INVITE", "INVITE_3")),
         [this] {
             return AskOf<ReferralInviteMissionClaimResponse>(
                        [](auto answer) { Economy().ClaimReferralInviteMission({"INVITE_3", 1, "tap-1"}, answer); })
                 ->pendingReward;
         }},
    };
    if (offline) support::TestBackend::Attach(*this, "guest");
    SignIn(6);
    support::TestBackend& backend = support::TestBackend::Current();
    int nectar = 4000;
    for (const auto& [path, reply, claim] : claims) {
        SCOPED_TRACE(path);
        backend.AnswerJson(path, reply);
        const std::optional<PendingRewardDto> owed = claim();
        ASSERT_TRUE(owed);
        EXPECT_EQ(backend.Received(path).size(), 1u) << "the back end decides the claim in either mode";
        std::vector<bool> paid;
        for (int delivery = 0; delivery < 2; ++delivery) {
            Economy().PayReferralRewards(base::WriteKind::PlayersAction, {*owed},
                                         {.done = [&](const ReferralRewardsPaid& done) {
                                             EconomyApplier::Apply(done);
                                             paid.push_back(done.groups.AnyApplied());
                                         }});
        }
        EXPECT_EQ(paid, (std::vector<bool>{offline, false})) << "answered at once, and paid once";
        if (offline) nectar += 500;
        EXPECT_EQ(State(), (PlayerState{2, 2, {300, nectar, 120, 5, 20}}));
        if (offline) EXPECT_EQ(SnapshotStore::ReadSingleton<UserPropertyLocal>()->Nectar, nectar);
    }
}

// The language chosen is kept with the account: in the device's save by its code, or by the back end by its name.
TEST_P(EconomyPortActionsTest, AChosenLanguageIsKeptWithTheAccount) {
    SignIn();
    if (GetParam() == "online"sv) {
        support::TestBackend::Current().AnswerJson("/brek/change-language", R"({"success": true})");
    }
    const auto changed = AskOf<ChangeLanguageResponse>([](auto answer) { Economy().ChangeLanguage("French", answer); });
    EXPECT_TRUE(changed->success);
    if (GetParam() == "offline"sv) {
        const std::string code = SnapshotStore::ReadSingleton<UserInfoLocal>().value().LanguageCode;
        EXPECT_EQ(code, LanguageCodeMap::GetLanguageCodeFromName("French"));
        EXPECT_FALSE(code.empty());
    } else {
        const auto sent = support::TestBackend::Current().Received("/brek/change-language");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].query.at("language"), "FRENCH");
    }
    EXPECT_EQ(State(), (PlayerState{2, 2, {300, 4000, 120, 5, 20}}));
}

INSTANTIATE_TEST_SUITE_P(Forms, EconomyPortActionsTest, testing::Values("online"sv, "offline"sv),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace game
