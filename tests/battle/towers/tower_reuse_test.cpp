// A tower's body goes back to the pool and comes out as another tower, and a shot goes back and is fired again: what
// one life left running must neither act on the next nor be lost by it.
#include "battle/core/damage_formulas.h"
#include "tower_test.h"

namespace game {
namespace {

constexpr int kColumn = 2;
constexpr int kLane = 2;

class TowerReuseTest : public TowerTest {
protected:
    TowerReuseTest() { StartBattle(); }

    static BrekTower Quick(std::string_view code) {
        BrekTower data = *BrekTower::Load(code);
        data.readyInterval = 0;
        return data;
    }
};

TEST_F(TowerReuseTest, AnExplodedBeesLastCallsSpareTheTowerThatNextWearsItsBody) {
    const TowerRef bee = Deploy(Quick("TOWER_EXPLODING_BEE"), kColumn, kLane);
    Until([&] { return bee->IsTrapReady(); });
    Sturdy(kColumn + 2.5f, kLane);
    Until([&] { return !bee->GetNode()->IsActive(); });  // it went off, short of its 2.5 s fallback

    ClearTheLawn();
    const TowerRef heir = Deploy("TOWER_SHIELD_BUG", kColumn, kLane);
    ASSERT_EQ(heir, bee);
    Wait(3);
    EXPECT_TRUE(heir->GetNode()->IsActive());
    EXPECT_FALSE(heir->IsDeadExactly());
    EXPECT_FALSE(Battle().IsTowerCellFree(kColumn, kLane));
}

TEST_F(TowerReuseTest, AShotInFlightKeepsItsTowersNumbersWhenTheBodyIsReused) {
    const TowerRef shooter = Deploy("TOWER_CATERPILLAR", 0, kLane);
    const EnemyRef pest = Dummy(8, kLane);
    const float expected = BrekUtils::GetDamageFromTowerToEnemy(*shooter->Data(), pest.Get());
    Until([] { return CountActive("CaterpillarProjectile") > 0; });
    shooter->RecycleToPool();

    const TowerRef heir = Deploy("TOWER_MILKWEED", 0, kLane);
    ASSERT_EQ(heir, shooter);
    Until([&] { return Wounds(pest) > 0; });
    EXPECT_EQ(Wounds(pest), expected);
}

// The wave of the green lacewing's ultimate goes back to the pool when it leaves the lawn, and is the next plain shot.
TEST_F(TowerReuseTest, AShotThatWasOnceAnUltimateHitsAsAPlainOneWhenFiredAgain) {
    BrekTower data = *BrekTower::Load("TOWER_GREEN_LACEWING");
    data.attackInterval = 99;
    const TowerRef tower = Deploy(data, 1, kLane);
    Wait(0.5f);
    tower->DoUltimate();
    Until([&] { return !tower->IsUltimate(); });
    Until([] { return CountActive("GreenLacewingProjectile") == 0; });

    const EnemyRef pest = Dummy(4, kLane);
    Until([&] { return Wounds(pest) > 0; });
    Wait(0.5f);
    EXPECT_EQ(Wounds(pest), BrekUtils::GetDamageFromTowerToEnemy(*tower->Data(), pest.Get()));
}

}  // namespace
}  // namespace game
