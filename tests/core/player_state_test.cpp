#include "backend/client/offline_mode_gate.h"
#include "core/player/cool_down_manager.h"
#include "core/player/data_manager.h"
#include "offline/currency/energy_service.h"
#include "store/user/snapshot_store.h"
#include "support/game_test.h"

namespace game {
namespace {

class PlayerStateTest : public support::GameTest {
protected:
    static BrekDataManager& SignIn() {
        BrekOfflineModeGate::SetIsEnabled(true);
        SnapshotStore::OpenForUser("player.db");
        BrekDataManager::Instance()->HydrateFromStore();
        return *BrekDataManager::Instance();
    }
};

TEST_F(PlayerStateTest, EnergyComesBackAcrossARestart) {
    StartOnStage();
    BrekDataManager& player = SignIn();
    player.UpdateEnergy(9 - player.GetUserData()->Energy());
    EnergyService::OnEnergyConsumed();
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

}  // namespace
}  // namespace game
