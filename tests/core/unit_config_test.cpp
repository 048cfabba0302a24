/*
 * Checks how player data from the login and from the server reaches the unit configs, and how
 * configs are looked up by code and level. Towers are cloned first, so that levels are applied to
 * the run's copies while the loaded assets stay as shipped. The cases that level towers therefore
 * call EnsureTowerConfigsCloned before the data arrives and then read the copies through
 * BrekUnitConfigManager.
 */
#include "backend/records/player_records.h"
#include "battle/bosses/boss_data.h"
#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/tower_data.h"
#include "core/units/enemy.h"
#include "core/units/enemy_wave_list.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "support/game_test.h"
#include "support/test_backend.h"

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
    // An unknown code and a null entry stand before the real tower, so the levelling has to step
    // over both to reach it.
    player.SetGameData(
        base::FromJsonText<std::shared_ptr<BrekGameData>>(R"({"galleryInfo": {"towers": {"normalTowers": [
        {"towerCode": "NOBODY"}, null, {"towerCode": "TOWER_CATERPILLAR", "currentTowerlevel": 5}]}}})"));

    units.GetDataFromLogin();
    EXPECT_GT(units.GetConfigTowerByTowerCode("TOWER_CATERPILLAR")->hp, shippedHp);
    EXPECT_EQ(BrekTower::Load("TOWER_CATERPILLAR")->hp, shippedHp);
    EXPECT_TRUE(player.GetEnemyData()->IsAvailable());

    // Cloning again starts from the assets, so the levels applied above are gone and hp is back at
    // the shipped value.
    units.CloneTowersAndPowerUpsConfig();
    EXPECT_EQ(units.GetConfigTowerByTowerCode("TOWER_CATERPILLAR")->hp, shippedHp);
}

TEST_F(UnitConfig, TheGalleryBringsLevelsStockAndOwnershipAndABadReplyLosesNothing) {
    constexpr char kGallery[] = "/brek/gallery/info";
    options.settings.offlineMode = false;
    support::TestBackend& backend = support::TestBackend::Attach(*this);
    // The answers are used in turn: the first pass of the loop gets the full gallery, the second a
    // reply with null towers and no power-ups.
    backend.Answer(kGallery, {{.body = R"({
        "towers": {"normalTowers": [{"towerCode": "TOWER_CATERPILLAR", "currentTowerlevel": 5}]},
        "powerups": [{"powerUpCode": "POWERUP_HEAL", "quantity": 3, "userLevelUnblock": 12}]})"},
                              {.body = R"({"towers": null})"}});
    backend.AnswerJson("/brek/user/gallery/tower/rent", R"([{"towerCode": "TOWER_MANTIS"}])");
    StartOnStage();
    BrekOfflineModeGate::SetIsEnabled(false);
    BrekUnitConfigManager& units = *BrekUnitConfigManager::Instance();
    BrekDataManager& player = *BrekDataManager::Instance();
    units.EnsureTowerConfigsCloned();

    // Both passes expect the same values, so the second shows that a bad reply wipes neither
    // level, ownership nor stock. POWERUP_WIND is in neither reply and keeps its 100.
    for (int reply = 0; reply < 2; ++reply) {
        units.GetGalleryDataFromServer();
        units.GetRentTowerFromServer();
        Wait(1);
        EXPECT_EQ(units.GetConfigTowerByTowerCode("TOWER_CATERPILLAR")->level, 5);
        EXPECT_TRUE(player.GetTowerData()->GetTowerDataByCode("TOWER_CATERPILLAR"));
        EXPECT_TRUE(player.GetTowerData()->GetRentTowerDataByCode("TOWER_MANTIS"));
        EXPECT_EQ(units.GetConfigPowerUpByCode("POWERUP_HEAL")->numberOfUse, 3);
        EXPECT_EQ(units.GetConfigPowerUpByCode("POWERUP_WIND")->numberOfUse, 100);
    }
    EXPECT_EQ(backend.Received("/brek/gallery/powerup/skilltree-info").size(), 2u);
    // The gallery unlocks this power-up at user level 12, so 11 is still short and 12 is enough.
    for (const int level : {11, 12}) {
        player.GetUserData()->UpdateCurrentProgress(1, level);
        EXPECT_EQ(BrekPowerUpOwnership::IsUnlocked("POWERUP_HEAL"), level == 12);
    }
}

TEST_F(UnitConfig, FindsPestsByCodeAndLevelsByNumber) {
    StartOnStage();
    const BrekUnitConfigManager& units = *BrekUnitConfigManager::Instance();
    EXPECT_TRUE(units.GetConfigEnemyByCode("ENEMY_APHID"));
    EXPECT_EQ(units.GetConfigLevelWaveLists(2), LoadAsset<BrekEnemyWaveList>("Level002"));
    // Level 999 has no list of its own and gets the one of level 100.
    EXPECT_EQ(units.GetConfigLevelWaveLists(999), units.GetConfigLevelWaveLists(100));
}

// The gallery lists bosses among the pests, from cards that must say what the bosses themselves are.
TEST_F(UnitConfig, EveryListedPestHasDataAndABossCardAgreesWithItsBoss) {
    StartOnStage();
    const std::map<std::string, std::shared_ptr<BrekBoss>> bosses = {
        {"ENEMY_WORM_KING", LoadAsset<BrekBoss>("BOSS_WORM")},
        {"ENEMY_BEETLE_KING", LoadAsset<BrekBossBeetleKing>("BOSS_BEETLE_KING")},
        {"ENEMY_SCORPION_KING", LoadAsset<BrekBossScorpionKing>("BOSS_SCORPION_KING")},
        {"ENEMY_HORNET_QUEEN", LoadAsset<BrekBossHornetQueen>("BOSS_HORNET_QUEEN")}};
    const BrekUnitConfigManager& units = *BrekUnitConfigManager::Instance();
    int bossesListed = 0;
    for (const auto& record : ConfigManager::Instance()->ConfigEnemyInfo().Records()) {
        SCOPED_TRACE(record.enemyCode);
        const auto pest = units.GetConfigEnemyByCode(record.enemyCode);
        ASSERT_TRUE(pest);
        const auto boss = bosses.find(record.enemyCode);
        // Ordinary pests need only have data; the comparison below is for the four bosses.
        if (boss == bosses.end()) continue;
        ++bossesListed;
        EXPECT_EQ(pest->hp, boss->second->hp);
        EXPECT_EQ(pest->damagePoint, boss->second->attackPoint);
        EXPECT_EQ(pest->defensePoint, boss->second->defensePoint);
        const auto& mine = pest->attributes;
        const auto& its = boss->second->attributes;
        // Names are compared, not values, which works even where the two sides use enum types of
        // their own.
        EXPECT_EQ(base::EnumName(mine.attackType), base::EnumName(its.attackType));
        EXPECT_EQ(base::EnumName(mine.damageType), base::EnumName(its.damageType));
        EXPECT_EQ(base::EnumName(mine.armorType), base::EnumName(its.armorType));
    }
    // Without this count a boss whose code dropped out of the table would go unchecked and the
    // test would still pass.
    EXPECT_EQ(bossesListed, 4);
}

}  // namespace
}  // namespace game
