#include "core/player/data_manager.h"
#include "minigames/hub/mini_game_missions.h"
#include "minigames/hub/mini_game_view.h"
#include "support/session_test.h"

namespace game {
namespace {

constexpr char kMissions[] = "/brek/user/mission/reward-portal";

class HubTest : public support::SessionTest {
protected:
    void OpenHub() {
        Tap("BtnMiniGame");
        Until("MiniGame/Cards/MINI_STINGFALL");
        Wait(1);
    }
};

TEST_F(HubTest, OnlineTheHubAsksForTheMissionListsOnlyWhileItLacksThem) {
    support::TestBackend& backend = SignInAsGuest("minigames");
    BrekDataManager::Instance()->UpdateMiniGameData({{.source = "MINI_STINGFALL", .availablePlayTimes = 2}});
    OpenHub();
    EXPECT_EQ(backend.Received(kMissions).size(), 1u);
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1"));
    EXPECT_FALSE(
        Shows("MiniGame/Cards/MINI_STINGFALL/Missions/Mission2"));  // the reply had one: no icon is left unpaired
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play"));
    Tap("MiniGame/Back");
    Gone("MiniGame");
    OpenHub();
    EXPECT_EQ(backend.Received(kMissions).size(), 1u);
}

TEST_F(HubTest, AGameMissingFromThePlayersDataStaysLockedAndAScenelessLaunchSaysSo) {
    support::TestBackend& backend = SignInAsGuest("minigames");
    (void)backend;
    BrekDataManager::Instance()->UpdateMiniGameData({{.source = "MINI_STINGFALL", .availablePlayTimes = 1}});
    OpenHub();
    EXPECT_TRUE(Shows("MiniGame/Cards/MINI_HOOPGRUB/Requirement"));
    EXPECT_FALSE(Shows("MiniGame/Cards/MINI_HOOPGRUB/TimePlayed/Play"));

    auto* hub = engine::FindComponent<MiniGameView>();
    ASSERT_TRUE(hub);
    hub->OnClickedPlay("NoSuchScene");
    Until("PopupMessage");
    EXPECT_FALSE(hub->IsMiniGameLoaded());  // a failed load lets the player try again
}

TEST_F(HubTest, OnlineAClaimThatFailsChangesNothingAndOneThatSucceedsCollectsTheMission) {
    support::TestBackend& backend = SignInAsGuest("minigames");
    backend.AnswerJson(kMissions, R"({
        "MINI_STINGFALL": [{"missionId": 1001, "requireCount": 1, "achivedCount": 1, "status": "COMPLETED",
                            "rewards": {"towerCode": "TOWER_MATABELE_ANT_NURSE"}}],
        "MINI_HOOPGRUB": [], "MINI_CYCLOPUFF": []})");
    backend.Answer("/brek/user/mission/claim-reward",
                   {{.body = R"({"success": false})"}, {.body = R"({"success": true, "claimable": false})"}});
    BrekDataManager::Instance()->GetUserData()->UpdateCurrentProgress(2, 16);
    OpenHub();
    Until("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1/Noti");

    Tap("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1");
    Until("MissionPopup/Claim");
    Wait(0.5f);
    Tap("MissionPopup/Claim");
    Wait(2);
    EXPECT_FALSE(Shows("TowerReward/Prize"));
    EXPECT_EQ(MiniGameMissions::Of(BrekMiniGame::MINI_STINGFALL).front().status, "COMPLETED");

    Tap("MissionPopup/Claim");
    Until("TowerReward/Prize");
    const auto claims = backend.Received("/brek/user/mission/claim-reward");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_NE(claims[1].body.find("1001"), std::string::npos);
    EXPECT_NE(claims[1].body.find("ACHIEVEMENT"), std::string::npos);
    EXPECT_EQ(MiniGameMissions::Of(BrekMiniGame::MINI_STINGFALL).front().status, "COLLECTED");
    Tap("TowerReward");
    Until("MiniGame/Cards/MINI_STINGFALL/Missions/Mission1/Checked");
}

}  // namespace
}  // namespace game
