// The plain attacks that a boss's template may carry.
#include "battle/bosses/boss_adapter.h"
#include "battle/core/damage_formulas.h"
#include "battle/core/projectiles/boss_projectile.h"
#include "battle/towers/tower_controller.h"
#include "core/units/boss.h"
#include "core/units/tower.h"
#include "engine/scene/templates.h"
#include "support/battle_test.h"

namespace game {
namespace {

class BossAttacks : public support::BattleTest {
protected:
    // The content folder is added before the battle starts, so that the templates the tests name
    // can be found.
    void SetUp() override {
        AddContent("tests/battle/core/content");
        StartBattle();
    }

    static bool IsHurt(const TowerRef& tower) { return tower->Data()->hp < tower->HpDefault; }
};

TEST_F(BossAttacks, OneThingIsThrownAtATimeAndAMissDoesNotEndTheThrowing) {
    const auto data = std::make_shared<BrekBoss>();
    data->attributes.attackType = BossAttributes::AttackTypes::Range;
    data->projectile = "StandInThrown";
    data->hitEffect = "WoodExplosion";
    Node* boss = Node::Create("Boss");
    auto* arm = boss->Add<BrekBossProjectileController>();
    arm->SetBossData(data);
    const TowerRef front = Deploy("TOWER_CATERPILLAR", 4, 2);
    const TowerRef back = Deploy("TOWER_CATERPILLAR", 3, 2);

    // Lane 0 holds no tower, so the first throw misses. The second pass, in lane 2, then proves
    // that the miss left the arm free to throw again.
    for (const int lane : {0, 2}) {
        boss->SetPosition({8, lane});
        arm->AttackTower(50, boss, nullptr);
        // This call comes while the first projectile is still in the air and must not add another.
        arm->AttackTower(50, boss, nullptr);
        EXPECT_EQ(engine::FindComponents<BrekBossProjectileItem>().size(), 1u);
        Until([] { return !engine::FindComponent<BrekBossProjectileItem>(); });
        EXPECT_EQ(IsHurt(front), lane == 2);
    }
    // The tower at 3 stands behind the one at 4 as seen from the boss at 8, so the projectile was
    // spent on the first tower it met.
    EXPECT_FALSE(IsHurt(back));
}

// A normal seed of 150, less each boss's defence and weighed by what it does to the boss's armour.
TEST_F(BossAttacks, ATowersHitLosesTheBosssDefenceAndIsWeighedByItsArmour) {
    // The defence comes off before the weighing: the worm takes 146 * 2 = 292, the beetle king 142
    // * 0.5 = 71.
    const std::pair<const char*, float> kBosses[] = {
        {"BossWorm", (150 - 4) * 2.0f},           // light armour
        {"BossBeetleKing", (150 - 8) * 0.5f},     // heavy
        {"BossScorpionKing", (150 - 10) * 1.0f},  // medium
        {"BossHornetQueen", (150 - 10) * 1.0f},
    };
    // The tower is copied, so raising its damage leaves the loaded asset as it was for other
    // tests.
    BrekTower seed = *BrekTower::Load("TOWER_CATERPILLAR");
    seed.damagePoint = 150;
    for (const auto& [name, damage] : kBosses) {
        Node* boss = engine::Instantiate(name);
        // More than one part of a boss may have an adapter, so the one that holds the boss's
        // entity is picked out.
        const std::vector<BossAdapter*> parts = engine::FindComponents<BossAdapter>();
        const auto body = std::ranges::find_if(parts, &BossAdapter::HasBossEntity);
        ASSERT_NE(body, parts.end()) << name;
        EXPECT_EQ(BrekUtils::GetDamageFromTowerToBoss(seed, Ref(*body)), damage) << name;
        // The old boss must be gone before the next round, whose search covers the whole scene.
        boss->Destroy();
        Frames();
    }
}

TEST_F(BossAttacks, ABlastHurtsOnlyTheTowersNearItsMiddle) {
    const TowerRef near = Deploy("TOWER_CATERPILLAR", 5, 2);
    const TowerRef far = Deploy("TOWER_CATERPILLAR", 4, 2);
    Spawn("ENEMY_APHID", 8, 0);
    engine::Instantiate("StandInBlast")->SetPosition({8, 2});
    Wait(0.2f);
    EXPECT_TRUE(IsHurt(near));
    EXPECT_FALSE(IsHurt(far));
}

}  // namespace
}  // namespace game
