// Every way out of a battle and of a mini-game's run, on a disk that fills up during it, or that refuses one of the
// writes that the way out makes: the player goes where the button leads, and the battle's history reaches the back end
// once, at the latest from the next launch.
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/json.h"
#include "base/written.h"
#include "battle/core/end_game_manager.h"
#include "minigames/cyclopuff/agents.h"
#include "minigames/cyclopuff/game.h"
#include "minigames/into_a_run.h"
#include "minigames/stingfall/sf_gameplay.h"
#include "store/user/endgame_history_store.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/test_backend.h"

namespace game {
namespace {

constexpr char kEvents[] = "/brek/user-state/save-events";
constexpr char kRelaunch[] = "restart\nuntil MainMenu 60\ngone PopupLoading\nwait 2";
// A replay of level 1 from the main menu, on a garden that has won it: its history is saved as it begins.
constexpr char kIntoABattle[] = R"(given level=2 energy=50 away=0
until MainMenu
gone PopupLoading
include steps/menu_to_level_1_replay.steps
until TowerBox/Caterpillar
wait 6)";
constexpr char kPaused[] = "tap Pause\nuntil PopupPauseGame";
// Stingfall, open from level 16, Hoopgrub, from level 31, and Cyclopuff, from level 52: a free run, in play.
constexpr char kNoLessons[] = "\nwait 0.1\nremote config_enable_tutorial=false";
const std::string kIntoAStingfallRun =
    FromTheMenuPastTheStartBonus(std::string("level=16 away=0") + kNoLessons, "MINI_STINGFALL") +
    "until PanelTutorial/Panel/Close 5\ntap PanelTutorial/Panel/Close\n"
    "until Hud/Pause 10\ngone Countdown";
const std::string kIntoAHoopgrubRun =
    FromTheMenuPastTheStartBonus(std::string("level=31 away=0") + kNoLessons, "MINI_HOOPGRUB") +
    "until PanelTutorial/Panel/CloseHolder/Close 5\n"
    "tap PanelTutorial/Panel/CloseHolder/Close\nuntil PanelStart/Go 5\n"
    "gone PanelStart 10";
const std::string kIntoACyclopuffRun =
    FromTheMenuPastTheStartBonus(std::string("level=52 away=0") + kNoLessons, "MINI_CYCLOPUFF") +
    "until Tutorial/Panel/Close\ntap Tutorial/Panel/Close\nuntil Countdown\ngone Countdown 10";

enum class Ends { NotYet, Won, Lost, RunOver };

struct WayOut {
    const char* name;
    const char* into;  // with room on the disk
    Ends ends;
    const char* reach;  // up to the button
    const char* tap;
    const char* there;            // where it leads
    void (*runOver)() = nullptr;  // how the run ends, where it does
};

void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

constexpr char kStingfallCard[] = "MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play";
constexpr char kHoopgrubCard[] = "MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play";
constexpr char kCyclopuffCard[] = "MiniGame/Cards/MINI_CYCLOPUFF/TimePlayed/Play";

constexpr char kLoadout[] = "OwnedTowers/TOWER_CATERPILLAR";  // of the battle begun again

const WayOut kWaysOutOfABattle[] = {
    {"PauseExitToMap", kIntoABattle, Ends::NotYet, kPaused, "tap ExitToMap", "LevelNormal_1"},
    {"PauseRestart", kIntoABattle, Ends::NotYet, kPaused, "tap Restart", kLoadout},
    {"DefeatHome", kIntoABattle, Ends::Lost, "until Defeat/Home 10\nwait 1", "tap Defeat/Home", "BtnPlay"},
    {"DefeatWorldMap", kIntoABattle, Ends::Lost, "until Defeat/WorldMap 10\nwait 1", "tap Defeat/WorldMap",
     "LevelNormal_1"},
    {"DefeatReplay", kIntoABattle, Ends::Lost, "until Defeat/Replay 10\nwait 1", "tap Defeat/Replay", kLoadout},
    {"DefeatUpgradeTower", kIntoABattle, Ends::Lost, "until UpgradeTower 10\nwait 1", "tap UpgradeTower",
     "Gallery/Towers"},
    {"DefeatUpgradePowerUp", kIntoABattle, Ends::Lost, "until UpgradePowerUp 10\nwait 1", "tap UpgradePowerUp",
     "Gallery/PowerUps"},
    {"DefeatBoostTower", kIntoABattle, Ends::Lost, "until BoostTower 10\nwait 1", "tap BoostTower", kLoadout},
    {"VictoryNext", kIntoABattle, Ends::Won, "until Victory/Next 10\nwait 1", "tap Victory/Next", "LevelNormal_1"},
    {"VictoryHome", kIntoABattle, Ends::Won, "until Victory/Home 10\nwait 1", "tap Victory/Home", "BtnPlay"},
    {"VictoryReplay", kIntoABattle, Ends::Won, "until Victory/Replay 10\nwait 1", "tap Victory/Replay", kLoadout},
};

const WayOut kWaysOutOfARun[] = {
    {"StingfallQuit", kIntoAStingfallRun.c_str(), Ends::NotYet,
     "tap Hud/Pause\nuntil Pause/Panel/Leave\ntap Pause/Panel/Leave\nuntil Confirm/Panel/Yes", "tap Confirm/Panel/Yes",
     kStingfallCard},
    {"StingfallResultHome", kIntoAStingfallRun.c_str(), Ends::RunOver, "until Result/Panel/Home 120\nwait 1",
     "tap Result/Panel/Home", kStingfallCard, [] { stingfall::GameplayController::Instance()->OnPlayerDie(); }},
    {"HoopgrubQuit", kIntoAHoopgrubRun.c_str(), Ends::NotYet,
     "tap PanelScore/Pause\nuntil PausePopup/Panel/Home 2\ntap PausePopup/Panel/Home\n"
     "until PanelConfirmQuit/Panel/Yes 2",
     "tap PanelConfirmQuit/Panel/Yes", kHoopgrubCard},
    // The ring is left alone: the first lap is missed, and the run ends.
    {"HoopgrubResultHome", kIntoAHoopgrubRun.c_str(), Ends::NotYet,
     "until PanelSkip/Skip 20\ntap PanelSkip/Skip\nuntil ResultPopup/Panel/Result 5\nwait 3", "tap PanelCurrency/Home",
     kHoopgrubCard},
    {"CyclopuffQuit", kIntoACyclopuffRun.c_str(), Ends::NotYet,
     "tap Hud/Pause\nuntil Pause/Panel/Home\ntap Pause/Panel/Home\nuntil Pause/Confirm/Panel/Yes",
     "tap Pause/Confirm/Panel/Yes", kCyclopuffCard},
    {"CyclopuffResultHome", kIntoACyclopuffRun.c_str(), Ends::RunOver, "until Result/Panel/Home 10\nwait 1",
     "tap Result/Panel/Home", kCyclopuffCard, [] { cyclopuff::Game()->PlayerOutOfHealth(); }},
};

// The disk fills up during the battle or the run (0), or takes everything but the given write of the way out's.
struct Disk {
    int refusedWrite;
};

void PrintTo(const Disk& disk, std::ostream* out) {
    *out << (disk.refusedWrite == 0 ? std::string("full") : "write" + std::to_string(disk.refusedWrite));
}

class WaysOut : public support::GameTest {
protected:
    // The back end's own record: each battle history that it was sent, by the run's id.
    std::vector<std::string> HistoriesReceived() const {
        std::vector<std::string> runs;
        for (const auto& request : backend.Received(kEvents)) {
            const base::Json body = request.Json();
            for (const auto& event : body.at("events").as_array()) {
                if (event.at("eventType") == "ENDGAME_HISTORY") runs.emplace_back(base::JsonText(event.at("eventId")));
            }
        }
        return runs;
    }

    void TapAwayTheNotices() {
        while (Shows("PopupMessage")) Play("tap PopupMessage/Confirm\ngone PopupMessage");
    }

    void EndTheBattle(Ends ends) {
        if (ends == Ends::Won) BrekEndGameManager::Instance()->ShowWinStatus();
        if (ends == Ends::Lost) BrekEndGameManager::Instance()->ShowDefeatStatus();
        if (ends != Ends::Won && ends != Ends::Lost) return;
        const std::string screen = ends == Ends::Won ? "Victory" : "Defeat";
        Play(fmt::format("until {0}/TapToContinue 30\nwait 1", screen));
        TapAwayTheNotices();  // a win that the disk refused is told as not saved
        Play(fmt::format("tap {0}/TapToContinue/Prompt", screen));
    }

    support::FullDisk disk;  // before the game opens its files
    support::TestBackend& backend = support::TestBackend::Attach(*this, "guest");
};

class WaysOutTest : public WaysOut, public testing::WithParamInterface<std::tuple<WayOut, Disk>> {};

TEST_P(WaysOutTest, LeadsWhereTheButtonLeadsAndTheHistoryIsSentOnce) {
    const auto& [way, refused] = GetParam();
    Play(way.into);
    const bool battle = way.into == kIntoABattle;  // whose history is sent
    if (battle) ASSERT_EQ(EndgameHistoryStore::Count(), 1);

    if (refused.refusedWrite == 0) {
        disk.FillSaves();
        if (battle) Play("wait 6");  // its history is saved again, and refused
        TapAwayTheNotices();
    }
    if (way.ends == Ends::RunOver) way.runOver();
    EndTheBattle(way.ends);
    Play(way.reach);
    TapAwayTheNotices();
    if (refused.refusedWrite > 0) disk.RefuseTheWrite(refused.refusedWrite);
    std::vector<base::WriteKind> kinds;  // of what the way out wrote, and the disk refused
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& no) { kinds.push_back(no.kind); });
    Play(fmt::format("{}\nuntil {} 30", way.tap, way.there));
    base::OnWriteRefused().Unsubscribe(this);
    if (refused.refusedWrite > 0 && !disk.HasRefused()) GTEST_SKIP() << "the way out wrote fewer times";
    EXPECT_THAT(kinds, testing::Each(base::WriteKind::Aside));

    // What the way out could not queue waits for the next start.
    if (battle && refused.refusedWrite == 0) EXPECT_EQ(EndgameHistoryStore::Count(), 1);

    disk.Free();
    Play(kRelaunch);
    if (!battle) return;
    Play("wait 130");  // the next pushes
    EXPECT_EQ(EndgameHistoryStore::Count(), 0);
    EXPECT_THAT(HistoriesReceived(), testing::SizeIs(1));
}

std::string NameOf(const testing::TestParamInfo<std::tuple<WayOut, Disk>>& info) {
    std::ostringstream name;
    PrintTo(std::get<0>(info.param), &name);
    name << "_";
    PrintTo(std::get<1>(info.param), &name);
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(Battle, WaysOutTest,
                         testing::Combine(testing::ValuesIn(kWaysOutOfABattle),
                                          testing::Values(Disk{0}, Disk{1}, Disk{2}, Disk{3}, Disk{4})),
                         NameOf);
// A run's ways out write nothing of their own.
INSTANTIATE_TEST_SUITE_P(MiniGame, WaysOutTest,
                         testing::Combine(testing::ValuesIn(kWaysOutOfARun), testing::Values(Disk{0})), NameOf);

// The battle's history is queued as the player leaves, and the battle writes no more of it while the next scene loads:
// a history written again then (here as the game is put aside, as the battle's own flush every few seconds may) would
// be queued again at the next start, and sent twice. A battle begun again replaces its scene at once, and has no such
// time.
class ABattleLeftTest : public WaysOut, public testing::WithParamInterface<WayOut> {};

std::vector<WayOut> IntoAnotherScene() {
    std::vector<WayOut> ways;
    std::ranges::copy_if(kWaysOutOfABattle, std::back_inserter(ways),
                         [](const WayOut& way) { return std::string_view(way.there) != kLoadout; });
    return ways;
}

TEST_P(ABattleLeftTest, WritesNoMoreOfItsHistoryWhileTheNextSceneLoads) {
    const WayOut& way = GetParam();
    Play(way.into);
    EndTheBattle(way.ends);
    Play(way.reach);
    Play(fmt::format("{}\nminimise\nrestore\nuntil {} 30", way.tap, way.there));
    EXPECT_EQ(EndgameHistoryStore::Count(), 0);

    Play("wait 70");  // sent
    Play(kRelaunch);
    Play("wait 130");
    EXPECT_THAT(HistoriesReceived(), testing::SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(, ABattleLeftTest, testing::ValuesIn(IntoAnotherScene()),
                         [](const testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
