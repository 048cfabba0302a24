#include "core/player/data_manager.h"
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

}  // namespace
}  // namespace game
