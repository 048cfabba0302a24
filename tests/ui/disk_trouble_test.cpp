// The disk fills up under the game: the player is told, nothing is kept of what was refused, and the same button does
// it, once, when there is room again.
#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/push/user_state_appliers.h"
#include "base/calendar.h"
#include "base/event.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/wait_clock.h"
#include "base/written.h"
#include "core/constants.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/saved_values.h"
#include "core/text/texts.h"
#include "core/tutorials/tutorial_track.h"
#include "engine/preferences/preferences.h"
#include "offline/alchemy/alchemy_service.h"
#include "offline/leaderboard/leaderboard_rewards.h"
#include "offline/leaderboard/leaderboard_score_pending_store.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/daily_reward_service.h"
#include "platform/device.h"
#include "store/device/app_meta_store.h"
#include "store/schema/migration.h"
#include "store/schema/schema_bootstrap.h"
#include "store/sql/sql_connection.h"
#include "store/user/endgame_history_store.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"
#include "support/counted_action.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/test_backend.h"
#include "ui/popups/disk_trouble_notice.h"

namespace game {
namespace {

struct Refused {
    const char* name;
    const char* given;
    const char* open;  // up to the button
    const char* tap;
    const char* done;  // after a tap with room on the disk
    std::string (*saved)();
    void (*prepare)() = [] {};
};

void PrintTo(const Refused& action, std::ostream* out) {
    *out << action.name;
}

UserPropertyLocal Balances() {
    return SnapshotStore::ReadSingleton<UserPropertyLocal>().value();
}

const Refused kRefused[] = {
    {"LevelUp", "level=2 genes=500", "tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_CATERPILLAR\nwait 1",
     "tap LevelUp", "wait 2\nexpect Pane/Info/Picture/Level \"Lv. 2\"",
     [] {
         return fmt::format("genes {}, level {}", Balances().Genes,
                            SnapshotStore::FindTower("TOWER_CATERPILLAR")->CurrentLevel);
     }},
    {"Claim", "level=2 nectar=0", "tap BtnMission\nuntil Mission1/Claim\nwait 1", "tap Mission1/Claim",
     "until Summary/Ok\ntap Summary/Ok",
     [] { return fmt::format("nectar {}, {}", Balances().Nectar, SnapshotStore::FindMission(1, "DAILY")->Status); },
     [] { support::CountAction(MissionCatalog::ActionCode::LEVEL_COMPLETION); }},
    {"Language", "level=2", "tap BtnSettings\nuntil Settings", "tap Language\ntap Thai\ntap LanguagePanel/Confirm",
     "expect Settings/Language \"ภาษา\"", [] { return SnapshotStore::ReadSingleton<UserInfoLocal>()->LanguageCode; }},
    {"StopBrewing", "level=19 amber=5", "tap BtnAlchemist\nuntil Pot0/Brew\ntap Pot0/Brew\nuntil Pot0/Stop",
     "tap Pot0/Stop\nuntil AskStop/Yes\ntap AskStop/Yes", "until Pot0/Brew",
     [] { return AlchemyService::ReadPot(1)->Status; }},
};

class DiskTroubleTest : public support::GameTest, public testing::WithParamInterface<Refused> {
protected:
    support::FullDisk disk;  // before the game opens its files
};

TEST_P(DiskTroubleTest, IsToldKeepsNothingAndLetsTheSameButtonTryAgain) {
    const Refused& action = GetParam();
    Play(fmt::format("given away=0 {}\nuntil MainMenu\ngone PopupLoading\nwait 1", action.given));
    action.prepare();
    Play(action.open);
    const std::string before = action.saved();

    disk.Fill();  // no fault of the game's: nothing is reported as a failure
    Play(fmt::format("{}\nuntil PopupMessage", action.tap));
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));  // in the language that the game shows now
    Play("tap PopupMessage/Confirm\ngone PopupMessage");
    EXPECT_EQ(action.saved(), before);
    const BrekUserData& memory = *BrekDataManager::Instance()->GetUserData();
    EXPECT_EQ(fmt::format("{} {} {}", memory.Flower(), memory.Nectar(), memory.Genes()),
              fmt::format("{} {} {}", Balances().Flower, Balances().Nectar, Balances().Genes));

    // Each tap refused is told, however soon after the last.
    Play(fmt::format("{}\nuntil PopupMessage 1", action.tap));
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    Play("tap PopupMessage/Confirm\ngone PopupMessage");
    EXPECT_EQ(action.saved(), before);

    disk.Free();
    Play(fmt::format("{}\n{}\ngone PopupMessage 0", action.tap, action.done));
    EXPECT_NE(action.saved(), before);
}

INSTANTIATE_TEST_SUITE_P(Actions, DiskTroubleTest, testing::ValuesIn(kRefused), testing::PrintToStringParamName());

// The writes that the game makes by itself as the player meets them (time, a launch, the back end), each refused by a
// full disk, then the player's own action refused (a Level Up, or the row's): the writer's refusal says nothing of the
// player, never "Not saved", and is told once however long the player goes on meanwhile, for nothing is kept while the
// disk is full; the action is told "Not saved", whatever was told of the disk just before it.
struct Unasked {
    const char* name;
    const char* given;
    const char* ready;                     // with room on the disk
    std::vector<const char*> refused;      // on the full disk, each step's notice seen out before the next
    void (*write)() = [] {};               // what the back end's answer does, where no step of the player's leads to it
    void (*prepare)() = [] {};             // with room on the disk: what an older build or another device left
    const char* backend = nullptr;         // the test back end's fixture, where one answers the game
    const Refused* action = &kRefused[0];  // the player's own, refused after: a Level Up, unless the row says
    void (support::FullDisk::*fill)() = &support::FullDisk::FillSaves;  // the device's records too, where the row says
    bool draftsToo = false;  // the plain files' drafts (the preferences) meet the full disk too
};

constexpr const char* kRelaunch = "restart\nuntil MainMenu 60\ngone PopupLoading\nwait 2";

void PrintTo(const Unasked& writer, std::ostream* out) {
    *out << writer.name;
}

// The wheel open after a launch a day back since an ad spin: the minute that the spin waits is kept as it is seen.
const Refused kAdSpinADayBack = {
    "AdSpinADayBack", "", "until \"Watch ads \\nto spin\" 63", "tap SpinAds\nuntil AdCard\ngone AdCard 8", "", [] {
        return fmt::format("ad spin at {}, nectar {}, genes {}, flower {}, amber {}",
                           SnapshotStore::ReadSingleton<UserLuckySpinLocal>()->LastAdsSpinAt.value_or(0),
                           Balances().Nectar, Balances().Genes, Balances().Flower, Balances().Amber);
    }};

// The day's reward decided as the day began, and the game closed before its popup could show.
void DecideTheDaysReward() {
    SnapshotStore::RunInTransaction(WriteKind::Aside, [] {
        SnapshotStore::SavePendingCheckin(DailyRewardService::TodayUtc(), 0, 1, "NECTAR", 200);
    });
}

// The save's last layout step, read from its file whether or not the game has it open.
std::string SaveLayout() {
    const std::filesystem::path save = SchemaBootstrap::UsersDirPath() / AppMetaStore::ResolveActiveDbName();
    return SqlConnection(save, SqlConnection::Access::ReadOnly)
        .Scalar("SELECT MAX(version) FROM schema_migrations;")
        .AsText();
}

// The guest's button, tapped on the login screen that a refused launch left: the save's layout stays as it was.
const Refused kSignInTapped = {"SignIn", "", "", "tap Login/Guest", "", SaveLayout};

// The device's accounts, and the save that its session names, whether or not that save is on the disk.
std::string AccountsAndSession() {
    return fmt::format("{} account, of {}", AppMetaStore::GetAccounts().size(), AppMetaStore::ResolveActiveDbName());
}

// The same, for a save that was lost with its copy: the device keeps its one account, whose save is yet to be made.
const Refused kSignInTappedForANewGarden = {"SignIn", "", "", "tap Login/Guest", "", AccountsAndSession};

// A level's loadout and the settings looked at, to and fro, for longer than the notice of a write aside keeps quiet;
// a tap a step, so that a notice that comes is seen out before the next.
const std::vector<const char*> kBrowsing = {
    "tap BtnPlay\nuntil LevelNormal_1\nwait 2",
    "tap LevelNormal_1\nuntil PopupLevelDetail/Play\nwait 2",
    "tap PopupLevelDetail/Play\nuntil OwnedTowers/TOWER_CATERPILLAR\ngone PopupLoading\nwait 20",
    "tap SelectTowerPowerUp/Back\nuntil SelectLevel\nwait 2",
    "tap SelectLevel/Back\nuntil BtnSettings\nwait 2",
    "tap BtnSettings\nuntil Settings\nwait 20",
    "key Escape\ngone Settings\nwait 2",
};

std::vector<const char*> Twice(const std::vector<const char*>& steps) {
    std::vector<const char*> twice = steps;
    twice.insert(twice.end(), steps.begin(), steps.end());
    return twice;
}

constexpr const char* kBrewAndLeave =
    "tap BtnAlchemist\nuntil Pot0/Brew\ntap Pot0/Brew\nuntil Pot0/Skip\ntap Alchemy/Back\nuntil BtnGallery\nwait 1";

const Unasked kUnasked[] = {
    {"idle as energy points fall due",
     "level=2 genes=500 energy=5",
     "wait 1",
     {"clock +1801\nwait 3", "clock +1800\nwait 3"}},
    {"as a brew ends, the menu looking",
     "level=19 amber=5 genes=500",
     kBrewAndLeave,
     {"clock +7201\nwait 1", "tap BtnAlchemist\nuntil Pot0/Collect\ntap Alchemy/Back\nuntil BtnGallery\nwait 2"}},
    {"a garden opening with a brew over",
     "level=19 amber=5 genes=500",
     kBrewAndLeave,
     {"clock +7201\nrestart\nuntil MainMenu 60\ngone PopupLoading\nwait 2"}},
    {.name = "a garden opening with a tower's type to put right",
     .given = "level=2 genes=500",
     .ready = "",
     .refused = {kRelaunch},
     .prepare =
         [] {
             SnapshotStore::MutateTower(WriteKind::PlayersAction, "TOWER_STINKBUG_CHEMIST",
                                        [](auto& row) { row.Type = "NORMAL"; });
         }},
    {.name = "a garden opening with a won level never paid",
     .given = "level=4 genes=500",
     .ready = "",
     .refused = {kRelaunch},
     .prepare =
         [] {
             SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [] {
                 SnapshotStore::RequireOpen().Execute("DELETE FROM user_level_completed_local WHERE level_id = 2;");
             });
         }},
    {.name = "a garden opening the next day with the day's reward never taken",
     .given = "level=2 genes=500",
     .ready = "",
     .refused = {"clock +86400\nrestart\nuntil MainMenu 60\ngone PopupLoading\nwait 2"},
     .prepare = DecideTheDaysReward},
    {.name = "the referral centre opening on what friends earned",
     .given = "level=2 genes=500",
     .ready = "",
     .refused = {"tap BtnReferral\nuntil Referral/InvitePanel\nwait 1", "tap Referral/Back\nuntil MainMenu\nwait 1"},
     .backend = "referral_owed_paid"},
    {.name = "a launch a day back since an ad spin, the wheel opening",
     .given = "level=19",
     .ready = "tap BtnWheel\nuntil SpinAds\nwait 1\ninclude steps/wheel_ad_spin.steps",
     .refused = {"setclock -86400\nrestart\nuntil MainMenu 60\ngone PopupLoading\nwait 2",
                 "tap BtnWheel\nuntil SpinAds\nwait 1"},
     .action = &kAdSpinADayBack},
    {.name = "a launch whose own sign-in the disk refuses",
     .given = "level=2 genes=500",
     .ready = "",
     .refused = {kRelaunch},
     .fill = &support::FullDisk::Fill},
    {.name = "the menu opening on the day's reward, which it claims by itself",
     .given = "level=2 genes=500",
     .ready = "",
     .refused = {kRelaunch},
     .prepare = DecideTheDaysReward},
    {.name = "a launch bringing the save's layout forward",
     .given = "level=2 genes=500",
     .ready = "",
     .refused = {"restart\nuntil Login/Guest 60\ngone PopupLoading\nwait 2"},
     .prepare =  // as a build before the last step left it
     [] {
         SnapshotStore::RunInTransaction(WriteKind::Aside, [] {
             SnapshotStore::RequireOpen().Execute("DELETE FROM schema_migrations WHERE version = ?;",
                                                  {MigrationRegistry::PerUserMaxVersion()});
         });
     },
     .action = &kSignInTapped},
    {.name = "a launch beginning a new garden for a save lost with its copy",
     .given = "level=2 genes=500",
     .ready = "",
     .refused = {"quit\ndamage-save copy\ndamage-save delete\nuntil Login/Guest 60\ngone PopupLoading\nwait 2"},
     .action = &kSignInTappedForANewGarden,
     .fill = &support::FullDisk::Fill},
    {.name = "browsing a level's loadout and the settings",
     .given = "level=4 genes=500",
     .ready = "",
     .refused = Twice(kBrowsing),
     .fill = &support::FullDisk::Fill,
     .draftsToo = true},
    {"a push paying an owed reward",
     "level=2 genes=500",
     "",
     {"wait 0.5"},
     [] {
         SnapshotStore::SetAppliedRewardGroupsHydrated(true);
         UserStateAppliers::ApplyPendingRewards({{"REFERRAL", "JOINED", {{"CURRENCY", "AMBER", 1}}}});
     }},
};

class UnaskedOnAFullDiskTest : public support::GameTest, public testing::WithParamInterface<Unasked> {
protected:
    support::FullDisk disk;
};

TEST_P(UnaskedOnAFullDiskTest, SaysNothingOfThePlayerWhoseOwnActionIsToldNotSaved) {
    const Unasked& writer = GetParam();
    const Refused& action = *writer.action;
    if (writer.backend) support::TestBackend::Attach(*this, writer.backend);
    Play(fmt::format("given away=0 {}\nuntil MainMenu\ngone PopupLoading\nwait 1\n{}", writer.given, writer.ready));
    writer.prepare();
    const std::string before = action.saved();

    std::vector<base::WriteKind> refused;
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& no) { refused.push_back(no.kind); });
    (disk.*writer.fill)();
    std::optional<support::FullDrafts> drafts;
    if (writer.draftsToo) drafts.emplace();
    try {
        writer.write();
    } catch (const StoreError&) {  // as the back end's answer tolerates it
    }
    int told = 0;
    for (const char* step : writer.refused) {
        Play(step);
        if (!Shows("PopupMessage")) continue;
        Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
        Play("tap PopupMessage/Confirm\ngone PopupMessage");
        ++told;
    }
    base::OnWriteRefused().Unsubscribe(this);
    EXPECT_FALSE(refused.empty()) << "nothing was refused";
    EXPECT_THAT(refused, testing::Each(base::WriteKind::Aside));
    EXPECT_EQ(told, 1) << "the disk's notice, while nothing was kept";

    Play(fmt::format("{}\n{}\nuntil PopupMessage", action.open, action.tap));
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_TEXT"));
    Play("tap PopupMessage/Confirm\ngone PopupMessage");
    EXPECT_EQ(action.saved(), before);
}

INSTANTIATE_TEST_SUITE_P(, UnaskedOnAFullDiskTest, testing::ValuesIn(kUnasked));

class DiskTroubleInBattleTest : public support::GameTest {
protected:
    support::FullDisk disk;
};

// The disk fills up early in a battle, which saves its history every few seconds: the battle plays on to its end, and
// only its win fails to be saved, whole.
TEST_F(DiskTroubleInBattleTest, ABattlePlaysOnToItsEnd) {
    Play(R"(given level=2 energy=50 away=0
until MainMenu
gone PopupLoading
include steps/menu_to_level_1_replay.steps
until TowerBox/Caterpillar
wait 5
drag TowerBox/Caterpillar cell:1,2)");
    const auto saved = [] {
        const UserPropertyLocal balances = Balances();
        return fmt::format("energy {}, nectar {}, genes {}, level 1 won with {}, daily {}", balances.Energy,
                           balances.Nectar, balances.Genes, SnapshotStore::GetAllLevelCompleted()[1],
                           SnapshotStore::FindMission(1, "DAILY")->Progress);
    };
    const std::string before = saved();

    disk.Fill();  // no fault of the game's: nothing is reported as a failure, nor logged as one
    std::vector<std::string> errors;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) errors.emplace_back(line);
    });
    Play("tap Speed\nuntil Victory/Next 300\nuntil PopupMessage\ntap PopupMessage/Confirm\ngone PopupMessage");
    base::OnLogLine().Unsubscribe(this);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

// An action on a disk that fills up: refused whole, over the player's quota (which the database reports as an I/O
// error), or kept and a write aside refused after it (its event for the back end, another pot's brew settled). The
// player is told what became of the action and sees the balances that the save holds, and the log has a warning, never
// an error.
struct Filled {
    const char* name;
    const char* ready;  // up to the button, with room on the disk
    const char* tap;
    void (*fill)(support::FullDisk&);
    const char* title;
    const char* text;
    bool kept;
    void (*prepare)() = [] {};  // with room on the disk, after the steps up to the button
};

void PrintTo(const Filled& filled, std::ostream* out) {
    *out << filled.name;
}

constexpr const char* kBrew = "tap Pot0/Brew";
constexpr const char* kBrewed = "tap Pot0/Brew\nuntil Pot0/Skip\ntap Pot0/Skip\nuntil Pot0/Collect\nwait 1.5";
constexpr const char* kCollect = "tap Pot0/Collect";
constexpr const char* kShop =
    "tap Alchemy/Back\nuntil BtnShop\nwait 1\ntap BtnShop\nuntil PopupShop\nwait 1\ntap TabGenes\nuntil "
    "PopupShop/PageGenes\nwait 0.5\ntap PageGenes/Item14\nuntil PopupShopConfirm/Buy";
constexpr const char* kBuy = "tap PopupShopConfirm/Buy";
constexpr const char* kAnotherBrewing = "tap Pot1/Brew\nuntil Pot1/Skip\nwait 1";

// What the actions change.
std::string Saved() {
    return fmt::format("pot {}, genes {}, flower {}", AlchemyService::ReadPot(1)->Status, Balances().Genes,
                       Balances().Flower);
}

void Fill(support::FullDisk& disk) {
    disk.Fill();
}
void FillOverQuota(support::FullDisk& disk) {
    disk.FillOverQuota();
}
void FillAfterIt(support::FullDisk& disk) {
    disk.FillAfterTheNextCommit();
}
void FillOverQuotaAfterIt(support::FullDisk& disk) {
    disk.RefuseOverTheQuota();
    disk.FillAfterTheNextCommit();
}
void FillJournalOverQuota(support::FullDisk& disk) {
    disk.FillJournalOverQuota();
}
// The second pot's brew ends in the frame of the tap, before the screen has seen it: the answer to the tap settles it.
void EndTheSecondBrew() {
    SnapshotStore::MutateAlchemyPot(WriteKind::PlayersAction, 2, [](auto& row) {
        row.StartAlchemizingTime = base::WaitNowMs() - AlchemyService::DurationMinutes() * 60'000LL - 1;
    });
}

const Filled kFilled[] = {
    {"a brew refused", "", kBrew, Fill, "NOT_SAVED_TITLE", "DISK_FULL_TEXT", false},
    {"a brew over the quota", "", kBrew, FillOverQuota, "NOT_SAVED_TITLE", "DISK_FULL_TEXT", false},
    {"a brew kept, its event refused", "", kBrew, FillAfterIt, "DISK_FULL_TITLE", "DISK_FULL_KEPT_TEXT", true},
    {"a brew kept, its event over the quota", "", kBrew, FillOverQuotaAfterIt, "DISK_FULL_TITLE", "DISK_FULL_KEPT_TEXT",
     true},
    {"a brew, its journal over the quota", "", kBrew, FillJournalOverQuota, "NOT_SAVED_TITLE", "DISK_FULL_TEXT", false},
    {"a collect refused", kBrewed, kCollect, Fill, "NOT_SAVED_TITLE", "DISK_FULL_TEXT", false},
    {"a collect over the quota", kBrewed, kCollect, FillOverQuota, "NOT_SAVED_TITLE", "DISK_FULL_TEXT", false},
    {"a collect kept, its event refused", kBrewed, kCollect, FillAfterIt, "DISK_FULL_TITLE", "DISK_FULL_KEPT_TEXT",
     true},
    {"a purchase refused", kShop, kBuy, Fill, "NOT_SAVED_TITLE", "DISK_FULL_TEXT", false},
    {"a purchase over the quota", kShop, kBuy, FillOverQuota, "NOT_SAVED_TITLE", "DISK_FULL_TEXT", false},
    {"a purchase kept, its event refused", kShop, kBuy, FillAfterIt, "DISK_FULL_TITLE", "DISK_FULL_KEPT_TEXT", true},
    {"a brew kept, another's end refused", kAnotherBrewing, kBrew, FillAfterIt, "DISK_FULL_TITLE",
     "DISK_FULL_KEPT_TEXT", true, EndTheSecondBrew},
};

class AnActionOnAFullDiskTest : public support::GameTest, public testing::WithParamInterface<Filled> {
protected:
    support::FullDisk disk;
};

TEST_P(AnActionOnAFullDiskTest, IsToldAsWhatBecameOfIt) {
    const Filled& filled = GetParam();
    Play(
        "given away=0 level=19 amber=5 flower=1000\nuntil MainMenu\ngone PopupLoading\nwait 1\ntap BtnAlchemist\nuntil "
        "Pot0/Brew\nwait 1");
    Play(filled.ready);
    filled.prepare();
    const std::string before = Saved();
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        const bool ofTheDisk = base::Contains(line, "disk") || base::Contains(line, ".db");
        if (ofTheDisk && level == base::LogLevel::Error) errors.emplace_back(line);
        if (ofTheDisk && level == base::LogLevel::Warning) warnings.emplace_back(line);
    });
    // Each write that the disk refused: the action's own, or one that follows the kept action (a lesson's mark comes
    // the frame after its event, and after the notice too).
    std::vector<bool> aside;
    base::OnWriteRefused().Subscribe(
        this, [&](const base::WriteRefusal& refusal) { aside.push_back(refusal.kind == base::WriteKind::Aside); });
    filled.fill(disk);
    Play(fmt::format("{}\nuntil PopupMessage\nwait 1", filled.tap));
    base::OnLogLine().Unsubscribe(this);
    base::OnWriteRefused().Unsubscribe(this);
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(std::ranges::all_of(aside, std::identity()), filled.kept) << aside.size() << " refused";
    Expect("PopupMessage/Title", Tr(filled.title));
    Expect("PopupMessage/Message", Tr(filled.text));
    EXPECT_EQ(Saved() != before, filled.kept) << Saved();
    const BrekUserData& memory = *BrekDataManager::Instance()->GetUserData();
    EXPECT_EQ(fmt::format("amber {}, genes {}, flower {}", memory.Amber(), memory.Genes(), memory.Flower()),
              fmt::format("amber {}, genes {}, flower {}", Balances().Amber, Balances().Genes, Balances().Flower))
        << "what the player sees is not what the save holds";
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_TRUE(std::ranges::any_of(warnings, [](const std::string& line) {
        return base::Contains(line, "full") || base::Contains(line, "quota");  // the system's words for either
    })) << base::Join(warnings, "\n");
    disk.Free();
}

INSTANTIATE_TEST_SUITE_P(, AnActionOnAFullDiskTest, testing::ValuesIn(kFilled));

// Each action, the disk filling up at each of its writes in turn: the words told are what the save has after a
// relaunch. "Not saved", and nothing of the action is there; anything else, and all of it is.
class EachWriteOnAFullDiskTest : public support::GameTest,
                                 public testing::WithParamInterface<std::tuple<const Filled*, int>> {
protected:
    support::FullDisk disk;
};

// The rows of a brew, a collect and a purchase refused, named so that a row put before them moves nothing.
const Filled* RowNamed(std::string_view name) {
    return &*std::ranges::find(kFilled, name, &Filled::name);
}
const Filled* const kEachWrite[] = {RowNamed("a brew refused"), RowNamed("a collect refused"),
                                    RowNamed("a purchase refused")};

TEST_P(EachWriteOnAFullDiskTest, IsToldAsWhatTheRelaunchedSaveHas) {
    const auto [filled, write] = GetParam();
    Play(
        "given away=0 level=19 amber=5 flower=1000\nuntil MainMenu\ngone PopupLoading\nwait 1\ntap BtnAlchemist\nuntil "
        "Pot0/Brew\nwait 1");
    Play(filled->ready);
    const std::string before = Saved();
    disk.FillAtTheWrite(write);
    Play(fmt::format("{}\nwait 2", filled->tap));
    if (!disk.IsFull()) GTEST_SKIP() << "the action wrote fewer times";
    ASSERT_TRUE(Shows("PopupMessage")) << "refused, and not told";
    const std::string told = TextOf("PopupMessage/Title");
    const bool toldNotSaved = told == Tr("NOT_SAVED_TITLE");
    disk.Free();
    Play("restart\nuntil MainMenu 60\ngone PopupLoading\nwait 1");
    EXPECT_EQ(Saved() == before, toldNotSaved) << told << ": " << Saved();
}

INSTANTIATE_TEST_SUITE_P(, EachWriteOnAFullDiskTest,
                         testing::Combine(testing::ValuesIn(kEachWrite), testing::Range(1, 41)),
                         [](const testing::TestParamInfo<std::tuple<const Filled*, int>>& info) {
                             const Filled* filled = std::get<0>(info.param);
                             const char* scene = filled == kEachWrite[0]   ? "Brew"
                                                 : filled == kEachWrite[1] ? "Collect"
                                                                           : "Purchase";
                             return fmt::format("{}AtWrite{}", scene, std::get<1>(info.param));
                         });

// Told that the brew was saved and the disk is full, the player stops it at once: the stop is refused, and told so.
TEST_F(AnActionOnAFullDiskTest, RefusedSoonAfterOneKeptIsToldAsNotSaved) {
    Play(
        "given away=0 level=19 amber=5 flower=1000\nuntil MainMenu\ngone PopupLoading\nwait 1\ntap BtnAlchemist\nuntil "
        "Pot0/Brew\nwait 1");
    disk.FillAfterTheNextCommit();
    Play("tap Pot0/Brew\nuntil PopupMessage\nwait 1");
    Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
    const std::string brewing = Saved();
    Play(
        "tap PopupMessage/Confirm\ngone PopupMessage\ntap Pot0/Stop\nuntil AskStop/Yes\ntap AskStop/Yes\nuntil "
        "PopupMessage");
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_TEXT"));
    EXPECT_EQ(Saved(), brewing);
    disk.Free();
}

// Writes that the player never asked for, or that follow an action already kept, on a full disk: told once as the
// disk's, with nothing done lost, never as "not saved"; told again only once a write has gone through since, and the
// quiet time has passed.
struct Aside {
    const char* name;
    void (*write)();
};

void PrintTo(const Aside& aside, std::ostream* out) {
    *out << aside.name;
}

const Aside kAsides[] = {
    {"the battle's history after a kept win",
     [] {
         EndgameHistoryStore::Upsert(base::NewGuid(), "{}");
         Economy().QueueBattleHistory();
     }},
    {"a Meta event after a kept spin",
     [] { AppMetaStore::EnqueueMetaEvent({.EventName = "spin", .CreatedAtMs = base::UnixNowMs()}); }},
    {"a lesson's mark", [] { TutorialTrack::Add(base::NewGuid(), "test"); }},
    {"an event for the back end", [] { OfflineEventQueue::Enqueue(OfflineEventTypes::PushAllowList.front(), "{}"); }},
    {"the board's scores", [] { LeaderboardScorePendingStore::Insert({.uuid = base::NewGuid(), .levelId = 2}); }},
    {"the board's reward taken back as the back end refuses the save that holds it",
     [] {
         LeaderboardRewards::TakeBack(
             {{.reward = {.leaderboardId = 4, .flower = 100}, .added = {{BrekConstant::CurrencyType::FLOWER, 100}}}});
     }},
};

class AWriteAsideOnAFullDiskTest : public support::GameTest, public testing::WithParamInterface<Aside> {
protected:
    support::FullDisk disk;
};

TEST_P(AWriteAsideOnAFullDiskTest, IsToldOnceUntilAWriteGoesThrough) {
    Play("given away=0 level=2\nuntil MainMenu\ngone PopupLoading\nwait 1");
    std::vector<base::WriteKind> refused;
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& no) { refused.push_back(no.kind); });
    const auto tell = [&] {
        try {
            GetParam().write();
        } catch (const StoreError&) {  // as its callers tolerate it
        }
        Play("wait 0.5");
    };
    disk.Fill();
    tell();
    Play("until PopupMessage");
    Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_KEPT_TEXT"));
    Play("tap PopupMessage/Confirm\ngone PopupMessage");
    tell();
    Play("gone PopupMessage 0");

    disk.Free();
    tell();  // goes through
    disk.Fill();
    tell();
    Play("gone PopupMessage 0");
    Play(fmt::format("wait {}", DiskTroubleNotice::kQuietSeconds));
    tell();
    Play("until PopupMessage\ntap PopupMessage/Confirm\ngone PopupMessage");
    base::OnWriteRefused().Unsubscribe(this);
    disk.Free();
    EXPECT_FALSE(refused.empty());
    EXPECT_THAT(refused, testing::Each(base::WriteKind::Aside));
}

INSTANTIATE_TEST_SUITE_P(, AWriteAsideOnAFullDiskTest, testing::ValuesIn(kAsides));

using TheDisksNoticeTest = support::GameTest;

// The player's "Not saved" stays on the screen until they have seen it out: a write aside refused after a write went
// through meanwhile waits for it, and is told then.
TEST_F(TheDisksNoticeTest, NeverCoversThePlayersNotSavedWithAnAside) {
    Play("given away=0 level=2\nuntil MainMenu\ngone PopupLoading\nwait 1");
    base::OnWriteRefused().Raise({base::DiskTrouble::Full, base::WriteKind::PlayersAction});
    Play("until PopupMessage\nwait 0.5");
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    base::OnWriteKept().Raise();
    base::OnWriteRefused().Raise({base::DiskTrouble::Full, base::WriteKind::Aside});
    Play("wait 1");
    Expect("PopupMessage/Title", Tr("NOT_SAVED_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_TEXT"));
    Play("tap PopupMessage/Confirm\nwait 0.5\nuntil PopupMessage");
    Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_KEPT_TEXT"));
    Play("tap PopupMessage/Confirm\ngone PopupMessage");
}

using AFullDisksRefusalTest = support::GameTest;

// Whoever answers a spend that a full disk refused reports it as it likes, once the store has given the spend up: what
// it reports is the disk's, a warning, and no failure. A real failure that it meets meanwhile stays one.
TEST_F(AFullDisksRefusalTest, IsNoFaultToWhoeverAnswersIt) {
    support::FullDisk disk;
    Play("given away=0 level=2 energy=50\nuntil MainMenu\ngone PopupLoading\nwait 1");
    std::vector<std::pair<base::LogLevel, std::string>> lines;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        if (base::Contains(line, "Answering")) lines.emplace_back(level, line);
    });
    disk.Fill();
    Allow("a picture that is missing");
    bool refused = false;
    Economy().PayBattleEnergy(5, {.done = [](const UserProperty&) { ADD_FAILURE() << "paid on a full disk"; },
                                  .refused =
                                      [&](const EconomyRefusal& refusal) {
                                          refused = true;
                                          base::LogError("[Answering] the energy was refused: {}", refusal.why);
                                          base::ReportFailure("Answering", "the energy was refused");
                                          base::Guarded("Answering",
                                                        [] { throw std::runtime_error("a picture that is missing"); });
                                      }});
    base::OnLogLine().Unsubscribe(this);
    disk.Free();
    ASSERT_TRUE(refused);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, base::LogLevel::Warning) << lines[0].second;
    EXPECT_EQ(lines[1].first, base::LogLevel::Warning) << lines[1].second;
    EXPECT_EQ(lines[2].first, base::LogLevel::Error) << lines[2].second;  // a failure, allowed above
}

// What the disk refuses on the day: the save only, or the preferences too, until the player has made room before the
// game closes.
struct FullOnTheDay {
    const char* name;
    bool preferencesToo;
    bool overTheQuota = false;  // refused for the player's quota, which the database tells as an I/O error
};

void PrintTo(const FullOnTheDay& day, std::ostream* out) {
    *out << day.name;
}

class DayOnAFullDiskTest : public support::GameTest, public testing::WithParamInterface<FullOnTheDay> {
protected:
    support::FullDisk disk;
};

int LadderDay() {
    const auto ladder = SnapshotStore::ReadSingleton<UserDailyRewardLocal>();
    return ladder ? ladder->CurrentLadderIndex + 1 : 0;
}

// The day's reward is decided as the game signs in: a full disk refuses it, and the player is told on the menu, with
// nothing logged as the game's fault. The next day pays the refused day's step of the ladder, as the player did come,
// and not day 1's 200 nectar.
TEST_P(DayOnAFullDiskTest, IsToldAndTheNextDayPaysItsStep) {
    Play("given level=2 away=1\nuntil MainMenu\ninclude steps/take_daily_reward.steps\nwait 1");
    const int taken = LadderDay();
    ASSERT_GE(taken, 2) << "the day after day 1 is none of day 1's";
    ASSERT_LT(taken, 7);

    if (GetParam().overTheQuota) disk.RefuseOverTheQuota();
    disk.FillSaves();
    std::optional<support::FullDrafts> preferences;
    if (GetParam().preferencesToo) preferences.emplace(GetParam().overTheQuota ? EDQUOT : ENOSPC);
    Play("clock +86400\nrestart");  // the new run's listeners start with it, before it signs in
    std::vector<std::string> errors;
    base::OnLogLine().Subscribe(this, [&](base::LogLevel level, std::string_view line) {
        if (level == base::LogLevel::Error) errors.emplace_back(line);
    });
    Play("until MainMenu 60\nuntil PopupMessage 10");
    // The day's turn, not a tap: the player is told that nothing they did is lost, as the next day pays the step.
    Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_KEPT_TEXT"));
    Play("tap PopupMessage/Confirm\ngone PopupMessage\nwait 2\ngone DailyRewards 0");
    base::OnLogLine().Unsubscribe(this);
    EXPECT_EQ(LadderDay(), taken);
    EXPECT_EQ(errors, std::vector<std::string>{});
    if (preferences) EXPECT_TRUE(preferences->Met());

    preferences.reset();
    disk.Free();
    const char* const paid[] = {"x200", "x10", "x400", "x50", "x600", "x3", "x30"};  // the ladder, from day 1
    Play(fmt::format("clock +86400\nrestart\nuntil DailyRewards/Preview 60\nexpect DailyRewards/Preview \"{}\"",
                     paid[taken]));
    EXPECT_EQ(LadderDay(), taken + 1);
}

INSTANTIATE_TEST_SUITE_P(, DayOnAFullDiskTest,
                         testing::Values(FullOnTheDay{"the save", false},
                                         FullOnTheDay{"the preferences too, until the game closes", true},
                                         FullOnTheDay{"the save over the quota", false, true},
                                         FullOnTheDay{"the save and the preferences over the quota", true, true}));

// The system's reason for a full disk: no space left, or the player's quota used up.
class PreferencesOnAFullDiskTest : public support::GameTest, public testing::WithParamInterface<int> {};

// The preferences are written beside their file and then put in its place: that write meets a full disk, and the
// change waits in memory for the next save.
TEST_P(PreferencesOnAFullDiskTest, AreToldAndLeaveTheFileAsItWas) {
    Play("given level=2 away=0\nuntil MainMenu\ngone PopupLoading\nwait 1\ntap BtnSettings\nuntil Settings\nwait 1");
    const std::filesystem::path file = platform::Device().dataFolder / "preferences.json";
    ASSERT_TRUE(engine::Preferences::SaveAndWait());
    const auto before = base::ReadFile(file);
    const float vibration = BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE);

    // Told, and no fault of the game's. The switch holds, in memory, for the next save: nothing of it is lost.
    std::optional<support::FullDrafts> disk(std::in_place, GetParam());
    Play("tap Vibration/Switch\nuntil PopupMessage");
    Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
    Expect("PopupMessage/Message", Tr("DISK_FULL_KEPT_TEXT"));
    EXPECT_EQ(base::ReadFile(file), before);
    disk.reset();

    Play("tap PopupMessage/Confirm\ngone PopupMessage");
    EXPECT_TRUE(engine::Preferences::SaveAndWait());  // as the next pause does
    engine::Preferences::Open(file);
    EXPECT_NE(BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_VIBRATE), vibration);
}

INSTANTIATE_TEST_SUITE_P(, PreferencesOnAFullDiskTest, testing::Values(ENOSPC, EDQUOT),
                         [](const testing::TestParamInfo<int>& why) {
                             return std::string(why.param == EDQUOT ? "OverTheQuota" : "NoSpaceLeft");
                         });

}  // namespace
}  // namespace game
