#include <cmath>

#include "battle/core/unit_config_manager.h"
#include "battle/towers/tower.h"
#include "battle/towers/tower_controller.h"
#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "offline/towers/tower_service.h"
#include "support/battle_test.h"
#include "support/session_test.h"

namespace game {
namespace {

constexpr char kCaterpillar[] = "TOWER_CATERPILLAR";
constexpr char kLevelUpPath[] = "/brek/user/gallery/tower/normal/level-up";
constexpr char kBoostPath[] = "/brek/user/gallery/tower/normal/booster";

BrekDataManager& Player() {
    return *BrekDataManager::Instance();
}

TowerData& Record(std::string_view code) {
    return *Player().GetTowerData()->GetTowerDataByCode(code);
}

// What the collection pays for is what the battle fields.
class ProgressionInBattleTest : public support::BattleTest {};

TEST_F(ProgressionInBattleTest, LevelsAndTheFirstSkillAreFieldedInTheNextBattle) {
    SignIn();
    for (int levelUp = 0; levelUp < 3; ++levelUp) ASSERT_TRUE(TowerService::TryUpgradeLevel(kCaterpillar).IsOk());
    ASSERT_TRUE(TowerService::TryUpgradeSkillTree(kCaterpillar, TowerStatsType::SUPPORT).IsOk());
    Player().HydrateFromStore();
    loadout = {kCaterpillar};
    StartBattle();

    const auto authored = BrekTower::Load(kCaterpillar);
    const TowerRef tower = Deploy(kCaterpillar, 1, 2);
    const float threeLevels = std::pow(1.04f, 3.f);
    EXPECT_NEAR(tower->Data()->damagePoint, authored->damagePoint * threeLevels, 1e-3f);
    EXPECT_NEAR(tower->HpDefault, authored->hp * threeLevels, 1e-2f);
    // The first support skill makes the caterpillar cheaper to plant.
    EXPECT_LT(BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(kCaterpillar)->cost, authored->cost);
}

class GalleryOnlineTest : public support::SessionTest {
protected:
    support::TestBackend& SignInOnline() {
        support::TestBackend& backend = SignInAsGuest("online");
        backend.AnswerJson(
            "/brek/user/gallery/tower/price-upgrade",
            R"({"LEVEL": [{"level": 2, "price": 5}, {"level": 3, "price": 10}, {"level": 4, "price": 20}]})");
        return backend;
    }

    void ShowCaterpillar() { Play("tap BtnGallery\nuntil Gallery\nwait 1.5\ntap TOWER_CATERPILLAR\nwait 0.5"); }
};

TEST_F(GalleryOnlineTest, ALevelUpThatFailsTwiceLeavesTheButtonToTryAgain) {
    support::TestBackend& backend = SignInOnline();
    backend.Answer(
        kLevelUpPath,
        {{.status = 500}, {.body = R"({"currentTowerLevel": 3, "property": {"flower": 300, "nectar": 4000, "genes": 110,
                                 "amber": 5, "energy": 20, "towerSlots": 5}})"}});
    backend.Answer("/brek/gallery/info", {{.drop = true}});
    ShowCaterpillar();
    Play("expect Balances/Genes/Amount \"120\"\ntap LevelUp\nwait 4");
    EXPECT_EQ(Record(kCaterpillar).currentTowerlevel, 2);

    Play("tap LevelUp\nwait 2\nexpect Pane/Info/Picture/Level \"Lv. 3\"\nexpect Balances/Genes/Amount \"110\"");
    EXPECT_EQ(Record(kCaterpillar).currentTowerlevel, 3);
    EXPECT_EQ(backend.Received(kLevelUpPath).size(), 2u);
}

TEST_F(GalleryOnlineTest, ABoostIsPaidOnceHoweverOftenBuyIsTappedWhileTheBackEndThinks) {
    support::TestBackend& backend = SignInOnline();
    backend.Answer(kBoostPath, {{.body = R"({"towerCode": "TOWER_CATERPILLAR", "boostingStats": ["ATTACK", "SUPPORT"],
                                             "property": {"flower": 300, "nectar": 3500, "genes": 120, "amber": 5,
                                                          "energy": 20, "towerSlots": 5}})",
                                 .delay = 3}});
    ShowCaterpillar();
    Play("tap Pane/Info/Boost\nuntil PopupBoostTower/Panel/Body/Buy");
    for (int tap = 0; tap < 3; ++tap) Play("tap PopupBoostTower/Panel/Body/Buy\nwait 0.5");
    Play("until PopupBoostTower/Panel/Body/Ok 10\ntap PopupBoostTower/Panel/Body/Ok\ngone PopupBoostTower");

    EXPECT_EQ(backend.Received(kBoostPath).size(), 1u);
    EXPECT_TRUE(Record(kCaterpillar).IsBoosted());
    Play("expect Balances/Nectar/Amount \"3500\"");
}

}  // namespace
}  // namespace game
