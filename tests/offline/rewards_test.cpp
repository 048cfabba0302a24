#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "base/wait_clock.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "offline/action_trackers.h"
#include "offline/authority.h"
#include "offline/currency/currency_service.h"
#include "offline/currency/game_gates.h"
#include "offline/logic/elite_bounty.h"
#include "offline/logic/reward_portal_play_session.h"
#include "offline/minigames/mini_game_service.h"
#include "offline/missions/mission_service.h"
#include "offline/rewards/come_back_reward_service.h"
#include "offline/rewards/daily_checkin_service.h"
#include "offline/rewards/daily_reward_service.h"
#include "offline/rewards/elite_bounty_service.h"
#include "offline/rewards/level_slot_reward_service.h"
#include "offline/rewards/lucky_spin_service.h"
#include "offline/rewards/pending_reward_applier.h"
#include "offline/rewards/rate_reward_service.h"
#include "offline/save/save_loading.h"
#include "offline/save/save_reader.h"
#include "offline_test.h"
#include "store/user/offline_event_queue.h"
#include "support/clock_moves.h"
#include "support/counted_action.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using enum PendingCheckinTrigger;
using RewardsTest = OfflineTest;

std::vector<int> DailyMissionIds() {
    std::vector<int> ids;
    for (const MissionListEntry& entry : MissionService::GetActive(MissionEnumType::DAILY))
        ids.push_back(entry.MissionId);
    return ids;
}

// As the main menu claims the day for its popups: true when it was paid now.
bool ClaimDay() {
    bool claimed = false;
    Economy().ClaimDay(base::WriteKind::Aside, {.done = [&](const DayRewardClaim& claim) {
                           EconomyApplier::Apply(claim);
                           claimed = true;
                       }});
    return claimed;
}

// As a popup that has shown the reward brings it into the top bar.
void RevealInTopBar(HeldRewards::Kind kind) {
    Economy().RevealReward(kind, {.done = EconomyApplier::ApplyRevealed});
}

TEST_F(RewardsTest, DayOnePaysTwoHundredNectarOnce) {
    Given({});
    EXPECT_EQ(DailyCheckinService::Run(Login).Outcome, DailyCheckinRunOutcome::OwedHold);
    EXPECT_TRUE(DailyCheckinService::Run(MainMenuArrival).PermitsPresentationNow());
    EXPECT_TRUE(ClaimDay());
    EXPECT_EQ(User().Nectar(), 1000) << "the top bar waits for the popup";
    RevealInTopBar(HeldRewards::Kind::Daily);
    EXPECT_BALANCES(50, 1200, 50, 0, 20);

    EXPECT_FALSE(DailyCheckinService::Run(MainMenuArrival).IsOwed());
    EXPECT_FALSE(ClaimDay());
    RevealInTopBar(HeldRewards::Kind::Daily);
    EXPECT_BALANCES(50, 1200, 50, 0, 20);
}

TEST_F(RewardsTest, AWriteThatFailsLeavesTheHeldDayRewardOutOfTheTopBar) {
    Given({});
    DailyCheckinService::Run(Login);
    ASSERT_TRUE(DailyCheckinService::Run(MainMenuArrival).PermitsPresentationNow());
    ASSERT_TRUE(ClaimDay());
    EXPECT_THROW(OfflineAuthority::AllOrNothing(WriteKind::PlayersAction,
                                                [] {
                                                    SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                                                                  [](auto& row) { row.Flower -= 10; });
                                                    throw std::runtime_error("disk full");
                                                }),
                 std::runtime_error);
    EXPECT_EQ(Stored(), (Balances{50, 1200, 50, 0, 20})) << "the price was taken back, the day's reward kept";
    EXPECT_EQ(InMemory(), (Balances{50, 1000, 50, 0, 20})) << "the reward still waits for its popup";
}

TEST_F(RewardsTest, ThreeDaysAwayEarnTheComeBackRewardBesideDayOnes) {
    Given({.away = 3});
    EXPECT_TRUE(DailyCheckinService::Run(MainMenuArrival).Owed.OwesWelcomeBack);
    ASSERT_TRUE(ClaimDay());
    RevealInTopBar(HeldRewards::Kind::WelcomeBack);
    EXPECT_EQ(InMemory(), (Balances{50, 1400, 70, 1, 25}));
    SaveLoading::HydrateFromStore();  // a reload of the save brings in the day's 200 before its popup closes
    RevealInTopBar(HeldRewards::Kind::Daily);
    EXPECT_BALANCES(50, 1600, 70, 1, 25);
}

TEST_F(RewardsTest, TheLadderClimbsSevenDaysAndPaysWhatWasNeverShown) {
    Given({});
    bool first = true;
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        const DailyCheckinService::RunResult run = DailyCheckinService::Run(Login);
        EXPECT_EQ(run.Owed.RewardDay, day);
        EXPECT_EQ(run.Settled.has_value(), !std::exchange(first, false)) << "yesterday's reward is paid silently";
        if (run.Settled) EconomyApplier::Apply(*run.Settled);  // as the sign-in hands it to the player's state
        Pass(24h);
    }
    EXPECT_BALANCES(80, 2200, 100, 3, 30);
}

// The day from which the ladder counts its gap: a day whose check-in the disk refused stands in for the last check-in
// only between it and today.
TEST(LadderCountsFrom, TakesARefusedDayOnlyBetweenTheLastCheckInAndToday) {
    const struct {
        const char* last;
        const char* refused;
        const char* today;
        const char* from;
    } days[] = {
        {"2026-06-10", "", "2026-06-12", "2026-06-10"},            // none refused: a missed day
        {"2026-06-10", "2026-06-11", "2026-06-12", "2026-06-11"},  // refused yesterday
        {"", "2026-06-11", "2026-06-12", "2026-06-11"},            // the first check-in refused
        {"2026-06-11", "2026-06-11", "2026-06-12", "2026-06-11"},  // refused, then taken the same day
        {"2026-06-11", "2026-06-10", "2026-06-12", "2026-06-11"},  // an older refusal
        {"2026-06-10", "2026-06-12", "2026-06-12", "2026-06-10"},  // refused earlier today
        {"2026-06-10", "2026-06-13", "2026-06-12", "2026-06-10"},  // seen with the clock ahead
    };
    for (const auto& [last, refused, today, from] : days)
        EXPECT_EQ(DailyCheckinService::LadderCountsFrom(last, refused, today), from) << last << " " << refused;
}

// A day's reward paid without a popup at the sign-in brings only itself into the top bar: an earlier one that waits for
// its popup stays held until that popup shows it.
TEST_F(RewardsTest, ADayPaidSilentlyLeavesTheRewardThatWaitsForItsPopupHeld) {
    Given({});
    DailyCheckinService::Run(Login);
    ASSERT_TRUE(ClaimDay());  // day one's 200 nectar, which waits for its popup
    Pass(24h);
    DailyCheckinService::Run(Login);
    Pass(24h);
    const DailyCheckinService::RunResult run = DailyCheckinService::Run(Login);
    ASSERT_TRUE(run.Settled);
    EconomyApplier::Apply(*run.Settled);
    const int nectar = User().Nectar();
    RevealInTopBar(HeldRewards::Kind::Daily);
    EXPECT_EQ(User().Nectar(), nectar + 200);
    EXPECT_EQ(InMemory(), Stored()) << "everything paid has been shown";
}

TEST_F(RewardsTest, DailyMissionsFollowWhatIsUnlockedAndLapseAtMidnight) {
    Given({.away = 0});
    EXPECT_EQ(DailyMissionIds(), (std::vector{1, 5, 6, 7, 8}));
    for (const char* action :
         {"LEVEL_COMPLETION", "UPGRADE_TOWER", "END_LEVEL_WITH_USE_BOOSTED_TOWER", "START_ALCHEMY"}) {
        support::CountAction(action);
    }
    EXPECT_EQ(Mission(8) + ", " + Mission(231), "3 ACTION, none");
    support::CountAction("ENERGY_USAGE", 99);
    EXPECT_EQ(Mission(7) + ", " + Mission(8), "10 COMPLETED, 4 COMPLETED");

    SnapshotStore::MutateLevelProgression(WriteKind::PlayersAction, [](auto& row) { row.CurrentLevel = 19; });
    SaveLoading::HydrateFromStore();
    Pass(12h);
    DailyCheckinService::Run(Login);
    EXPECT_EQ(DailyMissionIds(), (std::vector{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(MissionService::CheckClaimable().dailyClaimable);
}

TEST_F(RewardsTest, NoUpgradeIsAskedOfAPlayerWhoHasMadeThemAll) {
    Given({.level = 101, .towerLevel = 18, .away = 0});
    EXPECT_EQ(DailyMissionIds(), (std::vector{1, 2, 3, 4, 6, 7, 8}));
}

TEST_F(RewardsTest, AClaimPaysEachCompletedMissionOnce) {
    using enum MissionClaimReason;
    Given({.away = 0});
    support::CountAction("LEVEL_COMPLETION");
    support::CountAction("ENERGY_USAGE", 10);
    const auto claim = [](std::vector<int> ids) {
        return MissionService::ClaimReward(ids, MissionEnumType::DAILY).Reason;
    };
    EXPECT_EQ(claim({1, 5}), MISSION_NOT_COMPLETED);
    EXPECT_EQ(claim({1, 101}), MISSION_TYPE_MISMATCH);
    EXPECT_EQ(claim({1, 109}), MISSION_NOT_FOUND);
    EXPECT_EQ(claim({7, 1, 7}), OK);
    support::CountAction("LEVEL_COMPLETION");
    EXPECT_EQ(claim({1}), MISSION_NOT_COMPLETED);
    EXPECT_STORED(50, 1100, 50, 0, 25);
}

// No count can be asked for without the token of an open transaction of the save, nor a token made but by one.
template <class Code>
concept CountsWithoutATransaction = requires(Code code) { MissionService::IncrementCounter(code, 1); };
static_assert(!CountsWithoutATransaction<std::string_view>);
static_assert(!std::is_default_constructible_v<SaveTransaction>);
static_assert(!std::is_constructible_v<SaveTransaction, std::uint64_t>);
// A mini-game's free-play row is written from the record of days given alone: nothing else has its key.
static_assert(!std::is_default_constructible_v<FreePlaysRowKey>);

// A token kept past its transaction is refused by every way of counting, alone or inside a later transaction, and
// counts nothing; inside its own transaction it counts.
TEST_F(RewardsTest, ACountOutsideTheTransactionOfItsActionIsRefused) {
    Given({.away = 0});
    std::optional<SaveTransaction> ended;
    SnapshotStore::RunInTransaction(WriteKind::PlayersAction, [&](const SaveTransaction& action) { ended = action; });
    const std::function<void(const SaveTransaction&)> counts[] = {
        [](const auto& action) { MissionService::IncrementCounter(action, "LEVEL_COMPLETION", 1); },
        [](const auto& action) { MissionService::IncrementCounterByDelta(action, "LEVEL_COMPLETION", 1); },
        [](const auto& action) { MissionService::SafeIncrement(action, "Test", "LEVEL_COMPLETION", 1); },
        [](const auto& action) { MissionService::UnblockByLevel(action, 11); },
    };
    for (const auto& count : counts) {
        EXPECT_THROW(count(*ended), std::logic_error);
        SnapshotStore::RunInTransaction(WriteKind::PlayersAction,
                                        [&] { EXPECT_THROW(count(*ended), std::logic_error); });
    }
    EXPECT_EQ(Mission(1) + ", " + Mission(102), "0 ACTION, none");
    for (const auto& count : counts) SnapshotStore::RunInTransaction(WriteKind::PlayersAction, count);
    EXPECT_EQ(Mission(1) + ", " + Mission(102), "1 COMPLETED, 1 COMPLETED");
}

TEST_F(RewardsTest, WinningLevel25AddsASlotOnce) {
    Given({.level = 25});
    EXPECT_FALSE(LevelSlotRewardService::GrantIfEligible(25));
    EXPECT_EQ(LevelSlotRewardService::GrantIfEligible(26).value().towerSlotAmount, 1);
    EXPECT_FALSE(LevelSlotRewardService::GrantIfEligible(26));
    EXPECT_EQ(Property().TowerSlots, 6);

    EXPECT_EQ(LevelSlotRewardService::GrantIfEligible(62).value().alchemySlotAmount, 2);
    const auto pots = SnapshotStore::ReadAll<UserAlchemyPotLocal>();
    EXPECT_EQ(pots[4].Status + " " + pots[5].Status, "UNBLOCKED BLOCKED");
}

TEST_F(RewardsTest, FreePlaysComeBackAtThePlayersOwnMidnight) {
    Given({.level = 16, .nectar = 0});
    base::SetLocalTimeZone({"Asia/Bangkok", 7h});  // it is 19:00 there
    const auto play = [](const char* game, const char* ticket) {
        return MiniGameService::RecordPlay(game, 75, ticket).ErrorMessage;
    };
    EXPECT_EQ(play("MINI_HOOPGRUB", "FREE"), "Source Blocked");
    EXPECT_EQ(play("MINI_STINGFALL", "free"), "Invalid Parameter");
    EXPECT_EQ(play("MINI_STINGFALL", "WATCH_ADS"), "Can not use tickets watch ads");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(play("MINI_STINGFALL", "FREE"), "SUCCESS");
    Pass(5h - 1s);
    EXPECT_EQ(play("mini_stingfall", "FREE"), "Source Reached Play Limit");
    EXPECT_EQ(play("MINI_STINGFALL", "WATCH_ADS"), "SUCCESS");
    Pass(1s);
    EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 3);

    EXPECT_EQ(Property().Nectar, 1200);
    EXPECT_EQ(MiniGameService::GetMissionsByMiniGameCode("MINI_STINGFALL").at(1).requireCount, 1200);
    MissionService::ClaimReward({1001}, MissionEnumType::ACHIEVEMENT);
    EXPECT_EQ(SnapshotStore::FindTower("TOWER_MATABELE_ANT_NURSE")->Status, "OWNING");
}

// Each game's window of free plays through every move of the clock. On Thursday at 02:00 Stingfall has a play used (2
// left), Hoopgrub all three (0), and Cyclopuff's window, Wednesday's, has ended (3). While the game runs the wait clock
// decides, which no setting of the calendar moves: every move shows Thursday's, and a run played then is charged to
// Thursday's window. Between launches the clock is all there is: set back a day or a year, every window whose end lies
// ahead counts again, the one that ends first, so Wednesday's three of Cyclopuff are not given again, and a run is
// charged to Thursday's window; set on a day or a year, every window has ended, and a run opens one of its own. Put
// right, Thursday's windows count again until their end; then a window opened with the clock ahead counts until its
// own.
class FreePlaysClockTest : public RewardsTest, public testing::WithParamInterface<support::ClockMove> {
protected:
    static std::array<int, 3> Left() {
        return {MiniGameService::RemainingFreePlays("MINI_STINGFALL"),
                MiniGameService::RemainingFreePlays("MINI_HOOPGRUB"),
                MiniGameService::RemainingFreePlays("MINI_CYCLOPUFF")};
    }

    static void PlayFree(const char* game, int times) {
        for (int i = 0; i < times; ++i) ASSERT_EQ(MiniGameService::RecordPlay(game, 1, "FREE").ErrorMessage, "SUCCESS");
    }

    void MoveClock(std::int64_t byMs) {
        GetParam().Set(*this, byMs, [this] {
            StartOnStage();
            Load(AppMetaStore::ResolveActiveDbName());
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Moves, FreePlaysClockTest, testing::ValuesIn(support::kClockMoves),
                         [](const auto& move) { return support::TestNameOf(move.param); });

TEST_P(FreePlaysClockTest, ADaysPlaysAreGivenOnceAndComeBackWithinADay) {
    const support::ClockMove& move = GetParam();
    Given({.level = 60});
    PlayFree("MINI_CYCLOPUFF", 3);  // Wednesday, noon
    Pass(14h);
    PlayFree("MINI_STINGFALL", 1);
    PlayFree("MINI_HOOPGRUB", 3);
    const std::array before = {2, 0, 3};
    ASSERT_EQ(Left(), before);

    MoveClock(move.byMs);
    const bool anotherDay = move.betweenLaunches && move.byMs != -support::kHourMs && move.byMs != support::kHourMs;
    const bool ahead = anotherDay && move.byMs > 0;
    EXPECT_EQ(Left(), (!anotherDay ? before
                       : ahead     ? std::array{3, 3, 3}
                                   : std::array{2, 0, 0}))
        << "as the clock shows it";
    PlayFree("MINI_STINGFALL", 1);

    MoveClock(-move.byMs);
    EXPECT_EQ(Left(), (ahead ? before : std::array{1, 0, 3})) << "put right";
    Pass(24h);
    EXPECT_EQ(Left(), (ahead ? std::array{2, 3, 3} : std::array{3, 3, 3})) << "a day later";
}

// What a calendar day gives once, through the round trip of each move while the game is closed (closed, the clock set,
// opened, closed, put right, opened): Stingfall's free plays with one used, the same with its day seen over the next
// day, and the wheel's daily free spin taken. Each is as it was before the trip: 2 left, 3 left, not offered and not
// granted.
using RoundTripTest = FreePlaysClockTest;
INSTANTIATE_TEST_SUITE_P(Moves, RoundTripTest, testing::ValuesIn(support::MovesBetweenLaunches()),
                         [](const auto& move) { return support::TestNameOf(move.param); });

TEST_P(RoundTripTest, TheRoundTripWhileClosedGivesNothingOnceADay) {
    using enum LuckySpinService::LuckySpinResultCode;
    const support::ClockMove& move = GetParam();
    Given({.level = 60});
    now = base::DateOf(now) + std::chrono::hours(12);
    const auto relaunch = [this] {
        StartOnStage();
        Load(AppMetaStore::ResolveActiveDbName());
    };
    const auto stingfall = [] { return MiniGameService::RemainingFreePlays("MINI_STINGFALL"); };
    PlayFree("MINI_STINGFALL", 1);
    support::ExpectTheRoundTripToGiveNothing(*this, move, relaunch, stingfall);

    ASSERT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
    support::ExpectTheRoundTripToGiveNothing(*this, move, relaunch, [] {
        const bool offered = SaveReader::LuckyWheel().freeSpin;
        const bool granted = LuckySpinService::TrySpinFree().code == SUCCESS;
        return std::pair{offered, granted};
    });

    Pass(24h);
    ASSERT_EQ(stingfall(), 3) << "the next day";
    support::ExpectTheRoundTripToGiveNothing(*this, move, relaunch, stingfall);
}

// A save that knows of the day's free play and free spin by its rows alone, with no record of the windows: one that a
// build before the record left, one whose record kept the days given without the windows' ends, and one whose record
// kept them; and one whose rows came with the back end's snapshot (which carries no such record), as they do when
// another device played the day. On two days in turn, one used and one taken, each way: the round trip gives neither
// again.
TEST_P(RoundTripTest, ADayGivenByTheSavesRowsAloneIsGivenOnceToo) {
    using enum LuckySpinService::LuckySpinResultCode;
    const support::ClockMove& move = GetParam();
    Given({.level = 60});
    now = base::DateOf(now) + std::chrono::hours(12);
    const auto relaunch = [this] {  // and on to the menu, which looks at the wheel's badge
        StartOnStage();
        Load(AppMetaStore::ResolveActiveDbName());
        Economy().MenuBadges({.done = [](const UserData&) {}});
    };
    const auto leftBy = [&](BuildBefore build) {
        return [&, build] {
            AsLeftBy(build);
            Quit();
            relaunch();
        };
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a save of a build before the record", leftBy(BuildBefore::NoRecord)},
        {"a save of a build whose record kept no window's end", leftBy(BuildBefore::RecordWithoutEnds)},
        {"a save of a build whose record kept the windows' ends", leftBy(BuildBefore::RecordWithEnds)},
        {"the back end's snapshot",
         [&] {
             const boost::json::object snapshot = SnapshotStore::CaptureFullState();
             SnapshotStore::RequireOpen().ExecuteScript(
                 "DELETE FROM user_daily_given_local; DELETE FROM user_free_play_window_local;");
             SnapshotStore::OverwriteFromServer(WriteKind::Aside, 7, snapshot);
         }},
    };
    for (const auto& [way, bring] : ways) {
        SCOPED_TRACE(way);
        PlayFree("MINI_STINGFALL", 1);
        ASSERT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
        bring();
        support::ExpectTheRoundTripToGiveNothing(*this, move, relaunch, [] {
            const int left = MiniGameService::RemainingFreePlays("MINI_STINGFALL");
            const bool offered = SaveReader::LuckyWheel().freeSpin;
            const bool granted = LuckySpinService::TrySpinFree().code == SUCCESS;
            return std::tuple{left, offered, granted};
        });
        EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 2);
        Pass(24h);
    }
}

// Every window is kept: with a run on each of eight days, the clock set a year back finds the first day's window
// counting, whose end lies a year ahead, with its two plays left and no more; put right, every window has ended and a
// window opened now has its three.
TEST_F(RewardsTest, AClockSetAYearBackFindsTheFirstWindowStillCounting) {
    Given({.level = 60});
    const auto play = [] { return MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage; };
    for (int day = 0; day < 8; ++day) {
        ASSERT_EQ(play(), "SUCCESS");
        Pass(24h);
    }
    RelaunchWithClockSet(-std::chrono::days(365));
    for (int i = 0; i < 2; ++i) ASSERT_EQ(play(), "SUCCESS");
    EXPECT_EQ(play(), "Source Reached Play Limit");
    RelaunchWithClockSet(std::chrono::days(365));
    EXPECT_EQ(MiniGameService::RemainingFreePlays("MINI_STINGFALL"), 3);
}

// The device's time zone, set at each launch as the device's setting is.
class ZonedTest : public RewardsTest {
protected:
    ZonedTest() {
        BeforeEachStart([this] { base::SetLocalTimeZone(zone); });
    }

    // Closed, and opened at `at` (UTC) in `there`.
    void OpenIn(base::TimeZone there, base::DateTime at) {
        Quit();
        zone = std::move(there);
        SetClock(base::SecondsBetween(now, at));
        StartOnStage();
        Load(AppMetaStore::ResolveActiveDbName());
    }

    // Stingfall's free plays left by the card, and by the game's row in the save as the card leaves it for the back end
    // (a count runs until its reset time).
    std::pair<int, int> Left() const {
        const int card = MiniGameService::RemainingFreePlays("MINI_STINGFALL");
        const auto row = SnapshotStore::FindMiniGame("MINI_STINGFALL");
        const bool running = row && row->DailyResetAt && base::ToUnixMs(now) < *row->DailyResetAt;
        return {card, 3 - (running ? row->FreePlaysConsumedToday : 0)};
    }

    base::TimeZone zone{"Player/Home"};
};

// One free run in one zone on 31 December, and the save opened in a zone further east, where it is already the next
// day while the old zone's day still runs: summer time begun at 02:00 after a run at 01:30, a flight five hours east
// after one at noon, and flights of 13 to 17 hours east an hour after a run at 20:00 UTC. The run's count runs to the
// old zone's midnight, as it was when the run was made: until then it shows 2, and from then on the new day has all
// three, and three runs there take them all. So with the save's record of windows, with a save of a build before any
// record, which knows of the run by its rows alone, and with one whose record kept no windows' ends.
struct ZoneMove {
    const char* name;
    std::chrono::minutes from, to;  // the zones, east of UTC
    std::chrono::minutes playedAt;  // UTC, on 31 December
    std::chrono::minutes openedAfter;
};

constexpr ZoneMove kZoneMoves[] = {
    {"SummerTimeBegun", 60min, 120min, 30min, 22h},  // opened at 00:30 there
    {"FlightFiveHoursEast", 0min, 5h, 12h, 7h + 30min},
    {"UtcToKiritimati", 0min, 14h, 20h, 1h},
    {"LosAngelesToTokyo", -8h, 9h, 20h, 1h},
    {"NewYorkToSydney", -5h, 11h, 20h, 1h},
    {"LondonToAuckland", 0min, 13h, 20h, 1h},
};

// How the save knows of the run: its record of windows; its rows alone (a build before any record); a record of days
// without the windows' ends (a build before them).
enum class SaveOf { Record, RowsAlone, RecordWithNoEnds };
constexpr const char* kSaveOfNames[] = {"WithItsRecord", "ByItsRowsAlone", "WithARecordOfNoEnds"};

class FreePlaysZoneTest : public ZonedTest, public testing::WithParamInterface<std::tuple<ZoneMove, SaveOf>> {};

INSTANTIATE_TEST_SUITE_P(Moves, FreePlaysZoneTest,
                         testing::Combine(testing::ValuesIn(kZoneMoves),
                                          testing::Values(SaveOf::Record, SaveOf::RowsAlone, SaveOf::RecordWithNoEnds)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    kSaveOfNames[static_cast<int>(std::get<1>(row.param))];
                         });

TEST_P(FreePlaysZoneTest, ThePlaysOfTheDayBeforeCountUntilItsMidnightAndNoLonger) {
    const auto& [move, saveOf] = GetParam();
    zone.offset = move.from;
    now = *base::ParseTime("2026-12-31") + move.playedAt;
    Given({.level = 60});
    ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    if (saveOf == SaveOf::RowsAlone) AsLeftBy(BuildBefore::NoRecord);
    if (saveOf == SaveOf::RecordWithNoEnds) AsLeftBy(BuildBefore::RecordWithoutEnds);
    const base::DateTime oldMidnight = base::DateOf(now + move.from) + std::chrono::days(1) - move.from;

    OpenIn({"Player/Away", move.to}, now + move.openedAfter);
    ASSERT_EQ(base::DateText(now + move.to), "2027-01-01");
    EXPECT_EQ(Left(), std::pair(2, 2)) << "opened there, before the old zone's midnight";
    Pass(std::chrono::duration_cast<std::chrono::seconds>(oldMidnight - now) - 1min);
    EXPECT_EQ(Left(), std::pair(2, 2)) << "a minute before it";
    Pass(2min);
    ASSERT_EQ(base::DateText(now + move.to), "2027-01-01");
    EXPECT_EQ(Left(), std::pair(3, 3)) << "once the old zone's day is over";
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    EXPECT_EQ(Left(), std::pair(0, 0)) << "after three runs there";
    EXPECT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "Source Reached Play Limit");
}

// One run at 18:40 UTC on 31 December at home in UTC, the save opened in Kiritimati at 19:00 UTC (1 January there: the
// run's count runs to midnight at home), then at home again at 00:30 UTC on 1 January, with no run made that day: the
// new day has its three.
TEST_F(ZonedTest, ATripEastAndBackLeavesEachNewDayItsPlays) {
    now = *base::ParseTime("2026-12-31T18:40:00Z");
    Given({.level = 60});
    ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    ASSERT_EQ(Left(), std::pair(2, 2));
    const base::TimeZone home = zone;
    OpenIn({"Pacific/Kiritimati", 14h}, *base::ParseTime("2026-12-31T19:00:00Z"));
    EXPECT_EQ(Left(), std::pair(2, 2)) << "in Kiritimati";
    OpenIn(home, *base::ParseTime("2027-01-01T00:30:00Z"));
    EXPECT_EQ(Left(), std::pair(3, 3)) << "at home on 1 January";
}

// Tokyo to Los Angeles, the run's window over on the way: 1 June is Los Angeles' date still, but no date decides a free
// play, and the window that ended there counts no more: a new one opens on that date, with its three, and ends at the
// midnight there.
TEST_F(ZonedTest, AFlightWestAfterTheWindowEndedOpensANewOneOnTheSameDate) {
    zone = {"Asia/Tokyo", 9h};
    now = *base::ParseTime("2026-06-01T02:00:00Z");  // 11:00 in Tokyo
    Given({.level = 60});
    ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    OpenIn({"America/Los_Angeles", -7h}, *base::ParseTime("2026-06-01T16:00:00Z"));  // 09:00 on 1 June there
    EXPECT_EQ(Left(), std::pair(3, 3)) << "on the date played in Tokyo, its window over";
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    EXPECT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "Source Reached Play Limit");
    Pass(15h - 1min);
    EXPECT_EQ(Left(), std::pair(0, 0)) << "a minute before midnight there";
    Pass(1min);
    EXPECT_EQ(Left(), std::pair(3, 3)) << "the next date";
}

// A run with the clock a day ahead between launches, and the clock put right: the run's window, which ends at the
// midnight after the day shown then, counts until its end like any window, the same at noon as at a quarter past eleven
// at night, and a run then is charged to it; once it ends, a window opened then has its three.
TEST_F(ZonedTest, ARunMadeWithTheClockAheadCountsUntilItsWindowEnds) {
    now = *base::ParseTime("2026-06-01T12:00:00Z");
    Given({.level = 60});
    OpenIn(zone, *base::ParseTime("2026-06-02T12:00:00Z"));  // the clock a day ahead
    ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    OpenIn(zone, *base::ParseTime("2026-06-01T12:00:00Z"));  // and put right
    EXPECT_EQ(Left(), std::pair(2, 2)) << "at noon";
    Pass(11h + 15min);
    EXPECT_EQ(Left(), std::pair(2, 2)) << "at a quarter past eleven";
    ASSERT_EQ(MiniGameService::RecordPlay("MINI_STINGFALL", 1, "FREE").ErrorMessage, "SUCCESS");
    OpenIn(zone, *base::ParseTime("2026-06-02T23:59:00Z"));
    EXPECT_EQ(Left(), std::pair(1, 1)) << "a minute before the window's end, opened again";
    Pass(1min);
    EXPECT_EQ(Left(), std::pair(3, 3)) << "once it ends";
}

// An ad on a result pays that play's reward once more: only the play recorded last, of that game, and only once.
TEST_F(RewardsTest, AnAdDoublesTheLastPlaysRewardOnce) {
    Given({.level = 16, .nectar = 0});
    EXPECT_EQ(MiniGameService::DoubleLastReward("MINI_STINGFALL"), 0);  // nothing played yet
    ASSERT_TRUE(MiniGameService::RecordPlay("MINI_STINGFALL", 75, "FREE").Success);
    EXPECT_EQ(MiniGameService::DoubleLastReward("MINI_CYCLOPUFF"), 0);  // another game's play
    EXPECT_EQ(MiniGameService::DoubleLastReward("MINI_STINGFALL"), 300);
    EXPECT_EQ(MiniGameService::DoubleLastReward("MINI_STINGFALL"), 0);
    EXPECT_EQ(Property().Nectar, 600);
    ASSERT_TRUE(MiniGameService::RecordPlay("MINI_STINGFALL", 0, "FREE").Success);  // a play that earns nothing
    EXPECT_EQ(MiniGameService::DoubleLastReward("MINI_STINGFALL"), 0);
    EXPECT_EQ(Property().Nectar, 600);
}

// An ad spin of the wheel is allowed 60 s after the last one and not a millisecond sooner, and the wheel is told from
// when, in Unix milliseconds.
TEST_F(RewardsTest, AnAdSpinOfTheWheelWaitsSixtySecondsAfterTheLast) {
    using enum LuckySpinService::LuckySpinResultCode;
    Given({});
    const std::int64_t spunAt = base::UnixNowMs();
    ASSERT_EQ(LuckySpinService::TrySpinByAds().code, SUCCESS);
    EXPECT_EQ(SaveReader::LuckyWheel().nextTimeSpinByAds, spunAt + 60'000);
    AdvanceClock(59.999);
    EXPECT_EQ(LuckySpinService::TrySpinByAds().code, ADS_COOLDOWN);
    AdvanceClock(0.001);
    EXPECT_EQ(LuckySpinService::TrySpinByAds().code, SUCCESS);
    EXPECT_EQ(LuckySpinService::TrySpinByAds().code, ADS_COOLDOWN) << "from the spin just made";
}

// The wheel's ad spin, counting and over, meets every way a player moves the clock. One over stays over, also when the
// game was closed and the clock set back before the next launch. While the game runs its 60 s count the time that
// really passes: the clock set and put right moves the end the wheel shows not at all. Between launches the wheel never
// shows more than 60 s to go, and the store grants the spin when the wheel says.
TEST_F(RewardsTest, TheWheelsAdSpinMeetsEveryClockMove) {
    using enum LuckySpinService::LuckySpinResultCode;
    Given({});
    const auto msLeft = [] {
        std::int64_t shown = 0;
        Economy().LuckyWheel({.done = [&](const LuckyWheelInfoResponse& wheel) { shown = wheel.nextTimeSpinByAds; }});
        return shown - base::WaitNowMs();
    };
    for (const support::ClockMove& move : support::kClockMoves) {
        SCOPED_TRACE(move.Name());
        const auto set = [&](int sign) {
            const auto by = std::chrono::seconds(sign * move.byMs / 1000);
            move.betweenLaunches ? RelaunchWithClockSet(by) : SetClock(static_cast<double>(by.count()));
        };
        Pass(60s);
        for (const int sign : {+1, -1}) {
            set(sign);
            EXPECT_LE(msLeft(), 0) << "a spin that was due is due no more";
        }

        ASSERT_EQ(LuckySpinService::TrySpinByAds().code, SUCCESS);
        Pass(10s);
        for (const int sign : {+1, -1}) {
            set(sign);
            const std::int64_t left = msLeft();
            EXPECT_LE(left, 60'000);
            if (!move.betweenLaunches) EXPECT_EQ(left, 50'000) << "the end moved with the clock";
        }
        const std::int64_t left = msLeft();
        if (left > 0) {
            AdvanceClock(static_cast<double>(left - 1) / 1000);
            EXPECT_EQ(LuckySpinService::TrySpinByAds().code, ADS_COOLDOWN);
            AdvanceClock(0.001);
        }
        EXPECT_EQ(LuckySpinService::TrySpinByAds().code, SUCCESS) << "when the wheel said";
        EXPECT_EQ(LuckySpinService::TrySpinByAds().code, ADS_COOLDOWN);
    }
}

// A daily free spin that the clock's going back leaves taken on a day still to come waits only for the coming
// midnight, and is granted once there; where that midnight brings the day it was taken on, it waits for the next.
TEST_F(RewardsTest, AClockSetBackLeavesTheWheelsDailyFreeSpinAtMostADayAway) {
    using enum LuckySpinService::LuckySpinResultCode;
    Given({});
    now = base::DateOf(now) + std::chrono::hours(12);
    ASSERT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
    for (const auto back : {std::chrono::days(1), std::chrono::days(365)}) {
        SCOPED_TRACE(back.count());
        SetClock(-static_cast<double>(std::chrono::seconds(back).count()));
        bool shown = true;
        Economy().LuckyWheel({.done = [&](const LuckyWheelInfoResponse& wheel) { shown = wheel.freeSpin; }});
        EXPECT_FALSE(shown) << "the spin is held as taken today";
        EXPECT_EQ(LuckySpinService::TrySpinFree().code, FREE_NOT_AVAILABLE);
        const base::DateTime midnight = base::DateOf(now) + std::chrono::days(1);
        AdvanceClock(static_cast<double>(base::ToUnixMs(midnight) - base::ToUnixMs(now) - 1) / 1000);
        EXPECT_EQ(LuckySpinService::TrySpinFree().code, FREE_NOT_AVAILABLE);
        AdvanceClock(0.001);
        if (back == std::chrono::days(1)) {
            EXPECT_FALSE(SaveReader::LuckyWheel().freeSpin) << "the day it was taken on, again";
            Pass(24h);
        }
        EXPECT_TRUE(SaveReader::LuckyWheel().freeSpin) << "at the coming midnight of another day";
        EXPECT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
        EXPECT_EQ(LuckySpinService::TrySpinFree().code, FREE_NOT_AVAILABLE) << "once";
        Pass(12h);
    }
}

// While the game runs, the clock set back past the day of a spin already taken and put right again gives no second
// spin that day, however soon it is put right; the next comes at the midnight that really comes.
TEST_F(RewardsTest, TheClockSetBackAndPutRightDuringPlayGivesNoSecondDailyFreeSpin) {
    using enum LuckySpinService::LuckySpinResultCode;
    Given({});
    const auto offered = [] {
        bool shown = true;
        Economy().LuckyWheel({.done = [&](const LuckyWheelInfoResponse& wheel) { shown = wheel.freeSpin; }});
        return shown;
    };
    for (const support::ClockMove& move : support::kClockMoves) {
        if (move.betweenLaunches || move.byMs > 0) continue;
        SCOPED_TRACE(move.Name());
        now = base::DateOf(now) + std::chrono::days(1) + std::chrono::hours(12);
        ASSERT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
        for (const std::int64_t whilstBack : {std::int64_t{0}, std::int64_t{5 * 60'000}}) {
            SetClock(static_cast<double>(move.byMs) / 1000);
            EXPECT_FALSE(offered()) << "with the clock back";
            AdvanceClock(static_cast<double>(whilstBack) / 1000);
            SetClock(static_cast<double>(-move.byMs) / 1000);
            EXPECT_FALSE(offered()) << "put right";
            EXPECT_EQ(LuckySpinService::TrySpinFree().code, FREE_NOT_AVAILABLE);
        }
        const base::DateTime midnight = base::DateOf(now) + std::chrono::days(1);
        AdvanceClock(static_cast<double>(base::ToUnixMs(midnight) - base::ToUnixMs(now)) / 1000);
        EXPECT_TRUE(offered()) << "at the midnight that came";
        EXPECT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
        EXPECT_EQ(LuckySpinService::TrySpinFree().code, FREE_NOT_AVAILABLE) << "once";
    }
}

// The clock goes back a year while the game is closed, and the player sees only the menu that day: the free spin
// comes at the coming midnight all the same, its badge with it.
TEST_F(RewardsTest, TheMenuSeenAfterTheClockWentBackBringsTheDailyFreeSpinAtTheComingMidnight) {
    using enum LuckySpinService::LuckySpinResultCode;
    Given({});
    now = base::DateOf(now) + std::chrono::hours(12);
    ASSERT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
    RelaunchWithClockSet(-std::chrono::days(365));
    const auto badge = [] {
        bool lit = false;
        Economy().MenuBadges({.done = [&](const UserData& reply) { lit = reply.freeSpin; }});
        return lit;
    };
    EXPECT_FALSE(badge());
    const base::DateTime midnight = base::DateOf(now) + std::chrono::days(1);
    AdvanceClock(static_cast<double>(base::ToUnixMs(midnight) - base::ToUnixMs(now)) / 1000);
    EXPECT_TRUE(badge()) << "at the coming midnight";
    EXPECT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
    EXPECT_FALSE(badge()) << "once";
}

// The wheel's daily free spin comes back at UTC midnight and not a millisecond sooner, even for one taken at midnight
// exactly; one taken as midnight passes is the earlier day's, so that the new day's is there at once.
TEST_F(RewardsTest, TheWheelsDailyFreeSpinComesBackAtUtcMidnight) {
    using enum LuckySpinService::LuckySpinResultCode;
    Given({});
    const base::DateTime midnight = base::DateOf(now) + std::chrono::days(1);
    const auto freeSpin = [] {
        const bool shown = SaveReader::LuckyWheel().freeSpin;
        const bool granted = LuckySpinService::TrySpinFree().code == SUCCESS;
        EXPECT_EQ(shown, granted) << "the wheel shows what it grants";
        return granted;
    };
    for (const auto& [at, available] : {std::pair{midnight, true},
                                        {midnight, false},
                                        {midnight + std::chrono::days(1) - base::Milliseconds(1), false},
                                        {midnight + std::chrono::days(1), true}}) {
        now = at;
        EXPECT_EQ(freeSpin(), available) << base::ToUnixMs(at);
    }

    const base::DateTime next = midnight + std::chrono::days(3);
    base::SetCalendarClock([&, reads = 0]() mutable { return reads++ == 0 ? next - base::Milliseconds(1) : next; });
    EXPECT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS) << "begun before midnight, ended after it";
    base::SetCalendarClock([this] { return now; });
    now = next;
    EXPECT_TRUE(freeSpin()) << "the new day's";
}

// The gate on a free spin counts its day from the spin's time as the calendar kept it, whichever way the clock was set
// when the spin was taken: not free again at once, and free again once a day has passed.
TEST_F(RewardsTest, TheFreeSpinGateCountsADayFromTheSpinWhateverTheClockWasSetTo) {
    using enum LuckySpinService::LuckySpinResultCode;
    Given({});
    for (const support::ClockMove& move : support::kClockMoves) {
        SCOPED_TRACE(move.Name());
        SnapshotStore::MutateLuckySpin(WriteKind::PlayersAction,
                                       [](UserLuckySpinLocal& row) { row.LastFreeSpinAt.reset(); });
        SnapshotStore::RequireOpen().ExecuteScript("DELETE FROM user_daily_given_local;");  // the days of earlier rows
        const auto set = [&](int sign) {
            const auto by = std::chrono::seconds(sign * move.byMs / 1000);
            move.betweenLaunches ? RelaunchWithClockSet(by) : SetClock(static_cast<double>(by.count()));
        };
        set(+1);
        ASSERT_TRUE(GameGates::CanSpinFree());
        ASSERT_EQ(LuckySpinService::TrySpinFree().code, SUCCESS);
        EXPECT_FALSE(GameGates::CanSpinFree()) << "just spun";
        Pass(24h - 1s);
        EXPECT_FALSE(GameGates::CanSpinFree()) << "a second before the day was out";
        Pass(1s);
        EXPECT_TRUE(GameGates::CanSpinFree()) << "a day on";
        set(-1);
    }
}

TEST_F(RewardsTest, APlayIsReportedWithItsStartAndLength) {
    Given({});
    RewardPortalPlaySession::MarkStart();
    RewardPortalPlaySession::MarkStartRewardAdWatched();
    BrekDataManager::Instance()->UpdateRemoveAds(true);
    Pass(90s);
    const std::string id = RewardPortalPlayTracker::EmitFromMiniGameResult("FREE", "NECTAR", 300, "MINI_STINGFALL");
    EXPECT_EQ(OfflineEventQueue::ReadBatch().at(0).EventPayload,
              R"({"clientUuid":")" + id +
                  R"(","playType":"FREE","totalPlaySeconds":90,"playDate":"2026-06-10 12:00:00.017",)"
                  R"("rewardItemType":"PROPERTY","rewardItemCode":"NECTAR","rewardAmount":300,)"
                  R"("minigameCode":"MINI_STINGFALL","startRewardAdWatched":false,"isNoadsActive":true})");
}

TEST_F(RewardsTest, AGiftFromTheBackEndIsPaidWholeAndOnce) {
    Given({});
    const std::vector<PendingRewardDto> offered = {
        {"invite",
         "one",
         {{"currency", "flower", INT64_MAX},
          {"POWERUP", "POWERUP_HEAL", INT64_MAX},
          {"FREE_SPIN", "SPIN", 2},
          {"TOWER", "tower_bee_nurse", 1},
          {"TOWER", "TOWER_CATERPILLAR", 1}}},
        {" INVITE", "One ", {{"CURRENCY", "NECTAR", 1}}},
        {"invite", "unknown item", {{"CURRENCY", "NECTAR", 1}, {"CURRENCY", "GEMS", 1}}},
        {"invite", "no code", {{"CURRENCY", "NECTAR", 1}, {"FREE_SPIN", "", 1}}},
    };
    const auto apply = [&] {
        return PendingRewardApplier::Apply(
            WriteKind::PlayersAction, PendingRewardPlanner::Plan(offered, SnapshotStore::ReadAppliedRewardGroups()));
    };
    const PendingRewardApplyResult first = apply();
    EXPECT_EQ(first.AppliedGroups, (AppliedRewardGroups{{"INVITE", "ONE"}}));
    EXPECT_EQ(first.RefusedGroups, (AppliedRewardGroups{{"INVITE", "UNKNOWN ITEM"}}));
    EXPECT_EQ(first.SkippedTowerGrants.size(), 1u);
    EXPECT_FALSE(apply().AnyApplied());
    EXPECT_EQ(Stored(), (Balances{INT64_MAX, 1000, 50, 0, 20}));
    EXPECT_EQ(std::tuple(Property().FreeSpin, SnapshotStore::FindPowerup("POWERUP_HEAL")->Quantity,
                         SnapshotStore::FindTower("TOWER_BEE_NURSE")->Status),
              std::tuple(2, INT_MAX, "OWNING"));
}

TEST_F(RewardsTest, RatingPaysOnce) {
    Given({});
    EXPECT_EQ(base::EnumName(RateRewardService::TryClaimRateReward(4, "lovely")), "SUCCESS");
    EXPECT_EQ(base::EnumName(RateRewardService::TryClaimRateReward(4, "lovely")), "HAS_RATED_APP");
    EXPECT_EQ(Property().Nectar, 1500);
}

TEST_F(RewardsTest, ABountyIsSavedOnlyInTheOfflineGame) {
    using enum EliteBountyGrantCode;
    Given({});
    const EliteBountyResult flower = {EliteBountyOutcome::Flower, 1, ""};
    EliteBountyService::InstalledHooks() = {};
    EXPECT_FALSE(EliteBountyService::WouldMutate(flower));
    EXPECT_EQ(EliteBountyService::GrantBounty(flower).Code, SKIPPED_OFFLINE_DISABLED);
    EliteBountyService::InstalledHooks() = {BrekOfflineModeGate::IsEnabled, SaveLoading::HydrateFromStore};
    EXPECT_EQ(EliteBountyService::GrantBounty(flower).Code, OK_FLOWER);
    EXPECT_EQ(EliteBountyService::GrantBounty({EliteBountyOutcome::PowerUp, 0, "POWERUP_X"}).Code, UNKNOWN_POWERUP);
    EXPECT_EQ(EliteBountyService::GrantBounty({EliteBountyOutcome::PowerUp, 0, "POWERUP_WIND"}).Code, OK_POWERUP);
    EXPECT_BALANCES(51, 1000, 50, 0, 20);
    EXPECT_EQ(SnapshotStore::FindPowerup("POWERUP_WIND")->Quantity, 1);
}

}  // namespace
}  // namespace game
