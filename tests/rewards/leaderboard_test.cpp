#include <gmock/gmock.h>

#include "base/written.h"
#include "core/player/leaderboard_data.h"
#include "core/text/texts.h"
#include "offline/leaderboard/leaderboard_score_pending_store.h"
#include "offline/missions/mission_service.h"
#include "rewards/leaderboard/leaderboard_notice_service.h"
#include "rewards/leaderboard/leaderboard_service.h"
#include "rewards/leaderboard/popup_leaderboard.h"
#include "rewards/logic/leaderboard_reset_time_formatter.h"
#include "rewards_test.h"
#include "support/clock_moves.h"
#include "support/full_disk.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr char kInfoMap[] = "/brek/leaderboard/info-map";
constexpr char kPush[] = "/brek/user-state/save-snapshot/v2";

class LeaderboardTest : public RewardsTest {
protected:
    support::TestBackend& SignIn() {
        support::TestBackend& backend = support::TestBackend::Attach(*this, "leaderboard");
        StartOffline("level=12 flower=0 energy=10");
        return backend;
    }

    void Open() {
        BrekPopupLeaderboard::TryShow();
        Until("BrekPopupLeaderboard/Claim");
    }

    // Where the device keeps the scores, or where the back end does: the board's request, and a game signed in.
    static std::string BoardPath(bool online) { return online ? "/brek/leaderboard" : "/brek/leaderboard/info/v3"; }
    support::TestBackend& StartBoard(bool online) {
        if (!online) return SignIn();
        support::TestBackend& backend = StartOnline();
        backend.Load("leaderboard_online");
        return backend;
    }

    // To the back end's weekly turn, the coming Monday at midnight UTC, by the device's clock.
    double SecondsToMonday() const {
        using namespace std::chrono;
        const sys_days today = floor<days>(now);
        const days untilMonday = Monday - weekday(today);
        return duration<double>(today + (untilMonday == days(0) ? days(7) : untilMonday) - now).count();
    }
};

TEST_F(LeaderboardTest, RewardIsTakenBackWhenThePushFailsAndThenPaysOnce) {
    support::TestBackend& backend = SignIn();
    Open();
    Expect("List", "<color=red>Moss");

    backend.Answer(kPush, {{.status = 500}});
    Tap("BrekPopupLeaderboard/Claim");
    Wait(1);
    DismissMessage();
    EXPECT_EQ(Balances().flower, 0);
    EXPECT_EQ(Balances().energy, 10);
    EXPECT_FALSE(MissionService::CheckClaimable().dailyClaimable) << "no energy was used";

    backend.AnswerJson(kPush, R"({"currentVersion": 8})");
    Tap("BrekPopupLeaderboard/Claim");
    Until("BrekPopupLeaderboard/Reward");
    Expect("PrizeAmount", "X150");
    Wait(1);
    Tap("BrekPopupLeaderboard/Reward");
    Tap("BrekPopupLeaderboard/Claim");
    Until("NoReward");
    EXPECT_EQ(Balances().flower, 150);
    EXPECT_FALSE(LeaderboardNoticeService::HasPendingReward());
}

// The balance at its cap took only what it had room for, and gets back no less than it had.
TEST_F(LeaderboardTest, ARefusedClaimTakesBackWhatItPaidAndNoMore) {
    support::TestBackend& backend = support::TestBackend::Attach(*this, "leaderboard");
    StartOffline("level=12 flower=2147483600 energy=10");
    Open();
    backend.Answer(kPush, {{.status = 500}});
    Tap("BrekPopupLeaderboard/Claim");
    Wait(1);
    DismissMessage();
    EXPECT_EQ(Balances().flower, 2147483600);
    EXPECT_EQ(Balances().energy, 10);
}

TEST_F(LeaderboardTest, RewardsTooLargeToAddUpShowTheLargestSum) {
    support::TestBackend& backend = SignIn();
    backend.AnswerJson("/brek/leaderboard/info/v3", R"({"rankResetTime": 4102444800000, "pendingRewards": [
        {"leaderboardId": 4, "flower": 2000000000}, {"leaderboardId": 7, "flower": 2000000000}]})");
    backend.AnswerJson(kPush, R"({"currentVersion": 8})");
    Open();
    Tap("BrekPopupLeaderboard/Claim");
    Until("BrekPopupLeaderboard/Reward");
    Expect("PrizeAmount", "X2147483647");
    EXPECT_EQ(Balances().flower, 2147483647);
}

TEST_F(LeaderboardTest, TabletShowsPastWeeks) {
    options.settings.device = platform::DeviceKind::Tablet;
    options.width = 1024;
    options.height = 768;
    SignIn();
    Open();
    Tap("Tablet/Week1");
    Expect("List", "Bramble");
    Expect("Me/Rank", "----");
    EXPECT_FALSE(Shows("Reset"));
}

TEST_F(LeaderboardTest, WithoutABackEndItOnlySaysSo) {
    StartOffline("level=12");
    BrekPopupLeaderboard::TryShow();
    Until("PopupMessage");
    EXPECT_FALSE(Shows("BrekPopupLeaderboard"));
}

// Both where the device keeps the scores and where the back end does.
class LeaderboardModesTest : public LeaderboardTest, public testing::WithParamInterface<bool> {
protected:
    static std::string Path() { return BoardPath(GetParam()); }
    support::TestBackend& StartBoard() { return LeaderboardTest::StartBoard(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Modes, LeaderboardModesTest, testing::Bool(),
                         [](const auto& row) { return row.param ? "Online" : "Offline"; });

// The back end gives a week that the device's clock has passed already: the opening asked for it, and the open board
// asks no more, however long it stays open; opened again, it asks once again.
TEST_P(LeaderboardModesTest, AWeekAlreadyOverIsAskedForOnceAtEachOpening) {
    support::TestBackend& backend = StartBoard();
    backend.AnswerJson(Path(), R"({"rankResetTime": 1})");
    const std::size_t before = backend.Received(Path()).size();
    for (const std::size_t opening : {1u, 2u}) {
        Open();
        Wait(80);
        EXPECT_EQ(backend.Received(Path()).size(), before + opening);
        Expect("Phone/Reset", "0D:0H:0M");
        Tap("BrekPopupLeaderboard/Close");
        Gone("BrekPopupLeaderboard");
    }
}

// The device's clock set past the week's turn with the board open: the board is asked for once at the turn. An answer
// that moves the turn (to one still past) asks once at that one; an answer that keeps it asks no more.
TEST_F(LeaderboardTest, AnAnswerThatMovesTheTurnIsAskedForOnceMore) {
    constexpr char kBoard[] = "/brek/leaderboard/info/v3";
    support::TestBackend& backend = SignIn();
    Open();
    const std::size_t opened = backend.Received(kBoard).size();
    backend.Answer(kBoard, {{.json = base::ParseJson(R"({"rankResetTime": 1})")},
                            {.json = base::ParseJson(R"({"rankResetTime": 2})")}});
    SetClock(5 * 24 * 60 * 60);
    Wait(80);
    EXPECT_EQ(backend.Received(kBoard).size(), opened + 3);  // at the turn, at 1 and at 2
    Expect("Phone/Reset", "0D:0H:0M");
}

// The notice's age counts the time that really passes: a clock set back or on a day or a year while the game runs,
// and put right again, makes the last fetch neither younger nor older, and the notice is asked for again once it is
// older than the threshold.
TEST_F(LeaderboardTest, ANoticeFetchLeftAheadByTheClockAgesFromNow) {
    support::TestBackend& backend = SignIn();
    const auto asked = [&] { return backend.Received("/brek/leaderboard/pending-reward-ids").size(); };
    Tap("BtnPlay");  // away from the menu, which asks again on a change of date
    Until("LevelNormal_1");
    LeaderboardNoticeService::Refresh();
    Wait(1);
    std::size_t expected = asked();
    ASSERT_GE(expected, 1u);
    for (const auto set :
         {-std::chrono::days(1), -std::chrono::days(365), std::chrono::days(1), std::chrono::days(365)}) {
        SCOPED_TRACE(set.count());
        SetClock(static_cast<double>(std::chrono::seconds(set).count()));
        for (const auto [pass, fetches] : {std::pair{0s, false}, {29s, false}, {31s, true}}) {
            AdvanceClock(static_cast<double>(pass.count()));
            LeaderboardNoticeService::RefreshIfStale(60);
            Wait(1);
            EXPECT_EQ(asked(), expected += fetches) << pass.count();
        }
        SetClock(-static_cast<double>(std::chrono::seconds(set).count()));
        LeaderboardNoticeService::RefreshIfStale(60);
        Wait(1);
        EXPECT_EQ(asked(), expected) << "put right";
    }
}

// The back end's week ends in six and a half days, and the device's clock is set back a day or a year as the board is
// taken: it counts at most a week to the turn, moves on from there, and asks the back end again at its end.
class LeaderboardClockBackTest : public LeaderboardTest, public testing::WithParamInterface<std::chrono::days> {
protected:
    std::string WeekFromTheBackEnd() const {
        constexpr std::int64_t kLeftMs = 156LL * 60 * 60 * 1000;
        return fmt::format(R"({{"rankResetTime": {}}})", base::ToUnixMs(now) + kLeftMs);
    }

    void Close() {
        Tap("BrekPopupLeaderboard/Close");
        Gone("BrekPopupLeaderboard");
    }
};

INSTANTIATE_TEST_SUITE_P(DayAndYear, LeaderboardClockBackTest,
                         testing::Values(std::chrono::days(1), std::chrono::days(365)));

TEST_P(LeaderboardClockBackTest, CountsAtMostAWeekToTheTurnAndThenAsksAgain) {
    support::TestBackend& backend = SignIn();
    backend.AnswerJson("/brek/leaderboard/info/v3", WeekFromTheBackEnd());
    backend.AnswerJson(kInfoMap, WeekFromTheBackEnd());
    now -= GetParam();
    Open();
    Expect("Phone/Reset", "7D:0H:0M");
    Wait(61);
    Expect("Phone/Reset", "6D:23H:58M");
    Close();

    LeaderboardService::ClearRamCache();
    const std::size_t asked = backend.Received(kInfoMap).size();
    LeaderboardService::OnSelectLevelViewEnter();
    Until(&LeaderboardService::HasCache);
    now += std::chrono::days(7) - 10s;
    EXPECT_TRUE(LeaderboardService::HasCache());
    now += 20s;
    EXPECT_FALSE(LeaderboardService::HasCache()) << "the week has turned as the device sees it";
    LeaderboardService::OnSelectLevelViewEnter();
    Until([&] { return backend.Received(kInfoMap).size() > asked + 1; });
}

// The open board's count-down through every move of the clock, and then put right, against a back end that keeps its
// own time: its week turns at the coming Monday by its own clock, four and a half days from Wednesday noon. The count
// never shows more than the week, and it moves. A clock set past that turn asks for the board once there; its answer,
// of the same week, shows "0D:0H:0M" and asks no more; put right, it counts again. At the turn, as the calendar has it,
// the board is asked for once and counts to the next one. Both where the device keeps the scores and where the back
// end does.
class LeaderboardCountDownTest : public LeaderboardTest,
                                 public testing::WithParamInterface<std::tuple<support::ClockMove, bool>> {
protected:
    // "4D:12H:0M" in milliseconds.
    std::int64_t Shown() {
        int days = 0, hours = 0, minutes = 0;
        const std::string text = TextOf("Phone/Reset");
        EXPECT_EQ(std::sscanf(text.c_str(), "%dD:%dH:%dM", &days, &hours, &minutes), 3) << text;
        return ((days * 24LL + hours) * 60 + minutes) * 60'000;
    }

    // Within the week, and a minute less a minute on.
    void ExpectCounting(std::string_view when) {
        SCOPED_TRACE(when);
        const std::int64_t shown = Shown();
        EXPECT_LE(shown, BrekLeaderboardData::kWeekMs);
        EXPECT_GT(shown, 0) << "the turn has been asked for again";
        Wait(60);
        EXPECT_EQ(Shown(), shown - 60'000) << "it moves";
    }

    static const support::ClockMove& Move() { return std::get<0>(GetParam()); }
    static bool Online() { return std::get<1>(GetParam()); }
    static std::string Path() { return BoardPath(Online()); }
    support::TestBackend& Start() { return StartBoard(Online()); }

    void MoveClock(std::int64_t byMs) {
        Move().Set(*this, byMs, [this] {
            Until("BtnWheel");
            Wait(2);
            Open();
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Moves, LeaderboardCountDownTest,
                         testing::Combine(testing::ValuesIn(support::kClockMoves), testing::Bool()),
                         [](const auto& row) {
                             return support::TestNameOf(std::get<0>(row.param)) +
                                    (std::get<1>(row.param) ? "Online" : "Offline");
                         });

TEST_P(LeaderboardCountDownTest, CountsToTheTurnAndAsksOnceThere) {
    support::TestBackend& backend = Start();
    Open();
    const auto asked = [&] { return backend.Received(Path()).size(); };
    const std::int64_t left = Shown();
    const std::int64_t by = Move().byMs;
    std::size_t expected = asked();

    MoveClock(by);
    Wait(2);
    const bool past = by >= left;
    // Opened again after a relaunch, the board is asked for; while open, at a turn that the clock passed.
    EXPECT_EQ(asked(), expected += Move().betweenLaunches || past);
    if (past) {
        Expect("Phone/Reset", "0D:0H:0M");
    } else {
        ExpectCounting("as the clock shows it");
    }
    Wait(80);
    EXPECT_EQ(asked(), expected) << "asked again for the same turn";

    MoveClock(-by);
    Wait(2);
    // Set back more than a week from the turn, the count was held to a week, which has passed once put right.
    EXPECT_EQ(asked(), expected += Move().betweenLaunches || left - by > BrekLeaderboardData::kWeekMs);
    ExpectCounting("put right");

    AdvanceClock(static_cast<double>(Shown()) / 1000 + 60);
    Wait(2);
    EXPECT_EQ(asked(), expected + 1) << "at the turn";
    ExpectCounting("to the next turn");
}

// The clock set past the turn with the back end failing: the open board asks one request at a time, ten in a row,
// and then no more; put right, its count-down counts to the turn again.
TEST_P(LeaderboardModesTest, TenFailuresInARowAndThenCountsAgainOncePutRight) {
    const std::string path = Path();
    support::TestBackend& backend = StartBoard();
    Open();
    const std::size_t before = backend.Received(path).size();
    backend.Answer(path, {{.status = 500, .delay = 2}});
    constexpr double kFiveDays = 5 * 24 * 60 * 60;
    SetClock(kFiveDays);
    Wait(100);
    EXPECT_EQ(backend.Received(path).size(), before + 10);
    Expect("Phone/Reset", "0D:0H:0M");

    SetClock(-kFiveDays);
    Wait(2);
    EXPECT_NE(TextOf("Phone/Reset"), "0D:0H:0M") << "put right, it counts to the turn again";
    EXPECT_EQ(backend.Received(path).size(), before + 10);
}

TEST_P(LeaderboardClockBackTest, OnlineTheBoardIsAskedForAgainAfterAWeek) {
    support::TestBackend& backend = StartOnline();
    backend.AnswerJson("/brek/leaderboard", WeekFromTheBackEnd());
    now -= GetParam();
    const auto asked = [&] { return backend.Received("/brek/leaderboard").size(); };
    const std::size_t before = asked();
    Open();
    ASSERT_EQ(asked(), before + 1);
    Expect("Phone/Reset", "7D:0H:0M");
    Close();
    now += std::chrono::days(7) - 10s;
    Open();
    EXPECT_EQ(asked(), before + 1) << "the board is kept for its week";
    Close();
    now += 20s;
    Open();
    EXPECT_EQ(asked(), before + 2) << "and asked for again at its end";
}

// The device's clock a few seconds ahead of the back end's at the real turn of the week: the board is asked for at the
// turn as the device sees it, and the back end, not there yet, gives the week that is ending. Once the back end should
// be there, the board is asked for once more and has the new week: the open board counts to the next turn, the map's
// board holds the week again, and neither asks any more. The open board where the device keeps the scores and where
// the back end does, and the map's.
struct AheadAtTheTurn {
    const char* name;
    bool online;
    bool map;
    double askedAgainWithin;  // seconds after the first ask
};

const AheadAtTheTurn kAheadAtTheTurn[] = {
    {"OpenBoardOffline", false, false, 6}, {"OpenBoardOnline", true, false, 6}, {"MapsBoard", false, true, 31}};

class LeaderboardAheadAtTheTurnTest : public LeaderboardTest, public testing::WithParamInterface<AheadAtTheTurn> {};

INSTANTIATE_TEST_SUITE_P(Boards, LeaderboardAheadAtTheTurnTest, testing::ValuesIn(kAheadAtTheTurn),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(LeaderboardAheadAtTheTurnTest, HasTheNewWeekOnceTheBackEndIsThere) {
    const AheadAtTheTurn& row = GetParam();
    support::TestBackend& backend = StartBoard(row.online);
    const std::string path = row.map ? kInfoMap : BoardPath(row.online);
    const auto asked = [&] { return backend.Received(path).size(); };
    const auto heldWeek = [&] {
        return row.map ? LeaderboardService::HasCache() : TextOf("Phone/Reset") != "0D:0H:0M";
    };
    backend.SetClock(-3);
    if (row.map) {
        LeaderboardService::OnSelectLevelViewEnter();
        Until(&LeaderboardService::HasCache);
    } else {
        Open();
    }
    const std::size_t before = asked();
    AdvanceClock(SecondsToMonday() - 2);
    Wait(3);
    EXPECT_EQ(asked(), before + 1) << "at the turn";
    EXPECT_FALSE(heldWeek()) << "the back end gave the week that is ending";
    Wait(row.askedAgainWithin);
    EXPECT_EQ(asked(), before + 2) << "once the back end is there";
    EXPECT_TRUE(heldWeek());
    Wait(80);
    EXPECT_EQ(asked(), before + 2);
}

// The device's clock set five days on before the game first starts: the back end keeps its own time from before then,
// so its week has not turned yet, and the board it gives is of the week that the device sees over.
TEST_F(LeaderboardTest, TheBackEndsClockIsNotSetWithTheDevicesBeforeTheFirstFrame) {
    support::TestBackend::Attach(*this, "leaderboard");
    SetClock(5 * 24 * 60 * 60);
    StartOffline("level=12 flower=0 energy=10");
    Open();
    Expect("Phone/Reset", "0D:0H:0M");
}

// The world map's board through the clock's moves, against a back end that keeps its own time: set a week and a day
// back the turn is held to a week, and put right it is past, so the board is asked for again; set past the back end's
// turn, the board is asked for once there and its answer, of the same week, is over too: it asks no more while the
// clock stays past it; put right, the week is the player's again and the board is asked for once.
TEST_F(LeaderboardTest, TheMapsBoardIsAskedForOnceWhenTheClockPassesItsTurn) {
    support::TestBackend& backend = SignIn();
    LeaderboardService::OnSelectLevelViewEnter();
    Until(&LeaderboardService::HasCache);
    std::size_t asked = backend.Received(kInfoMap).size();
    constexpr std::int64_t kDay = 24 * 60 * 60;
    struct Row {
        std::int64_t set;
        std::size_t asks;
        bool cached;
    };
    for (const auto& [set, asks, cached] : {Row{-8 * kDay, 0, true}, Row{8 * kDay, 1, true}, Row{5 * kDay, 1, false},
                                            Row{0, 0, false}, Row{365 * kDay, 0, false}, Row{-370 * kDay, 1, true}}) {
        SCOPED_TRACE(set);
        SetClock(static_cast<double>(set));
        Wait(80);
        EXPECT_EQ(backend.Received(kInfoMap).size(), asked += asks);
        EXPECT_EQ(LeaderboardService::HasCache(), cached);
    }
}

// The map's board answered with weeks already over: an answer that moves the turn is asked for once more, 30 s on; one
// that keeps it, no more.
TEST_F(LeaderboardTest, TheMapsBoardAsksAgainOnlyWhenTheAnswerMovesTheTurn) {
    support::TestBackend& backend = SignIn();
    backend.Answer(kInfoMap, {{.json = base::ParseJson(R"({"rankResetTime": 1})")},
                              {.json = base::ParseJson(R"({"rankResetTime": 2})")}});
    LeaderboardService::OnSelectLevelViewEnter();
    Wait(80);
    EXPECT_EQ(backend.Received(kInfoMap).size(), 1u) << "the first answer moves nothing";
    LeaderboardService::OnSelectLevelViewEnter();
    Wait(29);
    EXPECT_EQ(backend.Received(kInfoMap).size(), 2u);
    Wait(80);
    EXPECT_EQ(backend.Received(kInfoMap).size(), 3u) << "asked once more for the moved turn";
    EXPECT_FALSE(LeaderboardService::HasCache());
}

// Where the device keeps the scores, a closed board is forgotten, so that the next opening sends them; it asks no more.
TEST_F(LeaderboardTest, AClosedBoardIsForgottenAndAsksNoMore) {
    support::TestBackend& backend = SignIn();
    backend.AnswerJson("/brek/leaderboard/info/v3", R"({"rankResetTime": 1})");
    Open();
    Wait(1);
    Tap("BrekPopupLeaderboard/Close");
    Until([this] { return !Shows("BrekPopupLeaderboard"); });
    const size_t asked = backend.Received("/brek/leaderboard/info/v3").size();
    Wait(30);
    EXPECT_EQ(backend.Received("/brek/leaderboard/info/v3").size(), asked);
    EXPECT_EQ(BrekDataManager::Instance()->GetBrekLeaderboardData()->GetRankResetTime(), 0);
}

TEST_F(LeaderboardTest, WinsScoreAtOnceAndWaitUntilTheyAreAccepted) {
    support::TestBackend& backend = SignIn();
    LeaderboardService::OnSelectLevelViewEnter();
    Until(&LeaderboardService::HasCache);

    for (const int score : {14, 18}) {
        LeaderboardService::SubmitMissionAtEndGame(5, {2, 3}, {});
        Wait(1);
        EXPECT_EQ(LeaderboardService::Cache()->me->score, score);
    }
    const auto waiting = LeaderboardScorePendingStore::LoadAll();
    ASSERT_EQ(waiting.size(), 2);

    backend.AnswerJson("/brek/leaderboard/submit-mission",
                       R"({"me": {"score": 20, "rank": 9}, "acceptedUuids": [")" + waiting[0].uuid + "\"]}");
    std::vector<int> ranks;
    LeaderboardService::SubmitMissionAtEndGame(5, {}, [&](const auto& outcome) { ranks.push_back(outcome->Me->rank); });
    Wait(1);
    EXPECT_EQ(ranks, (std::vector{0, 9}));
    ASSERT_EQ(LeaderboardScorePendingStore::LoadAll().size(), 1);
    EXPECT_EQ(LeaderboardScorePendingStore::LoadAll()[0].missionIds, (std::vector{2, 3}));
}

TEST_F(LeaderboardTest, FailedFetchesBackOffAndStopAtTheSixth) {
    support::TestBackend& backend = SignIn();
    backend.Answer(kInfoMap, {{.status = 500}});
    LeaderboardService::OnSelectLevelViewEnter();
    Wait(1);
    for (const auto& [seconds, requests] : {std::pair{3, 1}, {2, 2}, {13, 2}, {2, 3}, {28, 3}, {2, 4}, {150, 6}}) {
        Wait(static_cast<float>(seconds));
        EXPECT_EQ(backend.Received(kInfoMap).size(), requests);
    }
}

// Without a board to show, a failed fetch forgets the waiting scores: on a full disk they stay whole, and it still
// tries again.
TEST_F(LeaderboardTest, AFailedFetchOnAFullDiskKeepsTheScoresAndTriesAgain) {
    support::FullDisk disk;  // before the game opens its files
    support::TestBackend& backend = SignIn();
    backend.Answer(kInfoMap, {{.status = 500}});
    LeaderboardScorePendingStore::Insert({.uuid = "a", .levelId = 5, .missionIds = {2}});
    LeaderboardScorePendingStore::Insert({.uuid = "b", .levelId = 5, .missionIds = {3}});
    disk.Fill();
    LeaderboardService::OnSelectLevelViewEnter();
    Wait(1);
    EXPECT_EQ(LeaderboardScorePendingStore::LoadAll().size(), 2u);
    Wait(5);
    EXPECT_EQ(backend.Received(kInfoMap).size(), 2);
}

// A player idle on the map while the board cannot be fetched, on a full disk: what its retries and the rest of the
// game write aside is refused, and the player is told so once, as the disk's, never as "not saved".
class LeaderboardIdleOnAFullDiskTest : public LeaderboardTest, public testing::WithParamInterface<int> {
protected:
    support::FullDisk disk;  // before the game opens its files
};

TEST_P(LeaderboardIdleOnAFullDiskTest, IsToldOfTheRetriesAtMostOnceAndNeverAsNotSaved) {
    const int waiting = GetParam();
    support::TestBackend& backend = SignIn();
    backend.Answer(kInfoMap, {{.status = 500}});
    for (int score = 0; score < waiting; ++score)
        LeaderboardScorePendingStore::Insert({.uuid = fmt::format("s{}", score), .levelId = 5, .missionIds = {2}});
    std::vector<base::WriteKind> refused;
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal& no) { refused.push_back(no.kind); });
    disk.Fill();
    LeaderboardService::OnSelectLevelViewEnter();
    int told = 0;
    for (int second = 0; second < 120; ++second) {  // every retry
        Wait(1);
        if (!Shows("PopupMessage")) continue;
        ++told;
        Expect("PopupMessage/Title", Tr("DISK_FULL_TITLE"));
        Expect("PopupMessage/Message", Tr("DISK_FULL_KEPT_TEXT"));
        Tap("PopupMessage/Confirm");
        Gone("PopupMessage");
    }
    base::OnWriteRefused().Unsubscribe(this);
    EXPECT_GE(backend.Received(kInfoMap).size(), 4u);
    EXPECT_LE(told, 1);
    EXPECT_THAT(refused, testing::Each(base::WriteKind::Aside));
    EXPECT_EQ(LeaderboardScorePendingStore::LoadAll().size(), static_cast<size_t>(waiting));
    disk.Free();
}

INSTANTIATE_TEST_SUITE_P(, LeaderboardIdleOnAFullDiskTest, testing::Values(0, 2),
                         [](const testing::TestParamInfo<int>& waiting) {
                             return waiting.param == 0 ? std::string("NothingWaits") : std::string("ScoresWait");
                         });

// Where no score waits, forgetting them writes nothing, and a full disk has nothing to refuse.
TEST_F(LeaderboardTest, ForgettingNoWaitingScoreWritesNothing) {
    support::FullDisk disk;
    SignIn();
    int refused = 0;
    base::OnWriteRefused().Subscribe(this, [&](const base::WriteRefusal&) { ++refused; });
    disk.Fill();
    EXPECT_NO_THROW(LeaderboardScorePendingStore::ClearAll());
    base::OnWriteRefused().Unsubscribe(this);
    disk.Free();
    EXPECT_EQ(refused, 0);
}

// On a full disk a win's score cannot be kept for sending: it scores nothing, and the victory is told as ever.
TEST_F(LeaderboardTest, AWinWhoseScoreTheFullDiskCannotKeepScoresNothing) {
    support::FullDisk disk;
    SignIn();
    LeaderboardService::OnSelectLevelViewEnter();
    Until(&LeaderboardService::HasCache);
    disk.Fill();
    int reports = 0;
    LeaderboardService::SubmitMissionAtEndGame(5, {2, 3}, [&](const auto&) { ++reports; });
    Wait(1);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(LeaderboardScorePendingStore::LoadAll().empty());
    EXPECT_EQ(LeaderboardService::Cache()->me->score, 0);
}

// The back end took a score that the full disk will not let the game forget: the board shows, the score waits, and it
// is forgotten once there is room.
TEST_F(LeaderboardTest, AnAcceptedScoreThatTheFullDiskKeepsIsForgottenLater) {
    support::FullDisk disk;
    support::TestBackend& backend = SignIn();
    LeaderboardScorePendingStore::Insert({.uuid = "a", .levelId = 5, .missionIds = {2}});
    backend.AnswerJson(kInfoMap, R"({"rankResetTime": 4102444800000, "acceptedUuids": ["a"]})");
    disk.Fill();
    LeaderboardService::OnSelectLevelViewEnter();
    Until(&LeaderboardService::HasCache);
    EXPECT_EQ(LeaderboardScorePendingStore::LoadAll().size(), 1u);
    disk.Free();
    LeaderboardService::OnSelectLevelViewEnter();
    Until([] { return LeaderboardScorePendingStore::LoadAll().empty(); });
    EXPECT_EQ(backend.Received(kInfoMap).size(), 2);
}

// A week that has ended, on a full disk: its scores stay whole, and the next week is asked for all the same.
TEST_F(LeaderboardTest, AWeekThatEndsOnAFullDiskKeepsItsScoresAndAsksAgain) {
    support::FullDisk disk;
    support::TestBackend& backend = SignIn();
    LeaderboardService::OnSelectLevelViewEnter();
    Until(&LeaderboardService::HasCache);
    LeaderboardScorePendingStore::Insert({.uuid = "a", .levelId = 5, .missionIds = {2}});
    disk.Fill();
    SetClock(5 * 24 * 60 * 60);
    Wait(2);
    EXPECT_EQ(LeaderboardScorePendingStore::LoadAll().size(), 1u);
    EXPECT_EQ(backend.Received(kInfoMap).size(), 2);
}

TEST_F(LeaderboardTest, OnlineRewardComesFromTheBackEnd) {
    support::TestBackend& backend = StartOnline();
    backend.AnswerJson("/brek/leaderboard", R"({"rankResetTime": 4102444800000, "rewardAvailable": true})");
    backend.AnswerJson("/brek/leaderboard/collect-reward",
                       R"({"success": true, "reward": {"flower": 30}, "userProperty": {"flower": 330}})");
    Open();
    Wait(1);
    Tap("BrekPopupLeaderboard/Claim");
    Until("BrekPopupLeaderboard/Reward");
    Expect("PrizeAmount", "X30");
    EXPECT_EQ(Balances().flower, 330);
}

// Where the back end keeps the scores the device keeps none and sends none: the map's visit and a win ask for nothing,
// and the open board stays open, as nothing failed.
TEST_F(LeaderboardTest, OnlineTheDeviceNeitherKeepsNorSendsScores) {
    support::TestBackend& backend = StartOnline();
    backend.AnswerJson("/brek/leaderboard", R"({"rankResetTime": 4102444800000})");
    Open();
    LeaderboardService::OnSelectLevelViewEnter();
    std::vector<bool> outcomes;
    LeaderboardService::SubmitMissionAtEndGame(5, {2, 3},
                                               [&](const auto& outcome) { outcomes.push_back(outcome.has_value()); });
    LeaderboardService::OnEndGameButtonPressed();
    Wait(40);
    EXPECT_EQ(outcomes, (std::vector{false}));
    EXPECT_FALSE(LeaderboardService::HasCache());
    EXPECT_TRUE(backend.Received(kInfoMap).empty());
    EXPECT_TRUE(backend.Received("/brek/leaderboard/submit-mission").empty());
    EXPECT_TRUE(Shows("BrekPopupLeaderboard"));
}

TEST(LeaderboardResetTime, CountsWholeDaysHoursAndMinutes) {
    constexpr std::int64_t kMinute = 60'000;
    constexpr std::int64_t kDay = 24 * 60 * kMinute;
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {kDay + 61 * kMinute + 1'000, "1D:1H:1M"},  // seconds are dropped
        {59'999, "0D:0H:0M"},
        {0, "0D:0H:0M"},
        {-kDay, "0D:0H:0M"},
        {4 * kDay + 12 * 60 * kMinute - 1, "4D:11H:59M"},
        {400 * kDay, "400D:0H:0M"},
    };
    for (const auto& [remaining, text] : cases) EXPECT_EQ(LeaderboardResetTimeFormatter::Format(remaining), text);
    EXPECT_TRUE(LeaderboardResetTimeFormatter::IsElapsed(0));
    EXPECT_FALSE(LeaderboardResetTimeFormatter::IsElapsed(1));
}

}  // namespace
}  // namespace game
