// The pool, the spawner and the pollen on a bare stage: nothing ticks the pests, so they stay until a test removes
// them.
#include "battle/core/pollen_collectable_item.h"
#include "battle/core/pollen_counter.h"
#include "battle/core/pool.h"
#include "battle/core/wave_manager.h"
#include "battle/enemies/enemy_controller.h"
#include "core/units/enemy.h"
#include "core/units/enemy_wave_list.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "support/game_test.h"

namespace game {
namespace {

class Spawning : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AddContent("tests/battle/core/content");
        StartOnStage();
        Node::Create("Camera")->Add<engine::Camera>();
        pool = engine::Instantiate<BrekPool>("Pool");
        waves = engine::Instantiate<BrekWaveManager>("WaveManager");
    }

    // The level's data must be in place before the waves are set going.
    void Begin(std::string_view level) {
        waves->SetDataStartWave(base::FromJsonText<std::shared_ptr<BrekEnemyWaveList>>(level));
        waves->StartWave(true);
    }

    void ClearPests() {
        // The loop runs over a copy, because recycling a pest takes it out of the manager's own
        // list. Nests are left standing, as victory does not depend on them.
        for (const auto& pest : EnemyRefs(waves->EnemiesInstance())) {
            if (!pest->IsStationarySpawner()) pest->RecycleToPool();
        }
    }

    // Time moves one frame at a time and stops at the first winning frame, so a test can bound the
    // moment of victory from both sides. The time waited is really spent, and a second call goes
    // on from there.
    bool IsWonWithin(float seconds) {
        for (float waited = 0; waited < seconds; waited += engine::kFrameSeconds) {
            Wait(engine::kFrameSeconds);
            if (waves->IsEndWave()) return true;
        }
        return false;
    }

    PollenCollectableItem* DropPollen(Vec2 at) {
        return pool->Spawn(PrefabName::PollenPrefab, at)->Get<PollenCollectableItem>();
    }
    size_t PestCount() const { return waves->EnemiesInstance().size(); }

    Ref<BrekPool> pool;
    Ref<BrekWaveManager> waves;
};

TEST_F(Spawning, ThePoolReusesACopyFreeOfItsPastLife) {
    Node* holder = Node::Create("Holder");
    Node* first = pool->SpawnAsChild(PrefabName::PollenPrefab, {1, 1}, 0, holder, 3);
    EXPECT_NE(pool->Spawn(PrefabName::PollenPrefab, {}), first);
    // The first life leaves behind a parent, a scale of 3 and a despawn due in one second; none of
    // them may reach the next life.
    pool->ScheduleTimedDespawn(first, 1);
    first->SetActive(false);
    // With the holder switched off, a copy still attached to it would stay inactive after being
    // spawned again.
    holder->SetActive(false);

    ASSERT_EQ(pool->Spawn(PrefabName::PollenPrefab, {4, 2}), first);
    // This wait passes the moment of the old despawn, which would otherwise take away the new
    // copy.
    Wait(2);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->Position(), Vec2(4, 2));
    EXPECT_EQ(first->Scale(), Vec2(1));
    EXPECT_EQ(pool->Spawn("NoSuchThing", {}), nullptr);
}

// By its name a copy takes the size asked for; as the template itself, the template's size and turn too.
TEST_F(Spawning, ACopyByNameTakesTheScaleAskedForAndOneAsTheTemplateKeepsItsOwn) {
    EXPECT_EQ(pool->Spawn("StandInScaled", {}, 0, 3)->Scale(), Vec2(3));
    EXPECT_EQ(pool->SpawnAsChild("StandInScaled", {}, 0, Node::Create("Holder"), 3)->Scale(), Vec2(3));
    // The template's own scale of 2 is multiplied by the 3 asked for, which gives 6, and its turn
    // of 30 is kept.
    Node* asTemplate = pool->SpawnWithPrefabRotation("StandInScaled", {}, 3);
    EXPECT_EQ(asTemplate->Scale(), Vec2(6));
    EXPECT_EQ(asTemplate->Rotation(), 30);
}

TEST_F(Spawning, ThePoolHasATemplateForEveryName) {
    // Every name in the three lists is tried, so a name added without a template fails here.
    for (const auto name : base::EnumValues<PrefabName>()) EXPECT_TRUE(pool->Spawn(name, {})) << base::EnumName(name);
    for (const auto name : base::EnumValues<EnemyProjectile>()) {
        EXPECT_TRUE(pool->SpawnEnemyProjectile(name, {})) << base::EnumName(name);
    }
    for (const auto name : base::EnumValues<TowerProjectile>()) {
        EXPECT_TRUE(pool->SpawnTowerProjectile(name, {})) << base::EnumName(name);
    }
}

TEST_F(Spawning, QueriesFindThePestsBehindAndTheNearestThatCanShareDamage) {
    const auto spawn = [this](const char* code, float x, int lane) {
        return Ref(waves->SpawnPooledEnemy(LoadAsset<BrekEnemy>(code), lane, {x, lane}));
    };
    const auto far = spawn("ENEMY_APHID", 1, 0);
    const auto self = spawn("ENEMY_APHID", 5, 2);
    const auto near = spawn("ENEMY_APHID", 5.5f, 3);
    spawn("ENEMY_MOTH", 4.9f, 2);
    const auto nest = spawn("ENEMY_FIRE_ANT_HIVE", 6, 2);

    EnemyRefs found;
    waves->GetClosestEnemies({5, 2}, 4, self.Get(), found);
    // The nearest come first, beginning with the pest itself. The moth at 4.9 and the nest at 6
    // are both closer than the far aphid and are still left out, since they cannot share damage.
    EXPECT_EQ(found, (EnemyRefs{self, near, far}));
    waves->GetClosestEnemies({5, 2}, 2, self.Get(), found);
    EXPECT_EQ(found, (EnemyRefs{self, near}));
    // Behind means further right in the same lane. The nest at 6 is found from 5, but from 5.5 it
    // is too close to count.
    EXPECT_EQ(waves->GetEnemyBehind({5, 2}), nest.Get());
    EXPECT_EQ(waves->GetEnemyBehind({5.5f, 2}), nullptr);
}

TEST_F(Spawning, TappedPollenTakesItsNeighbourAndIsCreditedOnceOnArrival) {
    // The flight needs a target on the canvas, and this card is tagged to be it.
    engine::Instantiate("ItemCard", BrekCollectFlightLayer::Canvas())->SetTag("PollenIcon");
    PollenCollectableItem* tapped = DropPollen({3, 2});
    // Each pollen is worth 35. The tap also takes the one 0.2 away, but not the one 0.3 away or
    // the one a magnet already holds.
    DropPollen({3.2f, 2});
    DropPollen({3, 2.3f});
    DropPollen({3, 2})->isGetSuckedByMagnet = true;
    tapped->CollectedItem(false);
    // A second tap on the same pollen must not pay twice.
    tapped->CollectedItem(false);
    Wait(0.3f);
    EXPECT_EQ(CollectedPollen().Value(), 0);
    // Switching off the tapped pollen ends its flight early. Its 35 are paid at once, and the
    // neighbour's follow on landing to make 70.
    tapped->GetNode()->SetActive(false);
    EXPECT_EQ(CollectedPollen().Value(), 35) << "a flight that is cut short pays at once";
    Wait(1);
    EXPECT_EQ(CollectedPollen().Value(), 70);
}

TEST_F(Spawning, PollenBlowsAwayEvenWhilePaused) {
    const Node* pollen = DropPollen({3, 2})->GetNode();
    // Game time stands still here, so the pollen's life of about 15 s must run on real time.
    // Blowing away pays nothing.
    engine::SetTimeScale(0);
    Wait(14.5f);
    EXPECT_TRUE(pollen->IsActive());
    Wait(1);
    EXPECT_FALSE(pollen->IsActive());
    EXPECT_EQ(CollectedPollen().Value(), 0);
}

TEST_F(Spawning, WavesKeepTheirTimesAndAClearedGardenBringsTheNextEarly) {
    Begin(R"({"timeCountDownFirstWave": 2, "timeBetweenWave": 20,
              "enemyWaves": [["2 APHID; every 1; lane 4"], [], ["MOTH; lane 1"]]})");
    // The waves are halted for longer than the first countdown. The full two seconds must still
    // pass afterwards, so the halted time has not been counted.
    waves->StartWave(false);
    Wait(3);
    waves->StartWave(true);
    Wait(1.9f);
    EXPECT_EQ(PestCount(), 0u);
    Wait(0.3f);
    ASSERT_EQ(PestCount(), 1u);
    // Lanes count from 1 in the level's text and from 0 on the field, so lane 4 lies at 3.
    EXPECT_EQ(waves->EnemiesInstance()[0]->GetNode()->Position().y, 3);
    Wait(2);
    EXPECT_EQ(PestCount(), 2u);
    EXPECT_FALSE(waves->IsFinalWave());

    ClearPests();
    // The next wave is empty and is passed over, so the moth of the third comes within 2.2 s of
    // the clearing instead of after 20 s.
    Wait(2.2f);
    EXPECT_EQ(PestCount(), 1u);
    EXPECT_TRUE(waves->IsFinalWave());
    ClearPests();
    // Three waves of 20 s make the bar. About 6.4 s have passed, so 50 more stop short of its end
    // and the next 8 go beyond it.
    EXPECT_FALSE(IsWonWithin(50)) << "the bar is 60 s long";
    EXPECT_TRUE(IsWonWithin(8));
}

// A group's "at" counts from the start of its own wave, in the first wave as in a later one.
TEST_F(Spawning, EachGroupComesAtItsTimeInItsWave) {
    // The second wave starts 5 s after the last group of the first: 1 + 3 + 5 = 9 s. Its moth
    // follows 4 s later, at 13 s.
    Begin(R"({"timeCountDownFirstWave": 1, "timeBetweenWave": 5,
              "enemyWaves": [["APHID; lane 1", "at 3; MOTH; lane 2"], ["APHID; lane 3", "at 4; MOTH; lane 4"]]})");
    const struct {
        float at;
        size_t pests;
    } moments[] = {{0.8f, 0}, {1.2f, 1}, {3.8f, 1}, {4.2f, 2}, {8.8f, 2}, {9.4f, 3}, {12.8f, 3}, {13.4f, 4}};
    float now = 0;
    for (const auto& [at, pests] : moments) {
        // The moments are counted from the start, so only the difference from the previous one is
        // waited.
        Wait(at - now);
        now = at;
        EXPECT_EQ(PestCount(), pests) << "at " << at << " s";
    }
}

TEST_F(Spawning, VictoryWaitsForTheLastOfAGroupButNotForNests) {
    Begin(R"({"timeCountDownFirstWave": 0, "timeBetweenWave": 1, "enemyWaves": [["2 APHID; every 4"]]})");
    Node* nest = waves->SpawnEnemy(LoadAsset<BrekEnemy>("ENEMY_FIRE_ANT_HIVE"), {5, 2}, false, false);
    Wait(0.2f);
    ClearPests();
    // The garden is empty after the first aphid, but the second is due at 4 s, so winning before
    // it arrives would be too early. It then stays alive, which holds victory back until it is
    // removed as well.
    EXPECT_FALSE(IsWonWithin(4.5f));
    ClearPests();
    EXPECT_TRUE(IsWonWithin(1.2f));

    EXPECT_EQ(waves->FireAntHiveObstacleCount(), 1);
    // The nest is switched off directly instead of being recycled, and the next tick has to notice
    // this and drop it from the count.
    nest->SetActive(false);
    waves->TickEnemies(0.1f);
    EXPECT_EQ(waves->ActiveObstacleCount(), 0);
}

TEST_F(Spawning, ChangesDuringAPassWaitForItsEndAndAFailureCostsOnePest) {
    const auto spawn = [this](const char* code) {
        return waves->SpawnPooledEnemy(LoadAsset<BrekEnemy>(code), 0, {5, 0});
    };
    BrekEnemyController* faulty = spawn("ENEMY_APHID");
    BrekEnemyController* leaving = spawn("ENEMY_APHID");
    BrekEnemyController* born = spawn("ENEMY_MOTH");
    EnemyRegister pests;
    pests.Add(faulty);
    pests.Add(leaving);
    // The pass reports the exception under this name, and the test has to expect that report.
    Allow("BrekWaveManager/Pass/ENEMY_APHID/");
    int turns = 0;
    pests.RunPass("Pass", [&](BrekEnemyController& pest) {
        ++turns;
        // The throw comes before the changes below, so they are made once, in the turn of the
        // second pest.
        if (&pest == faulty) throw std::runtime_error("stumbled");
        pests.Remove(leaving);
        pests.Add(born);
    });
    // The newcomer gets no turn in the pass that added it. The pest that failed loses just its
    // turn and stays registered.
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(pests.All(), (EnemyRefs{faulty, born}));
}

}  // namespace
}  // namespace game
