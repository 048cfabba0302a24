/*
 * Plays real battles to check how the run is set up and how a fallen elite's reward reaches the
 * player. The first tests start a battle and read what the start left in the shared session state
 * and in the pests' health. The bounty tests hand a flower to the presenter, or kill an elite, and
 * then follow the reward through tap, flight, expiry or leaving. What they guard is that each
 * reward is credited exactly once, whichever way it ends. The session objects are global, so tests
 * that change them do so after the battle has started, which arms them anew.
 */
#include "battle/core/bounty/bounty_flower_widget.h"
#include "battle/core/bounty/elite_bounty_drop_item.h"
#include "battle/core/bounty/elite_bounty_presenter.h"
#include "battle/core/logic/difficulty/dda_runtime_state.h"
#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/session/run_initializers.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/hud/game_play_top_view.h"
#include "battle/hud/power_ups/top_ui_power_up_item.h"
#include "core/player/data_manager.h"
#include "core/player/power_up_data.h"
#include "core/units/enemy.h"
#include "core/units/tower.h"
#include "core/units/unit_config_manager.h"
#include "offline/logic/elite_bounty.h"
#include "offline/save/save_loading.h"
#include "store/user/snapshot_store.h"
#include "support/battle_test.h"

namespace game {
namespace {

using RunSetUp = support::BattleTest;

TEST_F(RunSetUp, AStrongLoadoutToughensPestsOverTwoWavesButNotTheNextBattlesPresets) {
    constexpr char kLevel[] = R"({
        "timeCountDownFirstWave": 0, "timeBetweenWave": 2,
        "enemyFromSettings": [{"position": [8, 0], "enemy": "ENEMY_APHID"}],
        "enemyWaves": [["APHID; lane 2"], ["APHID; lane 3"]]
    })";
    level = 35;
    // The second battle repeats the first, so a rise in health that leaked into the shared
    // configuration would show up there as a different result.
    for (int battle = 0; battle < 2; ++battle) {
        OpenBattleScene(kLevel);
        BrekUnitConfigManager& units = *BrekUnitConfigManager::Instance();
        // The tower is copied before its level is raised, because the configuration is shared.
        // Four of these at level 25 make the power of 100.
        const auto veteran = units.GetConfigAllKindsOfTower("TOWER_CATERPILLAR")->Copy();
        veteran->level = 25;
        units.SetDataSelectTowers({4, veteran});
        EXPECT_EQ(BrekDdaRunInitializer::ComputeBreakdown(level).TotalPower, 100);

        Battle().StartGamePlay();
        // Starting the battle arms the elites for the level, so they are switched off only
        // afterwards. An elite's larger health would spoil the comparison below.
        EliteRuntimeState::Session().Arm(0, 0);
        Until([] { return Enemies().size() == 3; });
        const float usual = units.GetConfigEnemyByCode("ENEMY_APHID")->hp;
        // The pest placed by the level's settings keeps its usual health. The first wave then gets
        // half of the 10% rise and the second all of it.
        EXPECT_NEAR(Enemies()[0]->HpDefault, usual, 0.5f);
        EXPECT_NEAR(Enemies()[1]->HpDefault, usual * 1.05f, 0.5f);
        EXPECT_NEAR(Enemies()[2]->HpDefault, usual * 1.10f, 0.5f);
    }
}

TEST_F(RunSetUp, ElitesBeginAtLevel15) {
    for (const auto [played, chance] : {std::pair{15, 0.06f}, {14, 0.0f}, {25, 0.05f}}) {
        level = played;
        StartBattle();
        EXPECT_FLOAT_EQ(EliteRuntimeState::Session().ResolvedChance, chance) << played;
        EXPECT_EQ(EliteRuntimeState::Session().ArmedLevel, played);
    }
}

class Bounty : public support::BattleTest {
protected:
    void DropAFlower(std::string_view waveList = "{}") {
        StartBattle(waveList);
        // The count is taken before the flower is presented, because in some cases the presenter
        // grants it at once.
        _before = Flowers();
        BrekEliteBountyPresenter::Instance()->PresentFlower(EliteBountyResult::Flower(1), {5, 2});
    }

    int Granted() const { return Flowers() - _before; }
    static EliteBountyDropItem* Drop() { return engine::FindComponent<EliteBountyDropItem>(); }

    void LeaveBattle() {
        engine::LoadScene("Stage");
        Frames(2);
    }

private:
    static int Flowers() { return BrekDataManager::Instance()->GetUserData()->Flower(); }

    int _before = 0;
};

TEST_F(Bounty, IsGrantedOnceWhenTapped) {
    DropAFlower();
    // Lying on the ground earns nothing: the flower is credited only after the tap and its flight.
    Wait(2);
    EXPECT_EQ(Granted(), 0);
    TapWorld(Drop()->GetNode()->Position());
    EXPECT_TRUE(Shows("FlowerWidget"));
    Wait(1);
    EXPECT_EQ(Granted(), 1);
    // This passes the time at which an untapped flower would expire, so a leftover timer would
    // grant a second one. Leaving the battle afterwards must not pay again either.
    Wait(25);
    EXPECT_FALSE(Shows("FlowerWidget"));
    LeaveBattle();
    EXPECT_EQ(Granted(), 1);
}

TEST_F(Bounty, IsGrantedOnceWhenItExpires) {
    DropAFlower();
    // The flower is still there at 20.5 s and gone by 21.5 s, and the expiry itself pays.
    Wait(20.5f);
    EXPECT_EQ(Granted(), 0);
    Wait(1);
    EXPECT_EQ(Drop(), nullptr);
    EXPECT_EQ(Granted(), 1);
    LeaveBattle();
    EXPECT_EQ(Granted(), 1);
}

TEST_F(Bounty, IsGrantedWhenTheBattleIsLeftFirst) {
    DropAFlower();
    LeaveBattle();
    EXPECT_EQ(Granted(), 1);
}

TEST_F(Bounty, IsGrantedOnceWhenTheBattleIsLeftDuringItsFlight) {
    DropAFlower();
    Wait(2);
    TapWorld(Drop()->GetNode()->Position());
    // The tap has started the flight but the flower has not arrived, so leaving and landing could
    // both try to pay.
    LeaveBattle();
    Wait(2);
    EXPECT_EQ(Granted(), 1);
}

TEST_F(Bounty, AFallenEliteGivesBackItsSlotAndDropsOneUseOfAnEquippedPowerUp) {
    constexpr char kCode[] = "POWERUP_FREEZE";
    level = 20;
    powerUps = {kCode};
    SignIn();
    // The store is changed first and then loaded into the running game, and the card's uses are
    // set before the battle starts. Both counts therefore begin at 3 and should end at 4.
    SnapshotStore::MutatePowerup(WriteKind::PlayersAction, kCode, [](UserPowerupLocal& row) { row.Quantity = 3; });
    SaveLoading::HydrateFromStore();
    BrekUnitConfigManager::Instance()->GetConfigPowerUpByCode(kCode)->numberOfUse = 3;
    StartBattle();
    const BrekPowerUp& card = *Battle().GamePlayTopUI()->GetPowerUpItemByCode(kCode)->Data();
    // At this level elites are not due in the first wave, so the battle is moved on to the second.
    DdaRuntimeState::Session().CurrentWaveIndex = 1;
    // A chance of 1 makes the next pest an elite, and the single slot keeps the one after it
    // ordinary. That is why the second spawn below can serve as the measure for doubled health.
    EliteRuntimeState::Session().Arm(1, 1);
    // A roll of 0.2 is too high for a flower and low enough for a power-up.
    EliteRuntimeState::Session().RollSource = [] { return 0.2f; };

    const EnemyRef elite = Spawn("ENEMY_APHID", 5, 2);
    EXPECT_EQ(elite->HpDefault, 2 * Spawn("ENEMY_APHID", 9, 0)->HpDefault);
    elite->TakeDamage(1e6f);
    Wait(4);
    EXPECT_EQ(EliteRuntimeState::Session().ActiveEliteCount, 0);
    EXPECT_EQ(engine::TimeScale(), 1);
    ASSERT_NE(Drop(), nullptr);
    TapWorld(Drop()->GetNode()->Position());
    Wait(1);
    EXPECT_EQ(card.numberOfUse, 4);
    EXPECT_EQ(BrekDataManager::Instance()->GetPowerUpData()->GetPowerUpInfoByCode(kCode)->quantity, 4);
}

TEST_F(Bounty, FliesStraightInARandomModeAndSurvivesAFlushOnTheWay) {
    DropAFlower(R"({"coreGamePlay": "CORE_GAMEPLAY_3", "towerUseRandomLogic": "RandomTowers"})");
    EXPECT_EQ(Drop(), nullptr);
    EXPECT_TRUE(Shows("BountyDropIcon") || Shows("FlowerWidget"));
    // Flushing pays whatever is pending, so the flower in flight must not be paid again when it
    // lands.
    BrekEliteBountyPresenter::Instance()->FlushPending();
    Wait(3);
    EXPECT_EQ(Granted(), 1);
    EXPECT_FALSE(Shows("BountyDropIcon"));
}

TEST_F(Bounty, IsGrantedAtOnceWhenThePresenterHasNoFlowerCounter) {
    for (const char* waveList :
         {"{}", R"({"coreGamePlay": "CORE_GAMEPLAY_3", "towerUseRandomLogic": "RandomTowers"})"}) {
        StartBattle(waveList);
        BrekEliteBountyPresenter::Instance();
        // Without the counter there is nothing for the flower to fly to, and the reward must still
        // arrive.
        engine::FindComponent<BountyFlowerWidget>(true)->GetNode()->Destroy();
        Frames(1);
        const int before = BrekDataManager::Instance()->GetUserData()->Flower();
        BrekEliteBountyPresenter::Instance()->PresentFlower(EliteBountyResult::Flower(1), {5, 2});
        // Only the plain mode leaves a flower on the ground to tap.
        if (Drop()) TapWorld(Drop()->GetNode()->Position());
        Wait(2);
        EXPECT_EQ(BrekDataManager::Instance()->GetUserData()->Flower() - before, 1) << waveList;
    }
}

}  // namespace
}  // namespace game
