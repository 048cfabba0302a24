// The disk fills up under the game: the player is told, nothing is kept of what was refused, and the game goes on.
#include "core/player/data_manager.h"
#include "store/user/snapshot_store.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace game {
namespace {

class DiskTroubleTest : public support::GameTest {
protected:
    support::FullDisk disk;  // before the game opens its files
};

TEST_F(DiskTroubleTest, APurchaseOnAFullDiskIsRefusedAloudAndMadeOnceThereIsRoom) {
    Play(R"(given level=2 genes=500 away=0
until MainMenu
gone PopupLoading
wait 1
tap BtnGallery
until Gallery
wait 1.5
tap TOWER_CATERPILLAR
wait 1)");
    const auto genes = [] { return SnapshotStore::ReadSingleton<UserPropertyLocal>()->Genes; };
    const auto level = [] { return SnapshotStore::FindTower("TOWER_CATERPILLAR")->CurrentLevel; };
    ASSERT_EQ(genes(), 500);

    disk.Fill();
    Allow("database or disk is full");
    Play(R"(tap LevelUp
until PopupMessage
expect PopupMessage "Not saved"
shot disk_full.png
tap "OK"
gone PopupMessage)");
    EXPECT_EQ(genes(), 500);
    EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Genes(), 500);
    EXPECT_EQ(level(), 1);

    disk.Free();
    Play("tap LevelUp\nwait 2\nexpect Pane/Info/Picture/Level \"Lv. 2\"");
    EXPECT_LT(genes(), 500);
    EXPECT_EQ(level(), 2);
    Play("gone PopupMessage 0");
}

}  // namespace
}  // namespace game
