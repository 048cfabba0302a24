/*
 * Plays battles against the bosses and checks what each of their actions does to towers, pests and
 * the boss itself. Most tests meet a boss, wait until it rests, put the wanted action into its
 * cached decision and let its own states carry that out until it rests again. Results are read
 * from the field: wounds, active effects, open portals, enemies, and whether a reference still
 * holds its object. The fixtures named after bosses are aliases of one class, so they share its
 * helpers and differ in the test names alone.
 */
#include "battle/bosses/boss_controller.h"
#include "battle/bosses/boss_data.h"
#include "battle/bosses/logic/worm_rest.h"
#include "battle/enemies/enemy_controller.h"
#include "boss_test.h"
#include "core/player/data_manager.h"
#include "core/player/enemy_data.h"
#include "core/units/enemy.h"
#include "engine/rig/rig_data.h"

namespace game {
namespace {

using Worm = BossTest;
using BeetleKing = BossTest;
using ScorpionKing = BossTest;
using HornetQueen = BossTest;
using SimpleBoss = BossTest;

// The boss is switched off once its shield is up, so that it starts nothing new while three towers
// shoot. The shield is held by reference, which turns false when the object is gone: no wound may
// show after 6 s, and wounds must follow within 5 s of the shield's fall.
TEST_F(Worm, ItsShieldAbsorbsShotsAndFallsOnlyBelowZero) {
    Meet("BossWorm");
    Perform(Defend);
    const Ref shield = SideObject();
    boss->SetEnabled(false);
    for (const int lane : {1, 2, 3}) Deploy("TOWER_CATERPILLAR", 4, lane);
    Wait(6);
    EXPECT_EQ(Wounds(), 0);
    Until([&] { return !shield; }, 60);
    Until([&] { return Wounds() > 0; }, 5);
}

// The worm rests at (8, 2), so the tower at (8, 3) is beside its lane's centre and is crushed,
// while the one at (8, 0) is out of reach. The portals open well before the pests come out, and
// close a while after.
TEST_F(Worm, SummonsTwoAndCrushesWhatIsPlantedUnderIt) {
    Meet("BossWorm");
    const TowerRef under = Dummy(8, 3), clear = Dummy(8, 0);
    Begin(Summon);
    Wait(2.5f);
    EXPECT_EQ(PortalCount(), 2);
    EXPECT_TRUE(Enemies().empty());
    UntilIn(Idle);
    EXPECT_EQ(Enemies().size(), 2u);
    EXPECT_FALSE(Stands(under));
    EXPECT_TRUE(Stands(clear));
    Wait(2.1f);
    EXPECT_EQ(PortalCount(), 0);
}

TEST_F(Worm, SilkBindsALaneAndTheVolleyComesOnlyOnceItIsHurt) {
    Meet("BossWorm");
    const TowerRef towers[] = {Dummy(0, 0), Dummy(3, 0), Dummy(6, 0)};
    Begin(Special);
    // Begin has already seen the worm enter the state; unhurt, it must have left it again by now.
    Frames();
    EXPECT_NE(boss->CurrentState(), Special);
    body->TakeEffect(MakeEffect<Stun>(0.1f));
    UntilIn(CC);
    // Perform waits for Idle before it sets its own action, so a choice still cached here could be
    // acted on first.
    body->CachedDecision = None;

    // A third of its health gone is hurt enough for the volley to be thrown.
    body->TakeDamage(body->Statistic->GetMaxHP() / 3);
    Perform(Special);
    Wait(1.5f);
    for (const TowerRef& tower : towers) EXPECT_GT(Wounds(tower), 0);
    Perform(Disable);
    Wait(1.5f);
    for (const TowerRef& tower : towers) EXPECT_TRUE(IsUnder(tower, EffectType::Restricted));
}

// Its rests shorten as it weakens: 3 to 5 s above three quarters of its health, 2.5 to 4 above half, 2 to 3 above a
// quarter and 1.5 to 2 at a quarter or less.
TEST(WormRest, ShortensByItsHealthBands) {
    struct Case {
        float healthPercent;
        base::Vec2 seconds;
    };
    const Case cases[] = {{100, {3, 5}}, {75.5f, {3, 5}}, {75, {2.5f, 4}}, {50.5f, {2.5f, 4}},
                          {50, {2, 3}},  {25.5f, {2, 3}}, {25, {1.5f, 2}}, {0.5f, {1.5f, 2}}};
    for (const Case& tested : cases) {
        EXPECT_EQ(GetIntervalBasedOnHealth(tested.healthPercent), tested.seconds) << tested.healthPercent;
    }
}

// Meet stretches the intervals of the decision table to 1e6 s, yet the worm's rests keep to
// seconds, so their true length can be measured here.
TEST_F(Worm, RestsLongWhileHaleAndBrieflyWhenNearlyBeaten) {
    Meet("BossWorm");
    // The game seconds of each whole rest that starts after the hurt.
    const auto rests = [&](int count) {
        // A rest already under way at the call is left out: counting starts only when a frame
        // takes the worm from another state into Idle. Each idle frame then adds a sixtieth of a
        // second, so 180 frames make a rest of 3 s.
        std::vector<float> seconds;
        int frames = 0;
        bool counting = false;
        while (static_cast<int>(seconds.size()) < count) {
            const bool resting = boss->CurrentState() == Idle;
            if (resting && counting) ++frames;
            if (!resting && counting) seconds.push_back(frames / 60.0f), counting = false;
            if (!resting) frames = 0;
            Frames();
            if (!resting && boss->CurrentState() == Idle) counting = true;
        }
        return seconds;
    };
    // The hurts add up: a tenth leaves 90 percent, in the band of 3 to 5 s, and seven tenths more
    // leave 20 percent, in the band of 1.5 to 2 s.
    for (const auto [hurt, shortest, longest] : {std::tuple{0.1f, 3.0f, 5.0f}, {0.7f, 1.5f, 2.0f}}) {
        body->TakeDamage(body->Statistic->GetMaxHP() * hurt);
        for (const float rest : rests(4)) {
            EXPECT_GE(rest, shortest) << body->Statistic->GetHealthPercent();
            // The allowance of 0.05 s is three frames.
            EXPECT_LE(rest, longest + 0.05f) << body->Statistic->GetHealthPercent();
        }
    }
}

// Where no band of its table holds its health, it rests exactly one second, counted as he counts it: a fixed step a
// frame.
TEST_F(BeetleKing, RestsOneSecondWhereNoBandHoldsItsHealth) {
    Meet("BossBeetleKing");
    body->Statistic->Data().Decisions.clear();
    // The rest under way began with the long interval that Meet set. Moving first makes him enter
    // a new rest, which finds the table empty.
    Begin(Move);
    while (boss->CurrentState() != Idle) Frames();
    int frames = 0;
    // The limit of 600 frames makes an endless rest fail the check below instead of hanging the
    // run.
    for (; boss->CurrentState() == Idle && frames < 600; ++frames) Frames();
    EXPECT_NEAR(frames * engine::kFixedStepSeconds, 1, 0.03f);
}

// His golden armour takes its percent off every hit while it lasts.
TEST_F(BeetleKing, HisArmourTakesItsPercentOffEachHit) {
    Meet("BossBeetleKing");
    body->TakeEffect(MakeEffect<ReduceDamageTaken>(30.0f, 1.0f));
    body->TakeDamage(100);
    EXPECT_FLOAT_EQ(Wounds(), 70);
    // The armour was given for 1 s, so it has run out by the second hit: 70 from the first and the
    // full 100 now make 170.
    Wait(1.5f);
    body->TakeDamage(100);
    EXPECT_FLOAT_EQ(Wounds(), 170);
}

TEST_F(BeetleKing, DisablesTwoColumnsForFiveSecondsAndHisFireballClearsALane) {
    Meet("BossBeetleKing");
    const TowerRef hit = Dummy(4, 2), behind = Dummy(3, 0), last = Dummy(0, 2), beside = Dummy(5, 3), low = Dummy(5, 1);
    Begin(Disable);
    Until([&] { return IsUnder(hit, EffectType::Restricted); });
    // Counted from the frame the binding is first seen, it must hold at 4.8 s and be gone at 5.3
    // s, which brackets the five seconds. Columns 4 and 3 are bound, whatever the lane, and
    // columns 5 and 0 are not.
    Wait(4.8f);
    EXPECT_TRUE(IsUnder(behind, EffectType::Restricted));
    EXPECT_FALSE(IsUnder(last, EffectType::Restricted) || IsUnder(beside, EffectType::Restricted));
    Wait(0.5f);
    EXPECT_FALSE(IsUnder(behind, EffectType::Restricted));

    Perform(Special);
    Wait(2);
    EXPECT_FALSE(Stands(hit) || Stands(last));
    EXPECT_TRUE(Stands(beside) && Stands(low));

    // The lane's one tower now stands in column 0, with no column behind it; the disable must
    // still bind it.
    const TowerRef edge = Dummy(0, 2);
    Begin(Disable);
    Until([&] { return IsUnder(edge, EffectType::Restricted); });
}

TEST_F(BeetleKing, StrikesThroughToTheTowerBehindAndForgetsADeadOne) {
    Meet("BossBeetleKing");
    const TowerRef first = Dummy(4, 0);
    Begin(Attack);
    // Planted after the attack has begun, this tower must still be struck, so the towers behind
    // are not settled at the start.
    const TowerRef behind = Dummy(3, 0);
    UntilIn(Idle);
    EXPECT_GT(Wounds(first), 0);
    EXPECT_EQ(Wounds(behind), Wounds(first));
    EXPECT_TRUE(body->IsNear({8, 3}, 0.1f));

    // With the first tower dead, the next attack must take the one behind as its target. One more
    // blow of the same strength doubles its wounds.
    first->TakeDamageFromEnemy(1e6f, true);
    const float before = Wounds(behind);
    Wait(3);
    Perform(Attack);
    EXPECT_EQ(Wounds(behind), 2 * before);
}

TEST_F(BeetleKing, AttacksInsteadWhileArmouredAndArmoursAgainLater) {
    Meet("BossBeetleKing");
    Dummy(5, 2);
    // Each round armours him, and a hit of 100 then wounds by 50, so the total is 50 and then 100.
    // A second Defend while the armour lasts passes on to Attack. Waiting for the effect to end
    // lets the next round armour him again.
    for (int round = 1; round <= 2; ++round) {
        Perform(Defend);
        body->TakeDamage(100);
        EXPECT_EQ(Wounds(), 50 * round);
        Begin(Defend);
        UntilIn(Attack);
        Until([&] { return !body->EffectManager->HasActiveEffect(EffectType::ReduceDamageTaken); });
    }
}

// The battle is started before Meet so that the list of known enemies can be replaced before the
// boss exists. In level 50 neither the worm king, listed from 25, nor the scorpion, listed from
// 50, comes out; fire ants stand in for the nest, so all four pests are of that one kind.
TEST_F(BeetleKing, SummonsOnlyKnownPestsWithFireAntsForNests) {
    level = 50;
    StartBattle();
    EnemyConfigList known;
    for (const auto& [code, first] :
         {std::pair{"ENEMY_WASP_NEST", 40}, {"ENEMY_WORM_KING", 25}, {"ENEMY_SCORPION", 50}})
        known.push_back(
            std::make_shared<ServerEnemyConfig>(ServerEnemyConfig{.enemyCode = code, .unblockLevel = first}));
    BrekDataManager::Instance()->GetEnemyData()->UpdateData(known);
    Meet("BossBeetleKing");
    Perform(Summon);
    EXPECT_EQ(PortalCount(), 4);
    Wait(3.5f);
    EXPECT_EQ(PortalCount(), 0);
    EXPECT_EQ(Enemies().size(), 4u);
    for (const auto& pest : Enemies()) EXPECT_EQ(pest->Data()->enemyCode, "ENEMY_FIRE_ANT");
}

TEST_F(ScorpionKing, HisStrikeKillsTheTowersAroundItAndTheNextGoesElsewhere) {
    Meet("BossScorpionKing");
    const TowerRef struck = Dummy(3, 1);
    Begin(Attack);
    // These are planted once the strike has begun and die with its target, so the towers around it
    // are not fixed beforehand. The fall comes between 1.7 and 1.9 s after the first wound. The
    // tower two columns away is spared until the next strike.
    const TowerRef near = Dummy(2, 1), above = Dummy(3, 2), far = Dummy(1, 1);
    Until([&] { return Wounds(struck) > 0; });
    Wait(1.7f);
    EXPECT_TRUE(Stands(struck) && Stands(near));
    Wait(0.2f);
    EXPECT_FALSE(Stands(struck) || Stands(near) || Stands(above));
    EXPECT_EQ(Wounds(far), 0);
    Perform(Attack);
    EXPECT_FALSE(Stands(far));
}

TEST_F(ScorpionKing, TheFireBallSplashesAndCoolsDownAndTheChainBindsHisLane) {
    Meet("BossScorpionKing");
    const TowerRef left = Dummy(0, 2), right = Dummy(1, 2);
    for (int cast = 0; cast < 2; ++cast) {
        Perform(Special);
        Wait(2);
        // Either tower may be the target, so the larger wound is compared with the smaller. The
        // target takes one and a half times his attack and its neighbour half: an attack of 100
        // gives 150 and 50, a ratio of 3 and a sum of 200. The second cast falls within the
        // cooldown and must leave both figures as they were.
        EXPECT_NEAR(std::max(Wounds(left), Wounds(right)), 3 * std::min(Wounds(left), Wounds(right)), 3);
        EXPECT_NEAR(Wounds(left) + Wounds(right), 2 * body->Statistic->Data().attackPoint, 3);
    }
    Perform(Disable);
    Wait(1.5f);
    EXPECT_TRUE(IsUnder(left, EffectType::Restricted) && IsUnder(right, EffectType::Restricted));
}

TEST_F(ScorpionKing, RaisesOnePillarThatBreedsAndDropsADisableOrAFireBallWithoutTowers) {
    Meet("BossScorpionKing");
    for (const BossState action : {Disable, Special}) {
        Perform(action);
        // An action with no tower to aim at is used up, not kept for later.
        EXPECT_EQ(body->CachedDecision, None);
    }

    Perform(Defend);
    Wait(1);
    Perform(Defend);
    // One adapter is the boss's own and the other the pillar's, so the second Defend raised no
    // second pillar.
    EXPECT_EQ(engine::FindComponents<BossAdapter>().size(), 2u);
    Wait(21);
    EXPECT_TRUE(Enemies().empty());
    Wait(6);
    EXPECT_EQ(Enemies().size(), 1u);
    SideObject()->TakeDamage(1e5f);
    Frames();
    EXPECT_FALSE(SideObject());
}

// His fire ball comes at most once in 30 s of game time: one chosen sooner plays and throws nothing.
TEST_F(ScorpionKing, HisFireBallWaitsThirtySecondsForTheNext) {
    Meet("BossScorpionKing");
    const TowerRef target = Dummy(0, 2);
    Perform(Special);
    Until([&] { return Wounds(target) > 0; }, 5);
    const float first = Wounds(target);
    Wait(25);
    Perform(Special);
    Wait(2);
    EXPECT_EQ(Wounds(target), first);
    // The waits since the first hit now add up to 31 s, so the next cast is past the cooldown.
    Wait(4);
    Perform(Special);
    Until([&] { return Wounds(target) > first; }, 5);
}

// Her brood comes out at the fourth call of her summoning clip, and not before.
TEST_F(HornetQueen, HerBroodComesAtTheFourthCall) {
    Meet("BossHornetQueen");
    const engine::RigClip* clip = engine::RigData::Find("boss_hornet_queen")->FindClip("Minions");
    const auto call = std::ranges::find(clip->events, "Minions", &engine::RigEvent::name);
    // The event is read through this iterator below, so the test must stop here if the clip has no
    // such call.
    ASSERT_NE(call, clip->events.end());
    body->CachedDecision = Summon;
    while (boss->CurrentState() != Summon) Frames();
    int frames = 0;
    for (; Enemies().empty() && frames < 6000; ++frames) Frames();
    // With a clip of 2 s that calls at 0.5 s, the brood would be due at 6.5 s.
    EXPECT_NEAR(frames / 60.0f, 3 * clip->duration + call->time, 0.1f);
}

TEST_F(HornetQueen, OpensEightPortalsAndSurvivesOddSummonData) {
    Meet("BossHornetQueen");
    Perform(Summon);
    EXPECT_EQ(PortalCount(), 8);
    Wait(2.5f);
    EXPECT_EQ(Enemies().size(), 8u);
    EXPECT_EQ(PortalCount(), 0);

    auto& data = dynamic_cast<BrekBossHornetQueen&>(body->Statistic->Data());
    // A count of 14 opens ten portals, and an empty list of enemies must be borne without a fault.
    data.SummonCount = 14;
    data.EnemiesToSummon.clear();
    Perform(Summon);
    EXPECT_EQ(PortalCount(), 10);
    EXPECT_EQ(Enemies().size(), 8u);
}

TEST_F(HornetQueen, NeverStingsColumnZeroThoughHerTornadoReachesIt) {
    Meet("BossHornetQueen");
    const TowerRef safe = Dummy(0, 2), one = Dummy(4, 2), other = Dummy(5, 4);
    Perform(Attack);
    EXPECT_GT(Wounds(one), 0);
    EXPECT_GT(Wounds(other), 0);
    for (int cast = 0; cast < 2; ++cast) {
        Perform(Special);
        Wait(1.5f);
        // Two pests are out after the first cast and still two after the second, so the casts do
        // not add up.
        EXPECT_EQ(Enemies().size(), 2u);
    }
    EXPECT_EQ(Wounds(safe), 0);

    Perform(Disable);
    Wait(2);
    // The tornado runs along lane 2 as far as column 0, and leaves the tower in lane 4 alone.
    EXPECT_TRUE(IsUnder(safe, EffectType::Stun) && IsUnder(one, EffectType::Stun));
    EXPECT_FALSE(IsUnder(other, EffectType::Stun));
}

TEST_F(HornetQueen, HerOneShieldLetsOutAWaspAndOutlivesHer) {
    Meet("BossHornetQueen");
    Perform(Defend);
    Perform(Defend);
    // She dies with her shield still up. It is then the one adapter left, and its wasp comes
    // between 20 and 22 s after her death.
    body->TakeDamage(1e6f);
    Wait(20);
    EXPECT_FALSE(boss);
    EXPECT_EQ(engine::FindComponents<BossAdapter>().size(), 1u);
    EXPECT_TRUE(Enemies().empty());
    Wait(2);
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(SimpleBoss, GlidesInSummonsThreeStrikesAndDies) {
    AddContent("tests/battle/bosses/content");
    StartBattle();
    const TowerRef tower = Dummy(0, 4);
    // This boss has a controller of another type, so Meet and Perform do not serve: it acts by its
    // own timing, and the waits follow that. Three pests must be out before its first blow lands,
    // which comes in the tower's lane, at height 4.
    const Ref simple = engine::Instantiate<BrekBossController>("SimpleBoss");
    Wait(14.5f);
    EXPECT_EQ(Enemies().size(), 3u);
    EXPECT_EQ(Wounds(tower), 0);
    Until([&] { return Wounds(tower) > 0; }, 1);
    EXPECT_NEAR(simple->GetNode()->Position().y, 4, 0.05f);
    simple->TakeDamage(10, true);
    Until([&] { return !simple; }, 5);
}

}  // namespace
}  // namespace game
