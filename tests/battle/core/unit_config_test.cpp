/*
 * Checks that the config manager keeps its own copies of the shipped tower assets: a login raises
 * a copy's level while the asset stays as it was, and cloning again brings the shipped numbers
 * back. The second test covers lookups by enemy code and by level number. Both tests start a stage
 * before they touch the singletons.
 */
#include "backend/records/player_records.h"
#include "battle/core/unit_config_manager.h"
#include "battle/towers/tower.h"
#include "core/player/data_manager.h"
#include "core/units/enemy_wave_list.h"
#include "support/game_test.h"

namespace game {
namespace {

using UnitConfig = support::GameTest;

TEST_F(UnitConfig, TheLoginLevelsTheRunsCopiesAndSkipsWhatItLacks) {
    StartOnStage();
    BrekUnitConfigManager& units = *BrekUnitConfigManager::Instance();
    BrekDataManager& player = *BrekDataManager::Instance();
    units.EnsureTowerConfigsCloned();
    const float shippedHp = BrekTower::Load("TOWER_CATERPILLAR")->hp;
    player.GetEnemyData()->UpdateData({std::make_shared<ServerEnemyConfig>()});
    // An unknown code and a null entry stand before the real tower, so its hp rises only if both
    // are skipped and the walk goes on.
    player.SetGameData(
        base::FromJsonText<std::shared_ptr<BrekGameData>>(R"({"galleryInfo": {"towers": {"normalTowers": [
        {"towerCode": "NOBODY"}, null, {"towerCode": "TOWER_CATERPILLAR", "currentTowerlevel": 5}]}}})"));

    units.GetDataFromLogin();
    EXPECT_GT(units.GetConfigTowerByTowerCode("TOWER_CATERPILLAR")->hp, shippedHp);
    EXPECT_EQ(BrekTower::Load("TOWER_CATERPILLAR")->hp, shippedHp);
    EXPECT_TRUE(player.GetEnemyData()->IsAvailable());

    units.CloneTowersAndPowerUpsConfig();
    EXPECT_EQ(units.GetConfigTowerByTowerCode("TOWER_CATERPILLAR")->hp, shippedHp);
}

TEST_F(UnitConfig, FindsPestsByCodeAndLevelsByNumber) {
    StartOnStage();
    const BrekUnitConfigManager& units = *BrekUnitConfigManager::Instance();
    EXPECT_TRUE(units.GetConfigEnemyByCode("ENEMY_APHID"));
    EXPECT_EQ(units.GetConfigLevelWaveLists(2), LoadAsset<BrekEnemyWaveList>("Level002"));
    EXPECT_EQ(units.GetConfigLevelWaveLists(999), units.GetConfigLevelWaveLists(100));
}

}  // namespace
}  // namespace game
