#include <fmt/ranges.h>

#include <functional>

#include "base/json.h"
#include "base/log.h"
#include "battle/prep_results/logic/mission_requirements.h"
#include "core/player/economy_applier.h"
#include "offline/failing_write.h"
#include "offline/levels/gameplay_session_service.h"
#include "offline/levels/level_completion_repair_service.h"
#include "offline/levels/level_service.h"
#include "offline/offline_test.h"
#include "offline/rewards/level_unlock_grants.h"
#include "offline/save/save_reader.h"
#include "offline/towers/default_tower_seeder.h"
#include "store/user/new_garden.h"

namespace game {
namespace {

using LevelServicesTest = OfflineTest;

std::string WinState() {
    base::JsonObject saved = SnapshotStore::CaptureFullState();
    saved["balances in memory"] = base::ToJson(BrekDataManager::Instance()->GetUserData()->GetProperty());
    saved["level in memory"] = BrekDataManager::Instance()->GetUserData()->CurrentLevel();
    return base::JsonText(saved);
}

TEST(MissionRequirements, GrowWithTheStage) {
    for (const auto [level, most] : {std::pair{1, 5}, {24, 5}, {26, 10}, {49, 10}, {51, 15}, {99, 20}, {101, 5}})
        EXPECT_EQ(GetRequirementBasedOnLevel(level), most) << level;
    for (const auto [level, most] : {std::pair{25, 10}, {50, 15}, {75, 20}, {100, 25}, {30, 10}})
        EXPECT_EQ(GetRequirementBasedOnLevelBoss(level), most) << level;
}

TEST_F(LevelServicesTest, TheRepairPaysAMissingLevelOnceAndResumesAfterAFailure) {
    Given({.level = 5});
    auto& store = SnapshotStore::RequireOpen();
    const auto forget = [&] { store.ExecuteScript("DELETE FROM user_level_completed_local WHERE level_id IN (2, 4)"); };
    const int nectar = User().Nectar();
    forget();
    store.Execute(
        "CREATE TEMP TRIGGER broken BEFORE INSERT ON user_level_compensated_local WHEN NEW.level_id = 4 "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const auto first = LevelCompletionRepairService::RunAtBoot();
    EXPECT_EQ(first.Code, LevelCompletionRepairCode::WRITE_FAILED);
    EXPECT_EQ(first.LevelsRepaired, 1);
    EXPECT_GT(first.Credited.Nectar, 0);
    EXPECT_EQ(User().Nectar(), nectar + first.Credited.Nectar);

    store.Execute("DROP TRIGGER broken");
    EXPECT_EQ(LevelCompletionRepairService::RunAtBoot().LevelsCredited, 1);
    EXPECT_EQ(SnapshotStore::GetAllLevelCompleted()[4], "1,2,3,4");
    EXPECT_EQ(LevelCompletionRepairService::RunAtBoot().Code, LevelCompletionRepairCode::NO_WORK);

    const Balances paid = Stored();
    forget();
    EXPECT_EQ(LevelCompletionRepairService::RunAtBoot().LevelsRepaired, 2);
    EXPECT_EQ(Stored(), paid);
}

// The catch-up grant of a level gives every tower and power-up that the levels up to it unlock, the level's own too,
// once: a tower that stands unblocked becomes the player's as it is, and a power-up already held keeps its uses.
TEST_F(LevelServicesTest, TheCatchUpGrantOfALevelGivesWhatItUnlocksOnce) {
    // By the catalog's unlock levels, 0 to 10 (the phorid fly's is 10), in its order.
    const std::vector<std::string> towers = {"PREDATOR_PLANT",  "TOWER_CATERPILLAR", "TOWER_CLICKER_BEETLE",
                                             "TOWER_MANTIS",    "TOWER_MILKWEED",    "TOWER_PHORID_FLY",
                                             "TOWER_SHIELD_BUG"};
    const std::vector<std::string> powerUps = {"POWERUP_MEDICINE", "POWERUP_POPPING_SEED", "POWERUP_SOUND_WAVE"};
    EXPECT_EQ(LevelUnlockGrants::TowerCodesUnlockedAtLevel(10), towers);
    EXPECT_EQ(LevelUnlockGrants::PowerupCodesUnlockedAtLevel(10), powerUps);

    Given({.level = 1});  // which owns the first two towers
    SnapshotStore::MutateTower(WriteKind::PlayersAction, "TOWER_MANTIS", [](UserTowerLocal& row) {
        row.Status = TowerRowStatus::Unblocked;
        row.CurrentLevel = 3;
    });
    SnapshotStore::MutatePowerup(WriteKind::PlayersAction, "POWERUP_POPPING_SEED",
                                 [](UserPowerupLocal& row) { row.Quantity = 2; });

    const LevelUnlockGrants::GrantSummary first = LevelUnlockGrants::ApplyGrants(WriteKind::PlayersAction, 10);
    EXPECT_EQ(std::tuple(first.Level, first.TowersGranted, first.PowerupsGranted), std::tuple(10, 5, 2));
    for (const std::string& code : towers) {
        const auto row = SnapshotStore::FindTower(code);
        EXPECT_TRUE(row && row->Status == TowerRowStatus::Owning) << code;
    }
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_MANTIS")->CurrentLevel, 3) << "granted as it stood";
    EXPECT_FALSE(SnapshotStore::FindTower("TOWER_DRAGON_FLY")) << "unlocked at level 14";
    const auto uses = [](const char* code) {
        const auto row = SnapshotStore::FindPowerup(code);
        return row ? row->Quantity : -1;
    };
    EXPECT_EQ(std::tuple(uses("POWERUP_MEDICINE"), uses("POWERUP_POPPING_SEED"), uses("POWERUP_SOUND_WAVE")),
              std::tuple(5, 2, 5));
    EXPECT_EQ(uses("POWERUP_LEMON_GRASS"), -1) << "unlocked at level 33";

    const LevelUnlockGrants::GrantSummary again = LevelUnlockGrants::ApplyGrants(WriteKind::PlayersAction, 10);
    EXPECT_EQ(std::tuple(again.Level, again.TowersGranted, again.PowerupsGranted), std::tuple(10, 0, 0));
}

// The towers every garden starts with, put back as a new garden has them: one, or all, levels, skill tree and boosts
// too. A tower that no garden starts with is none of them, and stays as it is.
TEST_F(LevelServicesTest, AResetPutsTheStartingTowersBackAsANewGardenHasThem) {
    Given({.level = 30, .towerLevel = 5});
    const auto asStarted = [](const NewGarden::StartingTower& tower) {
        const auto row = SnapshotStore::FindTower(std::string(tower.code));
        return row && std::tuple(row->CurrentLevel, row->CurrentAttack, row->CurrentDefense, row->CurrentSupport,
                                 row->Status, row->BoostingStats) ==
                          std::tuple(tower.level, 0, 0, 0, std::string(tower.status), std::string(kNoBoost));
    };
    const NewGarden::StartingTower& caterpillar = NewGarden::StartingTowers()[1];
    SnapshotStore::MutateTower(WriteKind::PlayersAction, std::string(caterpillar.code), [](UserTowerLocal& row) {
        row.CurrentDefense = 3;
        row.BoostingStats = "ATTACK";
    });
    ASSERT_FALSE(asStarted(caterpillar));

    EXPECT_TRUE(DefaultTowerSeeder::ResetOne(caterpillar.code));
    EXPECT_TRUE(asStarted(caterpillar));
    const auto mantis = SnapshotStore::FindTower("TOWER_MANTIS");
    ASSERT_TRUE(mantis && mantis->CurrentLevel == 5);
    EXPECT_FALSE(DefaultTowerSeeder::ResetOne("TOWER_MANTIS"));
    EXPECT_FALSE(DefaultTowerSeeder::ResetOne(""));

    DefaultTowerSeeder::ResetAll();
    for (const NewGarden::StartingTower& tower : NewGarden::StartingTowers())
        EXPECT_TRUE(asStarted(tower)) << tower.code;
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_MANTIS")->CurrentLevel, 5);
}

// Winning level 10 for the first time pays its missions, moves on to level 11, completes the daily "Complete One Level"
// and advances "Reach Level 10". Whichever write fails, all of that is saved together or none of it is.
TEST_F(LevelServicesTest, AWinIsSavedWithWhatItCountsTowardsOrNotAtAll) {
    Given({.level = 10, .away = 0});
    base::SetConsoleLogEnabled(false);
    GameplaySessionService::EndGameLocal({.levelId = 10});  // a defeat ends the rents, which stand apart from the win
    const auto pristine = SchemaBootstrap::UserDbPath(SnapshotStore::OpenDbName());
    const EndGameRequest win{.gameplayHistoryId = 1, .levelId = 10, .passedMissions = std::vector{1, 2}};
    const auto won = [&] {
        const auto answer = GameplaySessionService::EndGameLocal(win);
        return answer && answer->winSaved;
    };
    ASSERT_EQ(Mission(1), "0 ACTION");
    ASSERT_EQ(Mission(102), "none");
    EXPECT_GT(FailEachWriteInTurn({[&] { OpenCopyOf(pristine); }, won, WinState}), 3);

    OpenCopyOf(pristine);
    ASSERT_TRUE(won());
    EXPECT_EQ(Mission(1), "1 COMPLETED");
    EXPECT_EQ(Mission(102), "1 COMPLETED");
    EXPECT_EQ(SnapshotStore::ReadCurrentLevel(), 11);
}

// A battle fought with a boosted tower counts for its daily mission even when it is lost, and ends the boost.
TEST_F(LevelServicesTest, ALostBattleWithABoostedTowerCountsForItsMissionAndEndsTheBoost) {
    Given({.level = 10, .away = 0});
    SnapshotStore::MutateTower(WriteKind::PlayersAction, "TOWER_MANTIS",
                               [](auto& row) { row.BoostingStats = "ATTACK"; });
    const std::vector<GamePlayHistoryTower> towers{GamePlayHistoryTower("TOWER_MANTIS")};
    GameplaySessionService::EndGameLocal({.gameplayHistoryId = 1, .levelId = 10, .towers = towers});
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_MANTIS")->BoostingStats, "NONE");
    EXPECT_EQ(Mission(6), "1 COMPLETED");
}

// Winning level 25 earns a sixth tower slot, which is saved with the win or not at all.
TEST_F(LevelServicesTest, ATowerSlotThatAWinEarnsIsSavedWithIt) {
    Given({.level = 25, .away = 0});
    base::SetConsoleLogEnabled(false);
    GameplaySessionService::EndGameLocal({.levelId = 25});
    const auto pristine = SchemaBootstrap::UserDbPath(SnapshotStore::OpenDbName());
    const EndGameRequest win{.gameplayHistoryId = 1, .levelId = 25, .passedMissions = std::vector{1}};
    std::optional<EndGameResponse> answer;
    const auto won = [&] { return (answer = GameplaySessionService::EndGameLocal(win)) && answer->winSaved; };
    EXPECT_GT(FailEachWriteInTurn({[&] { OpenCopyOf(pristine); }, won, WinState}), 3);

    OpenCopyOf(pristine);
    EconomyApplier::Apply(SaveReader::TowerSlots());  // as the loadout holds them before the battle
    ASSERT_TRUE(won());
    ASSERT_TRUE(answer->levelSlotReward);
    EXPECT_EQ(answer->levelSlotReward->towerSlotAmount, 1);
    EXPECT_EQ(Property().TowerSlots, 6);
    EXPECT_EQ(User().TowerSlots(), 5) << "the player's state waits for the applier";
    EconomyApplier::ApplyBattleEnd(*answer);
    EXPECT_EQ(User().TowerSlots(), 6);
}

// Level 50's missions (1, 2, 3 and 5) pay each currency a different amount: 75 flower, 840 nectar, 212 genes, 3 amber
// and 1 energy. Each way that a level's reward reaches the player pays every amount in its own currency: the map that
// shows it, the win (in the save, and in the player's state from its reply), the doubling after an ad and the
// repair at start-up of a level won but never paid.
TEST_F(LevelServicesTest, EachWayALevelsRewardIsPaidKeepsEachCurrencyApart) {
    const Balances level50 = {75, 840, 212, 3, 1};
    const std::vector missions{1, 2, 3, 5};
    Given({.level = 50, .away = 0});
    base::SetConsoleLogEnabled(false);
    const auto gained = [](const Balances& before, const Balances& after) {
        Balances gain;
        for (std::size_t at = 0; at < gain.size(); ++at) gain[at] = after[at] - before[at];
        return gain;
    };
    Balances shown{};
    const std::shared_ptr<BrekLevelMapInfo> map = LevelService::GetLocalLevelMapInfo();
    for (const MissionDetail& mission : map->levelInfo.at(49)->missions) {
        for (const auto& [currency, amount] : mission.reward) {
            const std::string_view names[] = {"FLOWER", "NECTAR", "GENES", "AMBER", "ENERGY"};
            shown.at(std::ranges::find(names, currency) - std::begin(names)) += amount;
        }
    }
    EXPECT_EQ(shown, level50) << "on the map";

    const struct {
        const char* way;
        std::function<void()> pay;
        bool inMemoryToo;  // else the player's state is read from the save afterwards
    } ways[] = {
        {"the win",
         [&] {
             const auto answer = GameplaySessionService::EndGameLocal(
                 {.gameplayHistoryId = 1, .levelId = 50, .passedMissions = missions});
             ASSERT_TRUE(answer && answer->winSaved);
             EconomyApplier::ApplyBattleEnd(*answer);
         },
         true},
        {"doubled after an ad", [&] { Act([&] { return GameplaySessionService::ExtraRewardLocal(1, 50, missions); }); },
         true},
        {"the repair at start-up",
         [] {
             SnapshotStore::RequireOpen().ExecuteScript("DELETE FROM user_level_completed_local WHERE level_id = 50");
             LevelCompletionRepairService::RunAtBoot();
         },
         false},
    };
    for (const auto& [way, pay, inMemoryToo] : ways) {
        SCOPED_TRACE(way);
        const Balances stored = Stored(), inMemory = InMemory();
        pay();
        EXPECT_EQ(gained(stored, Stored()), level50);
        if (inMemoryToo) EXPECT_EQ(gained(inMemory, InMemory()), level50);
    }
}

// The doubling pays once, and only for a battle whose win the save holds: not for one that the store refused, nor
// for missions of a level that the save does not hold as won.
TEST_F(LevelServicesTest, TheExtraRewardIsPaidOnceForABattleWhoseWinIsSaved) {
    using namespace GameplaySessionService;
    using enum ExtraRewardResultCode;
    Given({.level = 10, .away = 0});
    base::SetConsoleLogEnabled(false);
    auto& store = SnapshotStore::RequireOpen();
    store.Execute(
        "CREATE TEMP TRIGGER full BEFORE INSERT ON user_level_completed_local BEGIN SELECT RAISE(ABORT, 'disk full'); "
        "END");
    const std::vector won{1, 2, 3};
    EXPECT_FALSE(EndGameLocal({.gameplayHistoryId = 6, .levelId = 10, .passedMissions = won})->winSaved);
    EXPECT_EQ(ExtraRewardLocal(6, 10, {2, 3}).Code, WIN_NOT_SAVED) << "the last battle, whose win was refused";
    store.Execute("DROP TRIGGER full");
    EXPECT_TRUE(EndGameLocal({.gameplayHistoryId = 7, .levelId = 10, .passedMissions = won})->winSaved);

    const struct {
        std::int64_t battle;
        int level;
        std::vector<int> missions;
        ExtraRewardResultCode code;
    } claims[] = {
        {0, 10, {3}, INVALID_PAYLOAD},
        {7, 10, {}, INVALID_PAYLOAD},
        {6, 10, {2, 3}, WIN_NOT_SAVED},  // the refused battle, once another's win is saved
        {8, 10, {2, 3}, WIN_NOT_SAVED},  // a battle that never ended
        {7, 12, {2, 3}, WIN_NOT_SAVED},  // missions of a level not won
        {7, 10, {2, 3}, OK},
        {7, 10, {2, 3}, ALREADY_CLAIMED},
    };
    for (const auto& [battle, level, missions, code] : claims) {
        SCOPED_TRACE(fmt::format("battle {} level {} missions {}", battle, level, fmt::join(missions, ",")));
        const Balances before = Stored();
        EXPECT_EQ(ExtraRewardLocal(battle, level, missions).Code, code);
        EXPECT_EQ(Stored() != before, code == OK);
    }
}

}  // namespace
}  // namespace game
