/*
 * Deploys towers into a real battle and checks exact numbers: damage, effects on bosses, healing
 * limits, pollen, cell bookkeeping and what survives the reuse of a body. Most tests start from a
 * copy of a tower's data with round numbers, change the one trait under test, deploy it, and let
 * simulated time run until a pest is wounded or a span has passed. The pests stand still and have
 * huge health, so a wound is a plain subtraction. Waiting times are part of the expectations: many
 * sit just before or after the end of an effect.
 */
#include "battle/bosses/boss_adapter.h"
#include "battle/core/map/game_map_info.h"
#include "battle/hud/popups/ads_revive_predator.h"
#include "battle/towers/destroy_tower_controller.h"
#include "battle/towers/predator/predator_controller.h"
#include "battle/towers/tower_attack_controller.h"
#include "core/player/tower_data.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "tower_test.h"

namespace game {
namespace {

using Attack = TowerSkillTreeAbilityAttack;
using Defense = TowerSkillTreeAbilityDefense;

// A boss that only keeps a record: damage is summed as it arrives and effects are stored
// unapplied. It counts as alive however much it has taken, so a test can read the first hit
// without the target dying.
class StrawBoss : public engine::Component, public BossSideTarget {
public:
    float wounds = 0;
    std::vector<EffectPtr> effects;

    void TakeDamage(float damage) override { wounds += damage; }
    void TakeEffect(EffectPtr effect) override { effects.push_back(std::move(effect)); }
    bool IsAlive() const override { return true; }
    bool IsBossEntity() const override { return true; }
};
REGISTER_COMPONENT(StrawBoss);

class TowerUnitTest : public TowerTest {
protected:
    // The extra content is added before the battle starts, so that it is in place for whatever the
    // tests instantiate.
    TowerUnitTest() {
        AddContent("tests/battle/towers/content");
        StartBattle();
    }

    // With round numbers, whatever the campaign's tuning has made of them.
    static BrekTower Kind(std::string_view code = "TOWER_CATERPILLAR") {
        BrekTower data = *BrekTower::Load(code);
        // These numbers fix the sums below: a plain caterpillar shot deals 2 * 20 = 40 to a pest
        // without defence.
        data.hp = 300;
        data.damagePoint = 20;
        data.ultimateDamageCoefficient = 5;
        data.pollenNumber = 2;
        return data;
    }

    // The row is taken by value and unlocked here, so callers give only the ability and its
    // numbers. It replaces the whole defence list, which keeps other defence skills out of the
    // result.
    static BrekTower Skilled(TowerSkillTreeDefenseConfig row) {
        BrekTower data = Kind();
        row.isUnlocked = true;
        data.skillTreeDefense.abilities = {row};
        return data;
    }

    static void UseRemovalTool(Vec2 place) {
        auto* tool = engine::Instantiate<BrekDestroyTowerController>("DestroyTowerTool");
        tool->GetNode()->SetPosition(place);
        tool->UseDestroyTowerItem();
        tool->GetNode()->Destroy();
    }
};

TEST_F(TowerUnitTest, CaterpillarShootsItsOwnLaneByTheArmourRule) {
    Deploy(Kind(), 1, 2);
    const EnemyRef above = Dummy(4, 3);
    const EnemyRef below = Dummy(4, 1);
    Wait(3);
    // Pests in the lanes directly above and below must not make it fire at all, which is stricter
    // than not being hit.
    EXPECT_EQ(CountActive("CaterpillarProjectile"), 0);

    const EnemyRef first = Dummy(6, 2);
    const EnemyRef second = Dummy(6.3f, 2);
    // Five points of defence bring the shot from 40 down to 30. Dummy sets defence to 0, so this
    // has to come after it.
    first->Data()->defensePoint = 5;
    Until([&] { return Wounds(first) > 0; });
    EXPECT_EQ(Wounds(first), 30);
    Wait(3);
    // The second pest stands only 0.3 behind the first; it stays unhurt because a shot ends at the
    // first pest it meets.
    EXPECT_EQ(Wounds(above) + Wounds(below) + Wounds(second), 0);
}

TEST_F(TowerUnitTest, CaterpillarUltimateStunsEverythingInRange) {
    const TowerRef tower = Deploy(Kind(), 1, 2);
    Dummy(4, 2);
    // This one is Sturdy and not a Dummy, since a Dummy is already stunned and would prove nothing
    // about the ultimate's stun.
    const EnemyRef sheltered = Sturdy(8, 2);
    Wait(1);
    tower->DoUltimate();
    // Struck during its ultimate, the tower must lose nothing: its health is still full at the
    // end.
    tower->TakeDamageFromEnemy(50);
    Until([&] { return Wounds(sheltered) > 0; });
    // The coefficient multiplies the doubled shot: 5 * 40 = 200.
    EXPECT_EQ(Wounds(sheltered), 5 * 2 * 20);
    EXPECT_TRUE(sheltered->IsStun());
    EXPECT_EQ(tower->Data()->hp, tower->HpDefault);
}

TEST_F(TowerUnitTest, ARicochetDealsHalfToThePestBehind) {
    BrekTower data = Kind();
    data.skillTreeAttack.abilities = {{.ability = Attack::ProjectileBounceOneMoreEnemy, .isUnlocked = true}};
    // With 99 s between attacks only one shot falls within the 3 s, so the 40 and the 20 come from
    // a single projectile and its bounce.
    data.attackInterval = 99;
    Deploy(data, 1, 2);
    const EnemyRef first = Dummy(4, 2);
    const EnemyRef second = Dummy(5.5f, 2);
    Wait(3);
    EXPECT_EQ(Wounds(first), 40);
    EXPECT_EQ(Wounds(second), 20);
}

// From column 6 in lane 0, the pest two columns back in the next lane is reached, while the one
// four lanes away is not. The hive is nearer than both and is still spared. The damage is 20 * 5 =
// 100, without the doubling that the caterpillar's ultimate gets.
TEST_F(TowerUnitTest, ButterflySweepsEveryLaneAsFarAsTheEdgeIsAway) {
    const TowerRef tower = Deploy(Kind("TOWER_BUTTERFLY"), 6, 0);
    const EnemyRef behind = Dummy(4, 1);
    const EnemyRef beyond = Dummy(6, 4);
    const EnemyRef nest = Dummy(7, 1, "ENEMY_FIRE_ANT_HIVE");
    tower->DoUltimate();
    Wait(3);
    EXPECT_EQ(Wounds(behind), tower->Data()->damagePoint * tower->Data()->ultimateDamageCoefficient);
    EXPECT_EQ(Wounds(beyond) + Wounds(nest), 0);
}

TEST_F(TowerUnitTest, AShotHitsABossThatStandsAcrossItsLane) {
    auto* boss = engine::Instantiate<StrawBoss>("StrawBoss");
    boss->GetNode()->SetPosition({7, 3});
    boss->Get<BossAdapter>()->SetMoreDamageTakePercent(0.5f);
    const TowerRef tower = Deploy(Kind("TOWER_BUTTERFLY"), 1, 2);
    Until([&] { return boss->wounds > 0; });
    EXPECT_EQ(boss->wounds, 1.5f * tower->Data()->damagePoint);
    ASSERT_EQ(boss->effects.size(), 1u);
    EXPECT_EQ(boss->effects[0]->As<DecreaseMovementSpeed>()->Percent, 75);
}

// A skill of the tree marks a boss that a shot hits by its own measure: the chance to slow takes a third off its pace
// for 3 s, an armour reduction given as a fraction takes that share of its defence for 3 s, an armour break takes its
// value for 5 s, and a slow of its strikes its percent for 3 s.
TEST_F(TowerUnitTest, AnOnHitSkillMarksABossByItsMeasure) {
    struct Case {
        const char* skill;
        void (*learn)(BrekTower&);
        float measure;  // the percent or the value of the one effect that the boss takes
        float seconds;
    };
    const Case cases[] = {
        {"chance to slow",
         [](BrekTower& data) {
             data.addChanceToSlowEnemyWhenAttacking = true;
             data.addChanceToSlowWhenAttackingTimeValue = 5;  // a pest's, not a boss's
         },
         33, 3},
        {"armour reduction", [](BrekTower& data) { data.reduceArmorOfTheHitEnemy = 0.25f; }, 25, 3},
        {"armour break", [](BrekTower& data) { data.getHitEnemyReduceArmor = 4; }, 4, 5},
        {"slow of its strikes",
         [](BrekTower& data) {
             data.increaseReduceEnemyAttackSpeedPercent = true;
             data.increaseReduceEnemyAttackSpeedPercentValue = 40;
         },
         40, 3},
    };
    // Boss and tower are made anew for every case, so no effect or skill carries over to the next.
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.skill);
        auto* boss = engine::Instantiate<StrawBoss>("StrawBoss");
        boss->GetNode()->SetPosition({7, 2});
        BrekTower data = Kind();
        tested.learn(data);
        const TowerRef tower = Deploy(data, 1, 2);
        Until([&] { return boss->wounds > 0; });
        ASSERT_EQ(boss->effects.size(), 1u);
        const CharacterEffect& effect = *boss->effects[0];
        // The start value of -1 matches no row, so an effect of an unexpected type fails the
        // comparison instead of passing unnoticed.
        float measure = -1;
        if (const auto* slow = effect.As<DecreaseMovementSpeed>()) measure = slow->Percent;
        if (const auto* defense = effect.As<DecreaseDefense>()) measure = defense->Percent;
        if (const auto* flat = effect.As<DecreaseDefenseFlat>()) measure = flat->Value;
        if (const auto* strikes = effect.As<DecreaseAttackSpeed>()) measure = strikes->Percent;
        EXPECT_EQ(measure, tested.measure);
        EXPECT_EQ(effect.InitialDuration, tested.seconds);
        // The tower goes first so that it cannot fire at the next boss, and a frame passes before
        // that boss is put on the same spot.
        tower->RecycleToPool();
        boss->GetNode()->Destroy();
        Frames();
    }
}

// The butterfly milkweed's bloom loops, and still yields once.
TEST_F(TowerUnitTest, MilkweedUltimateDoublesTheHarvestAndRoundsItsBonusUp) {
    struct Row {
        const char* code;
        int lane;
        int pollen;  // on the lawn so far: 4 and 0.5 more from each
    };
    // The doubled harvest is 2 * 2 = 4, and 12.5 percent of it is 0.5, which rounds up to 1. The
    // first row's 5 stay on the lawn, so the second row expects 10.
    for (const Row row : {Row{"TOWER_MILKWEED_X2", 2, 5}, Row{"TOWER_MILKWEED", 3, 10}}) {
        BrekTower data = Kind(row.code);
        data.increaseSpawnPollensWhenUsingPowerUpMedicine = true;
        data.increaseSpawnPollensWhenUsingPowerUpMedicinePercent = 12.5f;
        Deploy(data, 2, row.lane)->DoUltimate();
        Wait(3);
        EXPECT_EQ(CountActive("PollenPrefab"), row.pollen) << row.code;
    }
}

// The level is set before deploying, because the tower takes its numbers from the shared
// configuration. Load gives the authored numbers without the level, which makes it the base for
// the 4 percent.
TEST_F(TowerUnitTest, ALevelUpCountsInBattle) {
    BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode("TOWER_CATERPILLAR")->UpdateLevel(2);
    const TowerRef tower = Deploy("TOWER_CATERPILLAR", 1, 2);
    const auto authored = BrekTower::Load("TOWER_CATERPILLAR");
    EXPECT_FLOAT_EQ(tower->Data()->damagePoint, authored->damagePoint * 1.04f);
    EXPECT_FLOAT_EQ(tower->HpDefault, authored->hp * 1.04f);
}

// The sharer stands in the middle with three of its four neighbouring cells filled. The hit lands
// on a neighbour, not on the sharer, and all four towers must end up 2 down.
TEST_F(TowerUnitTest, AHitOnANeighbourOfASharerIsSplitAmongItsGroup) {
    const std::array group{Deploy(Skilled({.ability = Defense::ShareDamageWith4TowersNextToIt}), 3, 2),
                           Deploy(Kind(), 4, 2), Deploy(Kind(), 3, 3), Deploy(Kind(), 3, 1)};
    group[1]->TakeDamageFromEnemy(10);
    for (const TowerRef& tower : group) EXPECT_EQ(tower->HpDefault - tower->Data()->hp, 2);
}

TEST_F(TowerUnitTest, DefenseStacksEndWithoutEatingARunningBuff) {
    BrekTower data = Skilled({.ability = Defense::IncreaseDefenseOnHitStacksUp5Times, .percent = 10});
    data.defensePoint = 100;
    const TowerRef tower = Deploy(data, 3, 2);
    // Five stacks of 10 percent compound to 100 * 1.1^5 = 161.05; the sixth hit must add nothing.
    for (int hit = 0; hit < 6; ++hit) tower->TakeDamageFromEnemy(1);
    EXPECT_NEAR(tower->Data()->defensePoint, 161.05f, 0.01f);

    // The effect lasts 7 s and adds 10, while the reduction takes 3 for 8 s. At 6 s the stacks
    // have ended and 100 + 10 - 3 = 107 remains; at 9 s both have run out and the defence is back
    // at exactly 100.
    tower->TakeEffect(MakeEffect<IncreaseFlatDefense>(7.0f, 10.0f, "song"));
    tower->ReduceArmor(3, 8, {});
    Wait(6);
    EXPECT_FLOAT_EQ(tower->Data()->defensePoint, 107);
    Wait(3);
    EXPECT_FLOAT_EQ(tower->Data()->defensePoint, 100);
}

TEST_F(TowerUnitTest, ItRevivesOnlyOnce) {
    const TowerRef tower = Deploy(Kind(), 3, 2);
    tower->TakeEffect(MakeEffect<Revive>(60.0f));
    // The 20 beyond its full health carry over into the new life, leaving 280 of 300; the 50 that
    // follow are ignored.
    tower->TakeDamageFromEnemy(tower->HpDefault + 20);
    tower->TakeDamageFromEnemy(50);  // within its grace
    EXPECT_EQ(tower->Data()->hp, tower->HpDefault - 20);

    // By now the grace is over. The Revive was given for 60 s, so the death that follows shows it
    // was used up, not expired.
    Wait(3.5f);
    tower->TakeDamageFromEnemy(tower->HpDefault);
    EXPECT_TRUE(tower->IsDeadExactly());
}

TEST_F(TowerUnitTest, BurnsAndHoldsTakeTheirExactToll) {
    const TowerRef burnt = Deploy(Kind(), 1, 0);
    const TowerRef held = Deploy(Kind(), 1, 4);
    // The burn takes 5 three times in its 2.5 s, 15 in all. The hold lasts 3 s at 2 percent of
    // full health per second: 6 percent, or 18 of 300.
    burnt->ApplyPassiveBurnAttack(5, 2.5f);
    held->TakeEffect(MakeEffect<Restricted>(3.0f, 2.0f));
    const EnemyRef pest = Dummy(5, 4);
    // The hold still has 0.2 s to go, so the tower has not attacked the pest in its lane; 2 s
    // later it must have.
    Wait(2.8f);
    EXPECT_EQ(Wounds(pest), 0);
    Wait(2);
    EXPECT_EQ(burnt->HpDefault - burnt->Data()->hp, 15);
    EXPECT_EQ(held->HpDefault - held->Data()->hp, held->HpDefault * 6 / 100);
    EXPECT_GT(Wounds(pest), 0);
}

// Of two holds at once the one that drains faster is billed, whichever came first; a stun drains only without a hold.
TEST_F(TowerUnitTest, TheFastestDrainingHoldIsTheOneBilled) {
    const TowerRef held = Deploy(Kind(), 1, 4);
    held->TakeEffect(MakeEffect<Stun>(3.0f, 9.0f, "C"));
    held->TakeEffect(MakeEffect<Restricted>(3.0f, 1.0f, "A"));
    held->TakeEffect(MakeEffect<Restricted>(3.0f, 4.0f, "B"));
    Wait(3.5f);
    // Only the 4 percent hold counts: 3 s * 4 = 12 percent, or 36 of 300. Adding up the holds
    // would give 15 percent, and billing the stun 27.
    EXPECT_EQ(held->HpDefault - held->Data()->hp, held->HpDefault * 12 / 100);
}

TEST_F(TowerUnitTest, NothingOfOneLifeReachesTheNextInTheSameBody) {
    const TowerRef first = Deploy(Kind("TOWER_BUTTERFLY"), 1, 2);
    const EnemyRef pest = Dummy(4, 0);
    first->DoUltimate();
    Wait(1);  // the sweep is on its way
    // This 1 s stun would end during the wait below. If its ending reached the second tower, that
    // one's own 5 s stun would be cut short.
    first->DoStun(1);
    first->RecycleToPool();

    const TowerRef second = Deploy("TOWER_MILKWEED", 1, 2);
    ASSERT_EQ(second, first);
    second->DoStun(5);
    Wait(3);
    EXPECT_TRUE(second->IsStun());
    EXPECT_EQ(Wounds(pest), 0);
}

TEST_F(TowerUnitTest, RemovalFreesTheCellAndRefundsNothing) {
    const TowerRef removed = Deploy(Kind(), 3, 2);
    const TowerRef spared = Deploy(Kind(), 4, 2);
    BrekGameMapInfo& map = *BrekGameMapInfo::Instance();
    const int inLane = map.GetTowerInLane(2);
    const int pollen = Pollen();
    // No tower stands at column 6, so this use must remove nothing; the next one hits its mark.
    UseRemovalTool({6, 2});
    UseRemovalTool({3, 2});
    EXPECT_TRUE(Battle().IsTowerCellFree(3, 2));
    EXPECT_EQ(Pollen(), pollen);

    // The old body is still active, so the new tower gets another one. When the old one finishes
    // dissolving it must not free the cell again or lower the lane's count a second time.
    Deploy(Kind(), 3, 2);  // while the old one is still dissolving
    Wait(2);
    EXPECT_FALSE(removed->GetNode()->IsActive());
    EXPECT_FALSE(spared->IsDeadExactly());
    EXPECT_FALSE(Battle().IsTowerCellFree(3, 2));
    EXPECT_EQ(map.GetTowerInLane(2), inLane);
}

TEST_F(TowerUnitTest, ThePlantBitesRunsItsOwnLaneAndLeavesAnOfferOfRevival) {
    const EnemyRef intruder = Spawn("ENEMY_JAPANESE_BEETLE", 0.5f, 2);
    const EnemyRef follower = Dummy(6, 2);
    // Lowered from Dummy's 100'000 to an amount that the plant's run is expected to finish.
    follower->Data()->hp = 5000;
    const EnemyRef above = Dummy(5, 3);
    const EnemyRef below = Dummy(5, 1);
    Until([&] { return IsGone(intruder); });
    // One of the five plants, one to a lane, is gone once it has run.
    Until([&] { return engine::FindComponents<BrekPredatorController>().size() == 4; });
    EXPECT_TRUE(IsGone(follower));
    EXPECT_EQ(Wounds(above) + Wounds(below), 0);
    EXPECT_EQ(BrekGameMapInfo::Instance()->GetCountLostPredator(), 1);
    EXPECT_EQ(engine::FindComponents<AdsRevivePredator>().size(), 1u);
}

TEST_F(TowerUnitTest, ATrainedPlantBindsAPestAndMakesPollen) {
    const auto plant = BrekUnitConfigManager::Instance()->GetConfigTowerByTowerCode(BrekConstant::TOWER_CODE_PREDATOR);
    // The skills are unlocked before the bonuses are applied, as the bonuses build on what is
    // unlocked.
    plant->SyncSkillTreeUnlockState(SkillTreeInfo{1, 1, 1, 1});
    plant->ApplyBonusStatsSkillTreeAttack();
    plant->ApplyBonusStatsSkillTreeDefense();
    const int pollen = Pollen();
    const EnemyRef pest = Dummy(5, 2);
    // Dummy has already stunned the pest under its own label, so the stun is looked up by its code
    // as well as by its type.
    Until([&] { return pest->Effects()->IsEffectWithTowerCodeActive(EffectType::Stun, ""); });
    Until([&] { return Pollen() > pollen; });
}

}  // namespace
}  // namespace game
