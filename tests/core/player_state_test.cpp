#include <fmt/format.h>

#include "base/calendar.h"
#include "base/log.h"
#include "base/strings.h"
#include "core/economy/economy_port.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/tower_data.h"
#include "offline/save/save_loading.h"
#include "store/user/snapshot_store.h"
#include "support/game_test.h"
#include "support/not_refused.h"
#include "support/session_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

class PlayerStateTest : public support::GameTest {
protected:
    static BrekDataManager& SignIn() {
        BrekOfflineModeGate::SetIsEnabled(true);
        SnapshotStore::OpenForUser("player.db");
        SaveLoading::HydrateFromStore();
        return *BrekDataManager::Instance();
    }
    // Online, with the record's next refill `fromNow` away, and the back end answering every refill with that time.
    support::TestBackend& OnlineAnsweringRefillsAt(std::chrono::minutes fromNow) {
        options.settings.offlineMode = false;
        support::TestBackend& backend = support::TestBackend::Attach(*this);
        StartOnStage();
        BrekOfflineModeGate::SetIsEnabled(false);
        const std::string next = base::IsoText(base::UtcNow() + fromNow);
        backend.Answer("/brek/home/reload-property",
                       {{.body = fmt::format(R"({{"energy": 3, "nextEnergyTime": "{}"}})", next)}});
        BrekDataManager::Instance()->GetUserData()->UpdateNextEnergyTime(next);
        BrekCoolDownManager::Instance()->SetupNextTimeEnergy();
        return backend;
    }
};

TEST_F(PlayerStateTest, EnergyComesBackAcrossARestart) {
    StartOnStage();
    BrekDataManager& player = SignIn();
    Economy().PayBattleEnergy(player.GetUserData()->Energy() - 9,
                              {.done = [](const UserProperty& balances) { EconomyApplier::Apply(balances); },
                               .refused = support::kNotRefused});
    Wait(2);
    EXPECT_TRUE(BrekCoolDownManager::Instance()->CountDownText().starts_with("29:5"));

    AdvanceClock(30 * 60);
    Restart();
    Frames(2);
    const auto user = SignIn().GetUserData();
    EXPECT_EQ(user->Energy(), 9);
    Wait(3);
    EXPECT_EQ(user->Energy(), 10);
    EXPECT_EQ(BrekCoolDownManager::Instance()->CountDownText(), "");
}

// Spent while the clock ran thirteen months ahead, the energy would wait for that date: once the clock is put right
// the count-down shows no more than one refill, and a day later the energy is full.
TEST_F(PlayerStateTest, EnergySpentWhileTheClockRanAheadComesBackOnceItIsPutRight) {
    constexpr int kThirteenMonths = 395 * 24 * 3600;
    AdvanceClock(kThirteenMonths);
    StartOnStage();
    BrekDataManager& player = SignIn();
    Economy().PayBattleEnergy(player.GetUserData()->Energy() - 2,
                              {.done = [](const UserProperty& balances) { EconomyApplier::Apply(balances); },
                               .refused = support::kNotRefused});
    Wait(2);

    Quit();
    SetClock(-kThirteenMonths);
    Frames(2);
    const auto user = SignIn().GetUserData();
    Wait(3);
    EXPECT_TRUE(BrekCoolDownManager::Instance()->CountDownText().starts_with("29:5"))
        << BrekCoolDownManager::Instance()->CountDownText();
    AdvanceClock(24 * 3600);
    Wait(3);
    EXPECT_EQ(user->Energy(), 10);
    EXPECT_EQ(BrekCoolDownManager::Instance()->CountDownText(), "");
}

// The back end's time is read by the device's clock: one that is behind would count down for months.
TEST_F(PlayerStateTest, AnEnergyTimeFromTheBackEndCountsDownNoMoreThanOneRefill) {
    options.settings.offlineMode = false;
    support::TestBackend::Attach(*this);
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(false);
    BrekDataManager::Instance()->GetUserData()->UpdateNextEnergyTime(
        base::IsoText(base::UtcNow() + std::chrono::days(395)));
    BrekCoolDownManager::Instance()->SetupNextTimeEnergy();
    Wait(2);
    EXPECT_GT(BrekCoolDownManager::Instance()->NextTimeEnergy(), 29 * 60'000);
    EXPECT_LE(BrekCoolDownManager::Instance()->NextTimeEnergy(), 30 * 60'000);

    // The menu opened again ten minutes later: the count goes on, it does not start again.
    AdvanceClock(10 * 60);
    BrekCoolDownManager::Instance()->SetupNextTimeEnergy();
    Wait(2);
    EXPECT_LE(BrekCoolDownManager::Instance()->NextTimeEnergy(), 20 * 60'000);
}

// A count held to one refill that ends before the back end has paid its point is held again from the back end's
// time: the count-down shows a refill afresh, and the back end is asked once, not every second.
TEST_F(PlayerStateTest, AHeldCountThatEndsBeforeTheBackEndHasPaidIsHeldAgain) {
    support::TestBackend& backend = OnlineAnsweringRefillsAt(std::chrono::days(395));
    Wait(2);
    const BrekCoolDownManager& coolDown = *BrekCoolDownManager::Instance();
    ASSERT_TRUE(coolDown.CountDownText().starts_with("29:5")) << coolDown.CountDownText();

    AdvanceClock(30 * 60);
    Wait(3);
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 1u);
    EXPECT_TRUE(coolDown.CountDownText().starts_with("29:5")) << coolDown.CountDownText();
    Wait(5);
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 1u);
    EXPECT_TRUE(coolDown.CountDownText().starts_with("29:5")) << coolDown.CountDownText();
}

// A device whose clock runs ahead of the back end's reads each of its refill times as already past: the count ends, the
// back end is asked, and its answer is past again. The count-down shows a refill afresh and the back end is asked once
// for it, not every second.
TEST_F(PlayerStateTest, AnEnergyTimeFromTheBackEndThatIsAlreadyPastIsAskedForOnce) {
    support::TestBackend& backend = OnlineAnsweringRefillsAt(-std::chrono::days(365) + std::chrono::minutes(10));
    Wait(5);
    const BrekCoolDownManager& coolDown = *BrekCoolDownManager::Instance();
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 1u);
    EXPECT_TRUE(coolDown.CountDownText().starts_with("29:5")) << coolDown.CountDownText();
    AdvanceClock(30 * 60);
    Wait(5);
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 2u) << "asked again when the refill was out";
    EXPECT_TRUE(coolDown.CountDownText().starts_with("29:5")) << coolDown.CountDownText();
}

// However a garden short of energy comes to have no time for its next refill, one is set at a refill from now and kept
// in the save, the count-down shows it, and a refill later a point has come.
class NoRefillTimeTest : public support::SessionTest {
protected:
    static void StoreEnergy(int energy, std::optional<std::int64_t> next) {
        SnapshotStore::MutateProperty(WriteKind::PlayersAction, [&](UserPropertyLocal& row) {
            row.Energy = energy;
            row.NextEnergyTime = next;
        });
    }
    static std::string CountDown() { return BrekCoolDownManager::Instance()->CountDownText(); }
    std::int64_t NowMs() const { return base::ToUnixMs(now); }
    void Relaunch() {
        Restart();
        UntilMainMenu();
    }
};

TEST_F(NoRefillTimeTest, AGardenShortOfEnergyAlwaysHasItsNextRefillCounting) {
    constexpr std::int64_t kRefillMs = 30 * 60'000;
    support::TestBackend& backend = SignInWithGoogle();
    const struct {
        const char* how;
        std::function<void()> meet;  // ends on the main menu
        int energy;
    } ways[] = {
        {"a save without a time",
         [&] {
             StoreEnergy(3, std::nullopt);
             Relaunch();
         },
         3},
        {"a save whose time is zero",
         [&] {
             StoreEnergy(3, 0);
             Relaunch();
         },
         3},
        {"a launch two hours after such a save",
         [&] {
             StoreEnergy(3, std::nullopt);
             Quit();
             AdvanceClock(2 * 3600);
             UntilMainMenu();
         },
         3},
        {"the back end's copy",
         [&] {
             backend.AnswerJson("/brek/login/v2", R"({"token": "session-token-1", "userCode": "USER0001",
                 "snapshot": {"currentVersion": 9, "lastUpdateByDeviceId": "tablet",
                              "snapshotJson": {"userProperty": {"energy": 5}, "userInfo": {"nickName": "Guest-tab"}}}})");
             Relaunch();
         },
         5},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.meet();
        Wait(2);
        const auto user = BrekDataManager::Instance()->GetUserData();
        EXPECT_EQ(user->Energy(), way.energy);
        EXPECT_TRUE(CountDown().starts_with("29:5")) << CountDown();
        const auto next = SnapshotStore::ReadSingleton<UserPropertyLocal>()->NextEnergyTime;
        const std::int64_t inMs = next.value_or(0) - NowMs();
        EXPECT_TRUE(next && inMs > kRefillMs - 3000 && inMs <= kRefillMs) << "the save's time is in " << inMs << " ms";

        AdvanceClock(30 * 60);
        Wait(2);
        EXPECT_EQ(user->Energy(), way.energy + 1);
        EXPECT_TRUE(CountDown().starts_with("29:5")) << CountDown();
    }
}

TEST_F(PlayerStateTest, ABrokenTableCostsOnlyItsOwnSection) {
    StartOnStage();
    BrekDataManager& player = SignIn();
    const int nectar = player.GetUserData()->Nectar();
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction,
                                    [] { SnapshotStore::RequireOpen().Execute("DROP TABLE user_tower_local"); });
    std::vector<std::string> warnings;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel, std::string_view line) {
        if (base::Contains(line, "HydrateFromStore: '")) warnings.emplace_back(line);
    });

    player.InitData();
    SaveLoading::HydrateFromStore();
    base::OnLogLine().Unsubscribe(this);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(base::Contains(warnings[0], "'Towers' failed")) << warnings[0];
    EXPECT_EQ(player.GetUserData()->Nectar(), nectar);
    EXPECT_EQ(player.GetAlchemistPotData()->pots.size(), 12u);
    EXPECT_EQ(player.GetMiniGameData().size(), 3u);
}

TEST_F(PlayerStateTest, AnOwnedRentTowerIsOneRecordInBothLists) {
    StartOnStage();
    BrekDataManager& player = SignIn();
    const auto towers = player.GetTowerData();
    ASSERT_FALSE(towers->RentTowers().empty());
    const std::string code = towers->RentTowers().front()->towerCode;
    EXPECT_FALSE(towers->GetTowerDataByCode(code));

    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [] {
        SnapshotStore::RequireOpen().Execute("UPDATE user_tower_local SET status = 'OWNING' WHERE type = 'RENT'");
    });
    SaveLoading::HydrateFromStore();
    ASSERT_TRUE(towers->GetTowerDataByCode(code));
    EXPECT_EQ(towers->GetTowerDataByCode(code), towers->GetRentTowerDataByCode(code));
}

TEST_F(PlayerStateTest, BadgesShowWhatCanBeAfforded) {
    StartOnStage();
    BrekDataManager::Instance()->GetUserData()->UpdateProperty({.flower = 15, .genes = 35});
    const struct {
        const char* code;
        int level;
        SkillTreeInfo tree;
        bool canLevel;
        bool canLearn;
    } cases[] = {
        {"TOWER_CATERPILLAR", 2, {6, 0, 0, 0}, true, false},    // a branch opens at level 3
        {"TOWER_CATERPILLAR", 6, {6, 1, 1, 2}, true, true},     // 35 genes, 15 flower
        {"TOWER_CATERPILLAR", 9, {6, 2, 2, 2}, false, false},   // 50 genes, 20 flower
        {"TOWER_CATERPILLAR", 18, {6, 6, 6, 6}, false, false},  // nothing left to buy
        {"TOWER_ARMY_ANT", 3, {6, 0, 0, 0}, false, false},      // a counter tower
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        TowerData tower;
        tower.towerCode = expected.code;
        tower.currentTowerlevel = expected.level;
        tower.skillTreeInfo = expected.tree;
        tower.UpdateValueUpgradeTowerLevel();
        tower.UpdateValueUpgradeTowerSkillTree();
        EXPECT_EQ(tower.IsEnoughtResourceToUpgradeTowerLevel(), expected.canLevel);
        EXPECT_EQ(tower.IsEnoughtResourceToUpgradeTowerSkillTree(), expected.canLearn);
    }
}

TEST_F(PlayerStateTest, TutorialProgressBelongsToItsAccountAndOnlyMovesOn) {
    using enum TutorialProgressType;
    StartOnStage();
    BrekGameCache cache;
    cache.SetUserCode("ann");
    cache.SaveTutorialProgress(GAME_PLAY, 5);
    EXPECT_EQ(cache.SaveTutorialProgress(GAME_PLAY, 3).tutorialGamePlayIndex, 5);
    cache.MarkMissionMenuTutorialDone();

    Restart();
    cache.SetUserCode("bob");
    EXPECT_EQ(cache.GetTutorialIndex(GAME_PLAY), -1);
    EXPECT_FALSE(cache.IsMissionMenuTutorialDone());
    cache.SetUserCode("ann");
    EXPECT_TRUE(cache.IsMissionMenuTutorialDone());
    cache.ResetTutorialProgress(MAIN_MENU);
    EXPECT_FALSE(cache.IsMissionMenuTutorialDone());
    EXPECT_EQ(cache.GetTutorialIndex(GAME_PLAY), 5);
}

using OnlineEnergyTest = support::SessionTest;

TEST_F(OnlineEnergyTest, TheBackEndIsAskedWhenThePointIsDue) {
    support::TestBackend& backend = SignInAsGuest("online");
    backend.Answer("/brek/home/reload-property",
                   {{.body = R"({"energy": 4})"}, {.status = 500, .body = R"({"error": "Out of pollen"})"}});
    BrekDataManager& player = *BrekDataManager::Instance();
    const auto dueIn = [&](int seconds) {
        player.UpdateProperty(
            UserProperty{.energy = 3, .nextEnergyTime = base::IsoText(now + std::chrono::seconds(seconds))});
    };

    dueIn(5);
    Wait(3);
    EXPECT_TRUE(backend.Received("/brek/home/reload-property").empty());
    Wait(4);
    EXPECT_EQ(player.GetUserData()->Energy(), 4);

    dueIn(0);
    Until("\"Out of pollen\"");
    Wait(5);
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 2u);
}

// The back end keeps the time; when its balances hold none below the cap, the count shows one refill, and then the
// back end is asked.
TEST_F(OnlineEnergyTest, EnergyBelowItsCapWithoutATimeCountsOneRefillAndThenAsks) {
    support::TestBackend& backend = SignInAsGuest("online");
    backend.Answer("/brek/home/reload-property", {{.body = R"({"energy": 4})"}});
    BrekDataManager& player = *BrekDataManager::Instance();
    player.UpdateProperty(UserProperty{.energy = 3});
    Wait(2);
    EXPECT_TRUE(BrekCoolDownManager::Instance()->CountDownText().starts_with("29:5"));
    AdvanceClock(29 * 60);
    Wait(2);
    EXPECT_TRUE(backend.Received("/brek/home/reload-property").empty());
    AdvanceClock(60);
    Wait(2);
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 1u);
    EXPECT_EQ(player.GetUserData()->Energy(), 4);
}

}  // namespace
}  // namespace game
