/*
 * Checks which cells of the battle map may be used, and how towers and nests take and free them.
 * Most tests set up nests or towers through the level's JSON or by deploying, change the map, and
 * then compare the answers of the battle, the ground items and the map info, which have to agree.
 * The later ones act from inside a sensor's event, in the middle of a tick, or test what a tower's
 * sensor sees and when.
 */
#include "battle/core/map/game_map_info.h"
#include "battle/core/map/map_ground_item.h"
#include "battle/core/pool.h"
#include "battle/core/sensors/tower_overlap_box.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "battle/towers/tower_controller.h"
#include "core/units/enemy.h"
#include "core/units/unit_config_manager.h"
#include "support/battle_test.h"

namespace game {
namespace {

class BattleMap : public support::BattleTest {
protected:
    // A tower in the player's hand.
    static BrekTowerController* Hold(std::string_view code, Vec2 over) {
        // The body comes from the pool and gets its data but is not added to the battle, so it
        // takes no cell until AddTower is called.
        BrekTowerController* tower = BrekPool::Instance()->SpawnTower(nullptr, over);
        tower->SetTowerData(BrekUnitConfigManager::Instance()->GetConfigAllKindsOfTower(code));
        return tower;
    }

    static std::vector<EnemyRef> Nests() { return Battle().WaveManager()->EnemiesObstacles(); }

    static void ClearPests() {
        // Nests are among these enemies too, so this removes them as well.
        for (const EnemyRef& enemy : Enemies()) enemy->RecycleToPool();
    }
};

constexpr char kNestsInThreeLanes[] = R"({
    "blockedLane1": true, "blockedLane5": true,
    "enemyFromSettings": [{"position": [6, 2], "enemy": "ENEMY_FIRE_ANT_HIVE"},
                          {"position": [7, 3], "enemy": "ENEMY_WASP_NEST"}]
})";

TEST_F(BattleMap, OnlyItsOwnEaterMayBeDroppedOnANest) {
    StartBattle(kNestsInThreeLanes);
    // The caterpillar may go on a free cell, but not on a nest or in a blocked lane. The fly is
    // let onto the hive and not onto the wasps' nest, which takes the army ant.
    const struct {
        const char* tower;
        Vec2 over;
        bool isRefused;
    } drops[] = {
        {"TOWER_CATERPILLAR", {3, 2}, false}, {"TOWER_CATERPILLAR", {6, 2}, true}, {"TOWER_CATERPILLAR", {3, 0}, true},
        {"TOWER_PHORID_FLY", {6, 2}, false},  {"TOWER_PHORID_FLY", {7, 3}, true},  {"TOWER_PHORID_FLY", {6, 4}, true},
        {"TOWER_ARMY_ANT", {7, 3}, false},
    };
    for (const auto& drop : drops) {
        EXPECT_EQ(Battle().IsOutOfDragPosition(Hold(drop.tower, drop.over)->GetNode()), drop.isRefused)
            << drop.tower << " at " << drop.over.x << "," << drop.over.y;
    }
    EXPECT_TRUE(Battle().IsOnTheNestItEats(Hold("TOWER_PHORID_FLY", {6.2f, 2})));
    EXPECT_FALSE(Battle().IsOnTheNestItEats(Hold("TOWER_PHORID_FLY", {3, 2})));

    EXPECT_TRUE(Battle().IsBlockedObstacleAt({6, 2}));
    // A cell under a nest has no ground item to find until the call below turns it on again.
    EXPECT_EQ(MapGroundItem::At({6, 2}), nullptr);
    Battle().TurnOnMapItemSameEnemyPosition();
    EXPECT_FALSE(Battle().IsBlockedObstacleAt({6, 2}));
    EXPECT_EQ(MapGroundItem::At({6, 2}), Battle().GetMapItem(6, 2));
}

TEST_F(BattleMap, NestsRegrowOneAMinuteOnceAllAreGoneAndOnlyInOpenLanes) {
    StartBattle(kNestsInThreeLanes);
    // Removes the hatched pests each second, as over these minutes they could reach the plants and
    // end the battle. The nests stay.
    const auto waitWithoutBrood = [this](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Wait(1);
            for (const EnemyRef& enemy : Enemies()) {
                if (!NestKindOf(enemy->Data()->type)) enemy->RecycleToPool();
            }
        }
    };
    Nests().front()->RecycleToPool();
    EXPECT_TRUE(Battle().IsTowerCellFree(6, 2));
    // One nest still stands, so even after more than a minute none may have grown back.
    waitWithoutBrood(65);
    ASSERT_EQ(Nests().size(), 1u);

    ClearPests();
    // Counted from the clearing, that is none at 57 s, one at 62 s, two at 122 s and still two at
    // 187 s, as many as the level began with.
    for (const auto [seconds, nests] : {std::pair{57, 0u}, {5, 1u}, {60, 2u}, {65, 2u}}) {
        waitWithoutBrood(seconds);
        EXPECT_EQ(Nests().size(), nests);
    }

    // The call returns false once no open cell is left, which ends the loop.
    while (Battle().Nests().GrowOnRandomCell()) {
    }
    EXPECT_EQ(Nests().size(), 15u);  // five columns of three lanes
}

TEST_F(BattleMap, ANestDoesNotHoldUpTheWin) {
    StartBattle(R"({"timeCountDownFirstWave": 0, "timeBetweenWave": 1, "enemyWaves": [[]],
                    "enemyFromSettings": [{"position": [6, 2], "enemy": "ENEMY_FIRE_ANT_HIVE"}]})");
    Until([] { return Result() == Outcome::Won; }, 4);
    EXPECT_EQ(Nests().size(), 1u);
}

TEST_F(BattleMap, APresetThatNamesNoUnitIsSkippedAndTheRestArePlaced) {
    StartBattle(R"({"towerFromSettings": [{"position": [2, 2]}, {"position": [4, 2], "tower": "TOWER_CATERPILLAR"}],
                    "enemyFromSettings": [{"position": [6, 1]}, {"position": [6, 2], "enemy": "ENEMY_FIRE_ANT_HIVE"}]})");
    ASSERT_EQ(Battle().Towers().size(), 1u);
    EXPECT_EQ(Battle().Towers().at(0)->PositionX, 4);
    EXPECT_EQ(Nests().size(), 1u);
    EXPECT_TRUE(Battle().GetMapItem(6, 1)->GetNode()->IsActive());
}

TEST_F(BattleMap, TowersSnapToCellsAndFindTheirNeighbours) {
    StartBattle(R"({"towerFromSettings": [{"position": [4, 2], "tower": "TOWER_CATERPILLAR"}]})");
    const TowerRef middle = Battle().Towers().at(0);
    const TowerRef below = Deploy("TOWER_CATERPILLAR", 4, 1);
    Deploy("TOWER_CATERPILLAR", 5, 3);
    const TowerRef left = Hold("TOWER_CATERPILLAR", {2.5f, 2.2f});
    Battle().AddTower(left->GetNode());

    // The tower was held at (2.5, 2.2): each coordinate goes to the nearest cell, with the half
    // going up.
    EXPECT_EQ(left->GetNode()->Position(), Vec2(3, 2));
    // The tower itself comes first in the list, and the one at (5, 3) is left out because it only
    // touches diagonally.
    EXPECT_EQ(Battle().GetFourTowersNearBy(middle.Get()), (TowerRefs{middle, left, below}));
    EXPECT_EQ(Battle().GetAllTowersInRow(4), (TowerRefs{middle, below}));
    EXPECT_EQ(Battle().GetAllTowersInRow(10), std::nullopt);
    EXPECT_EQ(Battle().GetRandomNearbyTower({3, 2}), nullptr);
    EXPECT_EQ(BrekGameMapInfo::Instance()->GetTowerInLane(2), 2);

    middle->RecycleToPool();
    EXPECT_TRUE(Battle().IsTowerCellFree(4, 2));
    Battle().TurnOnMapHighlight();
    EXPECT_TRUE(Battle().GetMapItem(4, 2)->IsHighlighted());
    EXPECT_FALSE(Battle().GetMapItem(4, 1)->IsHighlighted());
}

TEST_F(BattleMap, ChangesMadeDuringATickWaitForItsEnd) {
    StartBattle();
    const TowerRef watcher = Deploy("TOWER_CATERPILLAR", 1, 2);
    const TowerRef victim = Deploy("TOWER_CATERPILLAR", 1, 0);
    Spawn("ENEMY_APHID", 4, 2);
    TowerRef newcomer;
    // Runs in the middle of a tick and may be raised again, hence the guard. The list of towers
    // must stay as it is until the tick ends, while questions about cells already get the new
    // answer.
    watcher->Sensor().OnHitEnemies.Subscribe(this, [&] {
        if (newcomer) return;
        newcomer = Deploy("TOWER_CATERPILLAR", 2, 4);
        victim->RecycleToPool();
        EXPECT_EQ(Battle().Towers(), (TowerRefs{watcher, victim}));
        EXPECT_TRUE(Battle().CheckDuplicatePosition(2, 4));
        EXPECT_FALSE(Battle().CheckDuplicatePosition(1, 0));
    });
    Until([&] { return newcomer.Get() != nullptr; });
    EXPECT_EQ(Battle().Towers(), (TowerRefs{watcher, newcomer}));
}

TEST_F(BattleMap, ABodyPutDownAgainWithinOneTickHoldsItsNewCell) {
    StartBattle();
    const TowerRef watcher = Deploy("TOWER_CATERPILLAR", 1, 2);
    const TowerRef body = Deploy("TOWER_CATERPILLAR", 1, 0);
    Spawn("ENEMY_APHID", 4, 2);
    TowerRef reused;
    watcher->Sensor().OnHitEnemies.Subscribe(this, [&] {
        if (reused) return;
        // The pool hands the same body straight back, so its pending removal must not take away
        // the tower that now stands at (2, 4).
        body->RecycleToPool();
        reused = Deploy("TOWER_CATERPILLAR", 2, 4);
    });
    Until([&] { return reused == body; });
    EXPECT_TRUE(Battle().CheckDuplicatePosition(2, 4));
    EXPECT_EQ(Battle().PlacedTowerCount(), 2);
    EXPECT_EQ(BrekGameMapInfo::Instance()->GetTowerInLane(4), 1);
}

TEST_F(BattleMap, ATrapWhoseSkillArmsItSoonerAlsoLooksSooner) {
    StartBattle();
    // Works on a copy, so the shared configuration keeps its abilities.
    auto data = BrekUnitConfigManager::Instance()->GetConfigAllKindsOfTower("TOWER_CLICKER_BEETLE")->Copy();
    for (auto& row : data->skillTreeDefense.abilities) {
        row.isUnlocked = row.ability == TowerSkillTreeAbilityDefense::InstantReadyWhenDeploying;
    }
    const TowerRef trap = Deploy(*data, 3, 2);
    // The skill must save over 5 s. The aphid has to be gone at most 0.5 + 3 = 3.5 s after the
    // shorter interval, which a trap still on the old one could not manage.
    ASSERT_LT(trap->Data()->readyInterval + 5, data->readyInterval);
    Wait(trap->Data()->readyInterval + 0.5f);
    const EnemyRef aphid = Spawn("ENEMY_APHID", 3.6f, 2);
    Until([&] { return IsGone(aphid); }, 3);
}

TEST_F(BattleMap, AWeakLaneOrAThirdWaveWithoutPowerUpsRemindsOfThem) {
    StartBattle(R"({"timeCountDownFirstWave": 0, "timeBetweenWave": 1,
                    "enemyWaves": [["APHID; lane 1"], ["APHID; lane 3", "at 1; APHID; lane 5"], ["APHID; lane 3"]]})");
    for (int x = 0; x < 3; ++x) Deploy("TOWER_PUPA", x, 2);
    int reminders = 0;
    BrekGameMapInfo::Instance()->OnRemindUsePowerUp.Subscribe(this, [&] { ++reminders; });
    // The third pest enters lane 5, which has no tower: first reminder. The fourth opens the third
    // wave with no power-up used: second reminder, although lane 3 is defended.
    for (const auto [pests, expected] : {std::pair{2u, 0}, {3u, 1}, {4u, 2}}) {
        Until([=] { return Enemies().size() == pests; });
        EXPECT_EQ(reminders, expected) << pests;
    }
}

TEST_F(BattleMap, ATowerThatThrowsIsReportedAndTheOthersFightOn) {
    StartBattle();
    // Without its sensor this tower throws when it is ticked. The report named below is therefore
    // expected, and the tower deployed after it must still wound the aphid.
    Deploy("TOWER_CATERPILLAR", 1, 0)->Sensor().DestroyComponent();
    Deploy("TOWER_CATERPILLAR", 1, 2);
    Allow("BrekGamePlayManager/TickTowerPhysics/TOWER_CATERPILLAR");
    const EnemyRef aphid = Spawn("ENEMY_APHID", 6, 2);
    Until([&] { return aphid->Data()->hp < aphid->HpDefault; });
    EXPECT_EQ(Battle().PlacedTowerCount(), 2);
}

TEST_F(BattleMap, ACloseFighterSeesOnlyTheFrontOfItsOwnCellAndLane) {
    StartBattle();
    auto data = BrekUnitConfigManager::Instance()->GetConfigAllKindsOfTower("TOWER_CATERPILLAR")->Copy();
    data->attackRange = 1;
    const TowerRef tower = Deploy(*data, 3, 2);
    const EnemyRef near = Spawn("ENEMY_APHID", 4.15f, 2);
    // One pest just beyond the reach, 0.1 further than the one that is seen, and two that are near
    // enough but in the neighbouring lanes.
    for (const Vec2 place : {Vec2(4.25f, 2), Vec2(3.5f, 1), Vec2(3.5f, 3)}) Spawn("ENEMY_APHID", place.x, int(place.y));

    const Colliders seen = tower->Sensor().OverlapCollisionsHotUpdate();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->GetNode(), near->GetNode());
}

}  // namespace
}  // namespace game
