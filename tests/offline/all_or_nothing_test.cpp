// Fails each write of each paid action and claim in turn. What is left must be all of the action or none of it. And
// kills each action that counts missions as they are first written: it is saved with them, or not at all.
#include <boost/json/serialize.hpp>

#include "base/log.h"
#include "base/random.h"
#include "base/wait_clock.h"
#include "core/player/power_up_data.h"
#include "core/player/tower_data.h"
#include "failing_write.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/currency/currency_service.h"
#include "offline/levels/gameplay_session_service.h"
#include "offline/minigames/mini_game_service.h"
#include "offline/missions/mission_service.h"
#include "offline/powerups/powerup_service.h"
#include "offline/rewards/daily_checkin_service.h"
#include "offline/rewards/daily_reward_service.h"
#include "offline/rewards/level_slot_reward_service.h"
#include "offline/rewards/pending_reward_applier.h"
#include "offline/rewards/rate_reward_service.h"
#include "offline/shop/iap_service.h"
#include "offline/shop/shop_service.h"
#include "offline/towers/tower_service.h"
#include "offline_test.h"

namespace game {
namespace {

struct Case {
    const char* name;
    void (*act)();
    void (*prepare)() = [] {};
    bool standsWithoutMissions = false;  // a failure to count its missions is only logged, and the action stands
};

void PrintTo(const Case& action, std::ostream* out) {
    *out << action.name;
}

constexpr char kTower[] = "TOWER_CATERPILLAR";

// A brew begun now, or one begun long ago that is over.
void Brew(const char* reward, std::int64_t startedAt = 0) {
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 1,
                                    [&](auto& pot) { pot = {1, startedAt, "ALCHEMIZING", "", reward, 3}; });
}

const Case kCases[] = {
    {"TowerLevel", [] { TowerService::TryUpgradeLevel(kTower); }},
    {"TowerSkill", [] { TowerService::TryUpgradeSkillTree(kTower, TowerStatsType::ATTACK); }},
    {"BoostForNectar", [] { TowerService::TryBoost(kTower); }},
    {"BoostForItem", [] { TowerService::TryBoost(kTower); },
     [] { SnapshotStore::MutateProperty(WriteKind::PlayersAction, [](auto& row) { row.TowerBooster += 1; }); }},
    {"TowerSlot", [] { TowerService::TryPurchaseSlot(SlotPurchaseOption::BUY); }},
    {"RentSlot", [] { TowerService::TryPurchaseSlot(SlotPurchaseOption::RENT); }},
    {"Energy", [] { CurrencyService::Deduct(BrekConstant::CurrencyType::ENERGY, 10); }},
    {.name = "PowerupUses",
     .act = [] { PowerupService::TryBuyItem("POWERUP_MEDICINE", 2); },
     .standsWithoutMissions = true},
    {.name = "PowerupSkill",
     .act = [] { PowerupService::TryUpgradeSkillTree("POWERUP_MEDICINE", "DEFENSE", 1); },
     .standsWithoutMissions = true},
    {"ShopCurrency", [] { ShopService::TryPurchase(7); }},
    {"ShopTower", [] { ShopService::TryPurchase(31); }},
    {"StorePurchase", [] { IapService::ApplyGrantOnce(1, base::JsonObject{{"flower", 800}}); }},
    {.name = "OpenPot", .act = [] { AlchemyService::TryUnblockPot(4); }, .standsWithoutMissions = true},
    {.name = "StartPot", .act = [] { AlchemyService::TryStartAlchemizing(1); }, .standsWithoutMissions = true},
    {"SkipPot", [] { AlchemyService::TrySkipAlchemizing(1); }, [] { Brew("CURRENCY_GENES", base::WaitNowMs()); }},
    {"CollectGenes", [] { AlchemyService::TryCollectReward(1); }, [] { Brew("CURRENCY_GENES"); }},
    {"CollectBooster", [] { AlchemyService::TryCollectReward(1); }, [] { Brew("TOWER_BOOSTER"); }},
    {"CollectPowerup", [] { AlchemyService::TryCollectReward(1); }, [] { Brew("POWERUP_MEDICINE"); }},
    {"MiniGame", [] { MiniGameService::RecordPlay("MINI_STINGFALL", 75, "FREE"); }},
    {"Missions", [] { MissionService::ClaimReward({101, 102, 1001}, MissionEnumType::ACHIEVEMENT); },
     [] { MiniGameService::RecordPlay("MINI_STINGFALL", 75, "FREE"); }},
    {"NewDay", [] { MissionService::RefreshDailyTaskOnMainMenu(); }},
    {"DailyReward", [] { DailyRewardService::ClaimPendingCheckin(WriteKind::PlayersAction); },
     [] { DailyCheckinBootstrap::RunAtLogin(); }},
    {"LevelSlots", [] { LevelSlotRewardService::GrantIfEligible(62); }},
    {"Rating", [] { RateRewardService::TryClaimRateReward(4, ""); }},
    {"Gift",
     [] {
         PendingRewardApplier::Apply(WriteKind::PlayersAction,
                                     {{"a", "b", {{"CURRENCY", "AMBER", 1}, {"TOWER", "TOWER_ANTLION", 1}}}});
     }},
};

class AllOrNothingTest : public OfflineTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        Given({.level = 20,
               .flower = 500,
               .nectar = 1000,
               .genes = 100,
               .amber = 5,
               .energy = 10,
               .towerLevel = 5,
               .away = 3});
        base::SetConsoleLogEnabled(false);
        GetParam().prepare();
        _pristine = SchemaBootstrap::UserDbPath(SnapshotStore::OpenDbName());
    }

    void StartOver() { OpenCopyOf(_pristine); }

    void Act() {
        base::SeedRandom(seed);  // so that every attempt brews the same
        GetParam().act();
    }

    // An action that stands without its missions counts them whole or not at all: a count cut short would leave the
    // list, and "Finish All Missions", showing what no action did.
    std::string State() const {
        base::JsonObject state = Held();
        const bool whole = state["missions"] == _missionsBefore || state["missions"] == _missionsAfter;
        if (GetParam().standsWithoutMissions && whole) state["missions"] = "counted whole, or not at all";
        return base::JsonText(state);
    }

    // What the missions are before the whole action and after it.
    void KnowTheMissionsCounted() {
        StartOver();
        _missionsBefore = SnapshotStore::CaptureFullState().at("missions");
        Act();
        _missionsAfter = SnapshotStore::CaptureFullState().at("missions");
        ASSERT_NE(_missionsAfter, _missionsBefore) << "the action counts no mission";
    }

    static std::string FullState() { return base::JsonText(Held()); }

    static base::JsonObject Held() {
        base::JsonObject state = SnapshotStore::CaptureFullState();
        state["waiting reward"] = base::ToJson(SnapshotStore::ReadPendingCheckin());
        state["purchases"] = base::ToJson(SnapshotStore::ReadAppliedIapTxIds());
        state["gifts"] = base::ToJson(SnapshotStore::ReadAppliedRewardGroups());
        BrekDataManager& memory = *BrekDataManager::Instance();
        state["balances in memory"] = base::ToJson(User().GetProperty());
        state["towers in memory"] = base::ToJson(memory.GetTowerData()->NormalTowers());
        state["rent towers in memory"] = base::ToJson(memory.GetTowerData()->RentTowers());
        state["power-ups in memory"] = base::ToJson(memory.GetPowerUpData()->Info);
        return state;
    }

private:
    std::filesystem::path _pristine;
    boost::json::value _missionsBefore, _missionsAfter;
};

TEST_P(AllOrNothingTest, WhicheverWriteFails) {
    if (GetParam().standsWithoutMissions) KnowTheMissionsCounted();
    const int undone = FailEachWriteInTurn({[this] { StartOver(); },
                                            [this] {
                                                Act();
                                                return true;
                                            },
                                            [this] { return State(); }});
    EXPECT_GT(undone, 1);
}

INSTANTIATE_TEST_SUITE_P(Actions, AllOrNothingTest, testing::ValuesIn(kCases), testing::PrintToStringParamName());

// The actions that count missions, and a won level.
std::vector<Case> CountingCases() {
    std::vector<Case> cases;
    for (const std::string_view name : {"TowerLevel", "TowerSkill", "TowerSlot", "Energy", "PowerupUses",
                                        "PowerupSkill", "OpenPot", "StartPot", "MiniGame"}) {
        cases.push_back(*std::ranges::find(kCases, name, &Case::name));
    }
    cases.push_back({"Win", [] {
                         GameplaySessionService::EndGameLocal(
                             {.gameplayHistoryId = 1, .levelId = 20, .passedMissions = std::vector{1, 2}});
                     }});
    return cases;
}

// A kill loses whatever the save had not committed when it came. Killed as its missions are first written, an action
// must have been saved with them, whole, or not at all: never paid for and kept without what it counts.
class KilledAtItsMissionsTest : public AllOrNothingTest {
protected:
    // Gives up the whole transaction open at the first write of a mission, as a kill there would.
    static void KillAtTheMissions(bool armed) {
        for (const char* write : {"INSERT", "UPDATE"}) {
            SnapshotStore::RequireOpen().ExecuteScript(
                armed ? fmt::format("CREATE TEMP TRIGGER killed_at_{0} BEFORE {0} ON user_mission_local BEGIN "
                                    "SELECT RAISE(ROLLBACK, 'killed as the missions are written'); END;",
                                    write)
                      : fmt::format("DROP TRIGGER temp.killed_at_{};", write));
        }
    }
};

TEST_P(KilledAtItsMissionsTest, KeepsTheActionWithWhatItCountsOrNeither) {
    const auto missions = [] { return boost::json::serialize(SnapshotStore::CaptureFullState().at("missions")); };
    StartOver();
    const std::string none = FullState();
    const std::string missionsBefore = missions();
    Act();
    ASSERT_NE(missions(), missionsBefore) << "the action counts no mission";
    const std::string all = FullState();

    StartOver();
    KillAtTheMissions(true);
    try {
        Act();
    } catch (const StoreError&) {
    }
    KillAtTheMissions(false);
    const std::string left = FullState();
    EXPECT_NE(left, all) << "the kill never came";
    EXPECT_EQ(left, none) << "the action was kept without what it counts";
}

INSTANTIATE_TEST_SUITE_P(Actions, KilledAtItsMissionsTest, testing::ValuesIn(CountingCases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
