/*
 * Checks what happens when a finished run is reported: the request sent, the reward credited, the
 * missions replaced and the result screen told. The online tests sign in through SignedInToTheHub,
 * which loads the mission lists first, so a change to them can be told from a first load.
 * ScreenDiary stands in for the result screen and records its callbacks, while the balances, plays
 * and missions are read from the game's own stores. The last test works offline, where the device
 * settles the reward by itself.
 */
#include "minigames/hub/framework/result_report.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "minigames/hub/mini_game_missions.h"
#include "minigames/into_a_run.h"
#include "support/session_test.h"

namespace game {
namespace {

constexpr char kReward[] = "/brek/minigame/endgame-reward";

// What a result screen was told, for as long as it lives.
struct ScreenDiary : base::Tracked {
    // One entry for each call, so the size shows how often the screen was told as well as what.
    std::vector<int> rewards;
    std::vector<std::vector<MissionData>> missions;

    // Passes itself as the owner along with callbacks that capture this, so they may run only
    // while the diary lives.
    MiniGameReport::Screen Screen() {
        return {this, [this](int reward) { rewards.push_back(reward); },
                [this](const std::vector<MissionData>& list) { missions.push_back(list); }};
    }
};

class ResultReportTest : public SignedInToTheHub {
protected:
    static int Amber() { return BrekDataManager::Instance()->GetUserData()->Amber(); }
    // Looks at the first mission only, and an empty list matches no status.
    static int MissionStatusIs(BrekMiniGame game, std::string_view status) {
        const auto list = MiniGameMissions::Of(game);
        return !list.empty() && list.front().status == status;
    }
};

TEST_F(ResultReportTest, AnOnlineRewardIsCreditedOnceAndReplacesOnlyThatGamesMissions) {
    support::TestBackend& backend = SignIn();
    const int amber = Amber();
    ScreenDiary screen;
    MiniGameReport::Report(BrekMiniGame::MINI_CYCLOPUFF, 12, screen.Screen());
    Until([&] { return !screen.rewards.empty(); });
    // The first reward has already arrived; the extra second gives a second credit time to show up
    // in the checks below.
    Wait(1);

    ASSERT_EQ(backend.Received(kReward).size(), 1u);
    const base::Json sent = backend.Received(kReward)[0].Json();
    EXPECT_EQ(sent.at("source").as_string(), "MINI_CYCLOPUFF");
    EXPECT_EQ(sent.at("score").as_int64(), 12);
    EXPECT_EQ(sent.at("ticketType").as_string(), "WATCH_ADS");  // the signed-in data held no plays for it
    EXPECT_EQ(screen.rewards, std::vector<int>{5});
    EXPECT_EQ(Amber(), amber + 5);
    EXPECT_TRUE(MissionStatusIs(BrekMiniGame::MINI_CYCLOPUFF, "COMPLETED"));
    // The reply concerned Cyclopuff, so Stingfall's list must keep the status it was loaded with.
    EXPECT_TRUE(MissionStatusIs(BrekMiniGame::MINI_STINGFALL, "ACTION"));
    ASSERT_EQ(screen.missions.size(), 1u);
    EXPECT_EQ(screen.missions[0].front().status, "COMPLETED");
    EXPECT_EQ(BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_CYCLOPUFF), 2);
}

// Online the back end pays a doubled reward with the ad that earned it: the device asks for nothing to be paid and
// reads the balances it holds now.
TEST_F(ResultReportTest, OnlineADoubledRewardReadsTheBalancesTheBackEndPaid) {
    support::TestBackend& backend = SignIn();
    backend.AnswerJson("/brek/home/reload-property", R"({"flower": 10, "nectar": 777, "genes": 3, "amber": 4})");
    bool done = false;
    // The done callback stores the balances itself, and the nectar check below reads what it
    // stored. A refusal leaves done false, so the wait below fails.
    Economy().DoubleMiniGameReward("MINI_STINGFALL", {.done =
                                                          [&](const UserProperty& balances) {
                                                              EconomyApplier::Apply(balances);
                                                              done = true;
                                                          },
                                                      .refused = [](const EconomyRefusal&) {}});
    Until([&] { return done; });
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Nectar(), 777);
    EXPECT_EQ(backend.Received("/brek/home/reload-property").size(), 1u);
    // Doubling must not be sent as another finished run, which would be rewarded on its own.
    EXPECT_TRUE(backend.Received(kReward).empty());
}

TEST_F(ResultReportTest, AReplyThatComesAfterTheScreenHasGoneStillUpdatesTheData) {
    support::TestBackend& backend = SignIn();
    // The delay of 1 keeps the reply on its way while the screen is destroyed, and the wait of 3
    // outlasts it.
    backend.Answer(kReward, {{.json = base::ParseJson(R"({"reward": {"amber": 5}, "missionsInfo": []})"), .delay = 1}});
    const int amber = Amber();
    // Held by pointer so that the test can end the screen's life in the middle of the request.
    auto screen = std::make_unique<ScreenDiary>();
    MiniGameReport::Report(BrekMiniGame::MINI_CYCLOPUFF, 3, screen->Screen());
    screen.reset();  // the player left the result before the answer; its callbacks would crash now
    Wait(3);
    EXPECT_EQ(Amber(), amber + 5);
    // An empty missionsInfo is still an answer and clears the list, unlike a reply without the
    // field, which keeps it.
    EXPECT_TRUE(MiniGameMissions::Of(BrekMiniGame::MINI_CYCLOPUFF).empty());
}

TEST_F(ResultReportTest, WhatAReplyLeavesOutKeepsWhatIsStored) {
    support::TestBackend& backend = SignIn();
    BrekDataManager::Instance()->UpdateMiniGameData({{.source = "MINI_HOOPGRUB", .availablePlayTimes = 1}});
    // Carries no reward, plays or missions, so whatever changes after it would have been made up
    // on the device.
    backend.AnswerJson(kReward, R"({"status": "SUCCESS"})");
    const int amber = Amber();
    ScreenDiary screen;
    MiniGameReport::Report(BrekMiniGame::MINI_HOOPGRUB, 400, screen.Screen());
    Until([&] { return !screen.rewards.empty(); });

    EXPECT_EQ(backend.Received(kReward)[0].Json().at("ticketType").as_string(), "FREE");
    // The screen is told 0 rather than nothing, so it does not wait for a reward that never comes.
    EXPECT_EQ(screen.rewards, std::vector<int>{0});
    EXPECT_EQ(Amber(), amber);
    // Online the device does not count the play down itself: 1 before the report is still 1 after
    // it.
    EXPECT_EQ(BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_HOOPGRUB), 1);
    ASSERT_EQ(screen.missions.size(), 1u);
    EXPECT_TRUE(MissionStatusIs(BrekMiniGame::MINI_HOOPGRUB, "ACTION"));
}

TEST_F(ResultReportTest, OfflineAPlayAfterMidnightIsFreeEvenWhenTheHeldCountSaysNone) {
    Play("given level=16 nectar=0 away=0");
    Until("MainMenu");
    // Yesterday's count, as the hub last saw it: no free plays left.
    BrekDataManager::Instance()->UpdateMiniGameData({{.source = "MINI_STINGFALL", .availablePlayTimes = 0}});
    ScreenDiary screen;
    MiniGameReport::Report(BrekMiniGame::MINI_STINGFALL, 10, screen.Screen());

    // There is no wait after Report, because offline the reward is handed over before the call
    // returns. The save starts with 0 nectar, so the balance must equal the reward of 40.
    EXPECT_EQ(screen.rewards, std::vector<int>{40});
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Nectar(), 40);
    // The held count was 0 and a run has just been reported, so 2 can only come from a refill for
    // the new day.
    EXPECT_EQ(BrekDataManager::Instance()->GetAvailablePlayTimesMiniGame(BrekMiniGame::MINI_STINGFALL), 2);
}

}  // namespace
}  // namespace game
