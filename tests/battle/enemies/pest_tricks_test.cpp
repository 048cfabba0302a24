/*
 * Pins down what single kinds of pest do in battle: damage per swing, sweeps, jumps, bounces,
 * breeding, stealing pollen, sharing damage, auras and elite deaths. Each test sets up towers and
 * pests by cell, lets game time run until something happens, and then reads wounds, positions or
 * effects. Pests walk towards smaller x, so a tower at 4 meets a pest spawned at 6. Many tests
 * return the pest to the pool as soon as its blow has landed, so that what follows comes from that
 * blow and not from another swing.
 */
#include "battle/core/logic/difficulty/elite_decider.h"
#include "battle/core/pollen_collectable_item.h"
#include "battle/core/pool.h"
#include "engine/scene/scenes.h"
#include "pest_test.h"

namespace game {
namespace {

TEST_F(PestTest, OneAttackDealsWhatTheKindShould) {
    StartBattle();
    const struct {
        const char* code;
        float firstAttack, secondAttack;  // times its damage
    } cases[] = {{"ENEMY_APHID", 1, 1},
                 {"ENEMY_TIGER_BEETLE", 1, 1},
                 {"ENEMY_SNOUT_BEETLES", 1, 1},
                 {"ENEMY_COW_KILLER", 3, 1},
                 {"ENEMY_GRAY_HAIRSTREAK_BUTTERFLY", 1, 1}};
    int lane = 0;
    for (const auto& [code, firstAttack, secondAttack] : cases) {
        const TowerRef tower = Dummy(4, lane);
        // The towers stay standing, so each pair gets a lane of its own.
        const EnemyRef pest = Spawn(code, 6, lane++);
        std::vector<float> woundsAtSwing;
        // Wounds are noted as each swing begins, before its damage lands. The second note
        // therefore holds the first swing's damage, and the third less the second holds the next
        // one's. For a cow killer with damage d they read 3d and 4d, so 3 and then 1. Tiger and
        // snout beetles have several attack events in a clip, yet one swing adds up to a single d.
        pest->UpdateAttackInterval.Subscribe(this, [&] { woundsAtSwing.push_back(Wounds(tower)); });
        Until([&] { return woundsAtSwing.size() == 3; });
        EXPECT_NEAR(woundsAtSwing[1], pest->Data()->damagePoint * firstAttack, 1) << code;
        EXPECT_NEAR(woundsAtSwing[2] - woundsAtSwing[1], pest->Data()->damagePoint * secondAttack, 1) << code;
        // The handler writes to a vector of this round, so it must be gone before the round ends
        // and the body is used again.
        pest->UpdateAttackInterval.Clear();
        pest->RecycleToPool();
    }
}

TEST_F(PestTest, WalksOnWhenTheTowerFalls) {
    StartBattle();
    const TowerRef tower = Dummy(4, 2);
    const EnemyRef aphid = Spawn("ENEMY_APHID", 5.5f, 2);
    Until([&] { return Wounds(tower) > 0; });
    EXPECT_EQ(SpeedOf(aphid), 0);
    // The next blow fells the tower, and getting below 3 means the pest has walked on through its
    // cell.
    tower->Data()->hp = 1;
    Until([&] { return aphid->Position().x < 3; });
}

TEST_F(PestTest, ASweepDrawsOnlyItsTargetsRetaliationAndBurnsOnlyIt) {
    StartBattle();
    const TowerRef target = Dummy(4, 2), neighbour = Dummy(4, 3);
    // Both towers would slow whoever hits them, by different shares, so the result tells which one
    // answered. The target alone gives 1.5 times the interval; an answer from the neighbour too
    // would give a larger number.
    for (const auto& [tower, slowPercent] : {std::pair(target, 50.0f), std::pair(neighbour, 10.0f)}) {
        tower->Data()->enemyHitWillBeReduceAttackSpeedMelee = true;
        tower->Data()->reduceEnemyAttackSpeedMeleePercent = slowPercent;
    }
    const EnemyRef beetle = Spawn("ENEMY_FROG_LEGGED_BEETLES", 6, 2);
    const float interval = beetle->Data()->attackInterval;
    Until([&] { return beetle->IsAttack(); });
    EXPECT_EQ(beetle->Data()->attackInterval, interval);  // not before the blow lands
    Until([&] { return Wounds(target) > 0; });
    EXPECT_FLOAT_EQ(beetle->Data()->attackInterval, interval * 1.5f);

    const float blow = beetle->Data()->damagePoint;
    // With the beetle gone no second swing can land, so whatever the target loses beyond one blow
    // in the next four seconds is the burn. The neighbour stays at exactly one blow.
    beetle->RecycleToPool();
    Wait(4);
    EXPECT_EQ(Wounds(neighbour), blow);
    EXPECT_GT(Wounds(target), blow);
}

TEST_F(PestTest, SweepWavesStandUpAcrossTheirCellsAndTheSparkDoesNot) {
    StartBattle();
    const struct {
        const char* code;
        const char* effect;
        float degrees;
    } cases[] = {{"ENEMY_BIGHEAD_ANT", "SwordWaveRed", 90},
                 {"ENEMY_SQUASH_VINE_BORER", "SwordWaveRed", 90},
                 {"ENEMY_LONGHORN_BEETLE", "SwordWaveBlue", 90},
                 {"ENEMY_COW_KILLER", "MeleeEnemyAttack", 0}};
    for (const auto& [code, effect, degrees] : cases) {
        const TowerRef tower = Dummy(4, 2);
        const EnemyRef pest = Spawn(code, 6, 2);
        Until([&] { return Wounds(tower) > 0; });
        // The effect is looked up by its template's name with "(Clone)" added, right when the
        // wound first shows and the effect is still on the field.
        const Node* wave = engine::FindNode(std::string(effect) + "(Clone)");
        ASSERT_TRUE(wave) << code;
        EXPECT_FLOAT_EQ(wave->Rotation(), degrees) << code;
        pest->RecycleToPool();
        tower->RecycleToPool();
        Frames();
    }
}

TEST_F(PestTest, FleaBeetleJumpsOneTowerAndAttacksTheNext) {
    StartBattle();
    const TowerRef first = Dummy(5, 2), second = Dummy(3, 2);
    const EnemyRef flea = Spawn("ENEMY_FLEA_BEETLE", 7, 2);
    Until([&] { return flea->Walk().IsJumping(); });
    // A stun during the jump is refused, or the flea would be stopped in the air above the tower.
    flea->TakeEffect(MakeEffect<Stun>(1.0f));
    EXPECT_FALSE(flea->IsStun());
    Until([&] { return Wounds(second) > 0; });
    // Five more seconds of attacks show that it jumps once: it stays in front of the second tower,
    // and its height is back on the lane.
    Wait(5);
    EXPECT_EQ(Wounds(first), 0);
    EXPECT_GT(flea->Position().x, 3);
    EXPECT_FLOAT_EQ(flea->Position().y, 2);
}

TEST_F(PestTest, HawkMothsShotBouncesOnce) {
    StartBattle();
    const TowerRef first = Dummy(5, 2), second = Dummy(4, 0), third = Dummy(3, 0);
    const EnemyRef moth = Spawn("ENEMY_HAWK_MOTH", 8, 2);
    Until([&] { return Wounds(first) > 0; });
    // One shot is in play from here. It passes on its full damage to the second tower and ends
    // there, though the third stands right beside it.
    moth->RecycleToPool();
    Wait(2);
    EXPECT_EQ(Wounds(second), Wounds(first));
    EXPECT_EQ(Wounds(third), 0);
}

// Each shooter's shot leaves its kind's mark on the tower it hits, and some heal the hurt shooter.
TEST_F(PestTest, EachShotLeavesItsKindsMark) {
    struct Case {
        std::string_view code;
        EffectType mark;  // none for no effect
        bool cracks;      // the tower's defence falls
        bool healsFirer;
    };
    const Case cases[] = {
        {"ENEMY_MOTH", EffectType::RemoveAllBuff, false, false},
        {"ENEMY_LEAF_ROLLING_WEEVILS", EffectType::RemoveAllBuff, false, false},
        {"ENEMY_HAWK_MOTH", EffectType::RemoveAllBuff, false, false},
        {"ENEMY_RIBBON_WORM", EffectType::None, true, false},
        {"ENEMY_EMERALD_ASH_BORER", EffectType::RemoveAllBuff, true, false},
        {"ENEMY_FIVE_SPOTTED_HAWK_MOTH", EffectType::NoHeal, false, true},
        {"ENEMY_MEXICAN_BEAN_BEETLE", EffectType::NoHeal, false, true},
        {"ENEMY_BROAD_BODIED_LEAF_BEETLES", EffectType::NoHeal, false, true},
        {"ENEMY_GRAY_HAIRSTREAK_BUTTERFLY", EffectType::None, false, false},
    };
    StartBattle();
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.code);
        const TowerRef tower = Dummy(5, 2);
        // Some defence is needed for a fall to be seen at all.
        tower->Data()->defensePoint = 10;
        const EnemyRef shooter = Spawn(tested.code, 8, 2);
        shooter->Data()->damagePoint = 1000;
        // The shooter starts at half hp, so that a shot that heals has something to heal.
        shooter->Data()->hp = shooter->HpDefault / 2;
        Until([&] { return Wounds(tower) > 0; });
        // Both marks are looked for in each case, so a shot that leaves the wrong one fails as
        // well as one that leaves none.
        for (const EffectType mark : {EffectType::RemoveAllBuff, EffectType::NoHeal})
            EXPECT_EQ(tower->Effects()->HasActiveEffect(mark), mark == tested.mark);
        EXPECT_EQ(tower->Data()->defensePoint < 10, tested.cracks);
        EXPECT_EQ(shooter->Effects()->HasActiveEffect(EffectType::Heal), tested.healsFirer);
        shooter->RecycleToPool();
        tower->RecycleToPool();
        Wait(0.5f);
    }
}

TEST_F(PestTest, HiveBreedsOnGameTimeUntilItIsEaten) {
    StartBattle();
    const EnemyRef hive = Spawn("ENEMY_FIRE_ANT_HIVE", 8, 2);
    const float interval = hive->Data()->timeStartSummonEnemy;
    // Stops one game second short of the first brood. At time scale 0 another whole interval
    // passes without breeding, so the nest does not count real time.
    Wait(interval - 1);
    engine::SetTimeScale(0);
    Wait(interval);
    EXPECT_EQ(Enemies().size(), 1u);
    engine::SetTimeScale(2);
    // At double speed 0.7 s are 1.4 game seconds, enough for the one still owed.
    Wait(0.7f);
    EXPECT_EQ(Enemies().size(), 2u);
    // This adds the interval less 2 game seconds to the 0.4 since the brood, so the next one is
    // still 1.6 away when breeding stops. The nest then goes by itself and its newborn stays.
    Wait(interval / 2 - 1);
    hive->StopSummon();
    Until([&] { return IsGone(hive); }, 5);
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(PestTest, OilBeetleCarriesPollenOffButNotAPickUpHandedOutAgain) {
    StartBattle();
    BrekPool& pool = *BrekPool::Instance();
    const EnemyRef beetle = Walker("ENEMY_OIL_BEETLE");
    const int pollenBefore = Pollen();
    const Ref<Node> pollen = pool.Spawn(PrefabName::PollenPrefab, {2, 0});
    const auto isCarried = [&] { return pollen->IsInside(beetle->GetNode()); };
    Until(isCarried, 5);
    Until([&] { return !pollen->IsActive(); }, 6);
    // The pollen was carried off and not collected, so the player's count has not moved.
    EXPECT_EQ(Pollen(), pollenBefore);

    // The pool has to return the same node, or the rest would not test a beetle that remembers a
    // pick-up now in other use.
    ASSERT_EQ(pool.Spawn(PrefabName::PollenPrefab, {2, 0}), pollen.Get());
    Until(isCarried, 5);
    pool.Despawn(pollen.Get());
    ASSERT_EQ(pool.Spawn(PrefabName::PollenPrefab, {2, 0}), pollen.Get());
    Frames();
    // The beetle dies while the node is a new pick-up that it does not hold. Its death must not
    // take away what it once carried.
    beetle->TakeDamage(1e6f);
    EXPECT_TRUE(pollen->IsActive());
}

TEST_F(PestTest, OilBeetleBeatenToItsPollenStealsNoMore) {
    StartBattle();
    BrekPool& pool = *BrekPool::Instance();
    const EnemyRef thief = Walker("ENEMY_OIL_BEETLE", 8, 1);
    const Ref<Node> first = pool.Spawn(PrefabName::PollenPrefab, {2, 0});
    Until([&] { return first->IsInside(thief->GetNode()); }, 5);

    const EnemyRef late = Walker("ENEMY_OIL_BEETLE", 8, 3);
    Wait(1.5f);  // its first look falls on the one pick-up, which is taken
    // The first pick-up goes with its thief, and the second is laid out afterwards. The late
    // beetle has already looked once and found its target taken, so it leaves the new one alone.
    thief->RecycleToPool();
    const Ref<Node> second = pool.Spawn(PrefabName::PollenPrefab, {2, 4});
    Wait(3);
    EXPECT_FALSE(second->Get<PollenCollectableItem>()->isGetSuckedByMagnet);
    EXPECT_FALSE(second->IsInside(late->GetNode()));
}

TEST_F(PestTest, GroupOfFourSharesEightyPercent) {
    StartBattle();
    const EnemyRef leader = Spawn("ENEMY_BLISTER_BEETLE", 7, 2);
    const std::vector near{Spawn("ENEMY_APHID", 7, 1), Spawn("ENEMY_APHID", 7, 3), Spawn("ENEMY_APHID", 8, 2)};
    // Two that must stay out: a moth only 0.2 from the leader, and an aphid two lanes away.
    const EnemyRef shooter = Spawn("ENEMY_MOTH", 7.2f, 2), far = Spawn("ENEMY_APHID", 8, 4);
    Wait(1.5f);
    // Of 100 damage, 80 are spread over the four members, 20 each, the one that was hit included.
    near[0]->TakeDamage(100);
    for (const EnemyRef& member : {leader, near[0], near[1], near[2]}) EXPECT_FLOAT_EQ(Wounds(member), 20);
    EXPECT_EQ(Wounds(shooter) + Wounds(far), 0);

    leader->RecycleToPool();
    // Without the leader the group is over: the full 100 land on one pest, 20 + 100 = 120, and the
    // others lose the icon.
    near[0]->TakeDamage(100);
    EXPECT_FLOAT_EQ(Wounds(near[0]), 120);
    EXPECT_FALSE(near[1]->BuffIcons()->IsIconVisible(EffectType::DamageShare));
}

TEST_F(PestTest, RoveBeetleExplodesOverTheNeighbouringCells) {
    StartBattle();
    const TowerRef near = Dummy(5, 3), far = Dummy(3, 2);
    const EnemyRef beetle = Spawn("ENEMY_ROVE_BEETLE", 6, 2);
    // The blast happens inside this call, so the wounds can be read without waiting. It reaches
    // the diagonal cell with twice the beetle's damage, but not a tower three cells off.
    beetle->TakeDamage(1e6f);
    EXPECT_EQ(Wounds(near), 2 * beetle->Data()->damagePoint);
    EXPECT_EQ(Wounds(far), 0);
}

TEST_F(PestTest, SkipperDodgesAboutAQuarter) {
    StartBattle();
    const EnemyRef skipper = Spawn("ENEMY_SKIPPER_BUTTERFLY", 8, 2);
    for (int i = 0; i < 400; ++i) skipper->TakeDamage(1);
    // 400 hits of 1 with a quarter dodged leave about 300. The spread of such a count is about
    // 8.7, so a margin of 30 lets ordinary luck pass.
    EXPECT_NEAR(Wounds(skipper), 300, 30);
}

// The tarnished plant bug drinks a fifth of every blow that it lands, critical or not.
TEST_F(PestTest, TarnishedPlantBugDrinksAFifthOfItsBlows) {
    StartBattle();
    const TowerRef tower = Dummy(4, 2);
    const EnemyRef bug = Spawn("ENEMY_TARNISHED_PLANT_BUG", 6, 2);
    // At 500 of 1000 hp the drink is not cut off by the maximum. A blow of 100 gives back 20, and
    // since the gain is compared with the real wound, a critical blow fits as well.
    bug->Data()->damagePoint = 100;
    bug->HpDefault = 1000;
    bug->Data()->hp = 500;
    const float before = bug->Data()->hp;
    Until([&] { return Wounds(tower) > 0; });
    EXPECT_NEAR(bug->Data()->hp - before, 0.2f * Wounds(tower), 1);
}

TEST_F(PestTest, RunnersAndAurasChangeTheWalk) {
    StartBattle();
    // A larger moving speed value means a slower pest, as it divides: it acts as a time per cell,
    // not a speed.
    const auto normalSpeed = [](const EnemyRef& pest) { return 1 / (0.677f * pest->Data()->movingSpeed); };
    const EnemyRef looper = Spawn("ENEMY_CABBAGE_LOOPER", 8, 0), seed = Spawn("ENEMY_SEED_BEETLES", 8, 4);
    const EnemyRef escort = Spawn("ENEMY_GRAY_HAIRSTREAK_BUTTERFLY", 8, 2),
                   drummer = Spawn("ENEMY_JAPANESE_BEETLE", 8, 2);
    // Down to 40% of its hp, the seed beetle runs at double speed; the looper does so unhurt.
    seed->TakeDamage(seed->HpDefault * 0.6f);
    Wait(3.5f);
    EXPECT_NEAR(SpeedOf(looper) / normalSpeed(looper), 2, 0.01f);
    EXPECT_NEAR(SpeedOf(seed) / normalSpeed(seed), 2, 0.01f);
    // The drummer shares the escort's cell and speeds it up by a fifth, but gains nothing itself.
    EXPECT_NEAR(SpeedOf(escort) / normalSpeed(escort), 1.2f, 0.01f);
    EXPECT_NEAR(SpeedOf(drummer) / normalSpeed(drummer), 1, 0.01f);
}

TEST_F(PestTest, PushBackEndsInAWalkUnlessFrozen) {
    StartBattle();
    const EnemyRef aphid = Walker("ENEMY_APHID", 5);
    const float from = aphid->Position().x;
    aphid->TakeEffect(MakeEffect<Frozen>(3.0f));
    aphid->GetPushBack(2);
    aphid->HitEnemyWillSlowMovingSpeed(0.5f, 0.2f);  // with no walk to slow
    Wait(2);
    // It slid the full two cells in spite of the freeze and has not walked since. The freeze ends
    // at 3 s, so the walk is measured from 3.2 s.
    EXPECT_FLOAT_EQ(aphid->Position().x, from + 2);
    Wait(1.2f);
    EXPECT_GT(SpeedOf(aphid), 0);
}

TEST_F(PestTest, EliteShrugsOffSlowsAndItsDeathNeverUndoesAPause) {
    StartBattle();
    const auto spawnSwift = [] {
        const EnemyRef pest = Spawn("ENEMY_APHID", 8, 2);
        // The body is switched off while its data is replaced, and on again so that it starts its
        // life as an elite.
        pest->GetNode()->SetActive(false);
        pest->SetEnemyData(*LoadAsset<BrekEnemy>("ENEMY_APHID"), 1,
                           {.IsElite = true, .Affix = EliteAffix::Swift, .HpMult = 2, .SpeedMult = 2});
        pest->GetNode()->SetActive(true);
        return pest;
    };
    const EnemyRef swift = spawnSwift();
    Wait(2.5f);
    swift->SlowMoving(0.5f);
    // Double the normal walk, so the slow by half left no trace.
    EXPECT_NEAR(SpeedOf(swift), 2 / (0.677f * LoadAsset<BrekEnemy>("ENEMY_APHID")->movingSpeed), 0.01f);
    swift->TakeDamage(1e6f);
    // The elite's death slows time for a moment and then sets it back to 1.
    EXPECT_LT(engine::TimeScale(), 1);
    Wait(0.2f);
    EXPECT_EQ(engine::TimeScale(), 1);

    spawnSwift()->TakeDamage(1e6f);
    // The pause falls inside the slow moment of the second death. When that ends, time must stay
    // at 0 and not be set back to 1.
    engine::SetTimeScale(0);
    Wait(0.2f);
    EXPECT_EQ(engine::TimeScale(), 0);
}

}  // namespace
}  // namespace game
