/*
 * Runs the same battle tests on each boss in a table, then checks single bosses, their rigs and
 * the rule that picks their next action. A test starts the level and waits for the boss, or meets
 * it by name, and only then may use the shared `boss` and `body`. Damage and effects go in through
 * `body`; results are read from the state of `boss` and from the live and original statistics.
 */
#include <set>

#include "battle/bosses/logic/boss_decisions.h"
#include "battle/core/boss_flow/boss_manager.h"
#include "battle/hud/game_play_top_view.h"
#include "boss_test.h"
#include "engine/rig/rig_data.h"
#include "engine/widgets/image.h"

namespace game {
namespace {

struct BossRow {
    int level;
    const char* name;
    bool leavesHome;        // and so has a state for coming back
    bool resumesAfterStun;  // what it was doing
};

constexpr BossRow kBosses[] = {{25, "BossWorm", false, true},
                               {50, "BossBeetleKing", true, true},
                               {75, "BossScorpionKing", true, true},
                               {100, "BossHornetQueen", false, false}};

class EveryBoss : public BossTest, public testing::WithParamInterface<BossRow> {
protected:
    void StartItsLevel() {
        level = GetParam().level;
        StartBattle("");
    }
    // Needs a running boss level. The manager has no boss until the entrance, so this waits for
    // one and climbs from its node to the BaseBoss.
    void AwaitBoss() {
        Until([] { return BrekBossManager::Instance()->Boss() != nullptr; });
        boss = BrekBossManager::Instance()->Boss()->GetNode()->GetInParents<BaseBoss>();
        body = boss->Entity;
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryBoss, testing::ValuesIn(kBosses), [](const auto& row) { return row.param.name; });

TEST_P(EveryBoss, WalksInAfterTheBannerAndItsDeathByFractionalDamageWinsTheLevel) {
    StartItsLevel();
    Wait(5.8f);
    EXPECT_FALSE(Shows("WaveStatus"));
    Wait(2);
    EXPECT_TRUE(Shows("WaveStatus"));
    EXPECT_FALSE(BrekBossManager::Instance()->Boss());
    AwaitBoss();
    EXPECT_EQ(boss->GetNode()->Name(), GetParam().name + std::string("(Clone)"));

    engine::SetTimeScale(0);
    Frames(2);
    const Vec2 pausedAt = body->Position();
    Wait(1);
    EXPECT_EQ(body->Position(), pausedAt);
    // Still right of 9, while its home is near x = 8, so the pause did fall within the entrance.
    EXPECT_GT(pausedAt.x, 9);
    engine::SetTimeScale(1);
    UntilIn(Idle);
    EXPECT_TRUE(body->IsNear({8, 2}, 0.2f));

    Until("BossBar");
    body->TakeDamage(body->Statistic->GetMaxHP() / 4);
    EXPECT_EQ(Battle().GamePlayTopUI()->GetNode()->Find("BossBar")->Find("Health")->Get<engine::Image>()->fillAmount,
              0.75f);

    // Leaves half a point: from 300, say, a hit of 299.5. The boss must die all the same, as a
    // remainder below one may not keep it alive.
    body->TakeDamage(body->Statistic->GetHP() - 0.5f);
    UntilIn(Die);
    Until([] { return Result() == Outcome::Won; }, 8);
    Until([&] { return !boss; }, 5);
}

TEST_P(EveryBoss, LeavingDuringTheEntranceLeavesNothingRunning) {
    // The first moment is before the banner, the second between the 5.8 s and 7.8 s checked above
    // and the third after both, so the entrance is cut short at different steps.
    for (const float seconds : {3.0f, 7.0f, 8.15f}) {
        StartItsLevel();
        Wait(seconds);
        level = 1;
        StartBattle();
        Wait(10);
        EXPECT_TRUE(engine::FindComponents<BossAdapter>().empty()) << seconds;
        EXPECT_FALSE(Shows("WaveStatus"));
    }
}

TEST_P(EveryBoss, ReachesEveryStateInALongFight) {
    StartItsLevel();
    AwaitBoss();
    // Low health and the short intervals below, 0.2 to 0.4 s between decisions, make the states
    // come round quickly.
    body->TakeDamage(body->Statistic->GetMaxHP() * 0.8f);
    for (Decision& band : body->Statistic->Data().Decisions) band.IntervalRange = {0.2f, 0.4f};
    std::set<BossState> expected{Appear, Idle,    Move, Summon,      Attack,     Disable,
                                 Defend, Special, CC,   CCWithBreak, BreakFromCC};
    if (GetParam().leavesHome) expected.insert(ReturnToAppearPos);

    std::set<BossState> seen;
    // Ends when the sets match, or after 36,000 frames. A state outside the expected set, such as
    // Die, rules out a match, so the loop runs to its limit and the check fails.
    for (int frame = 0; seen != expected && frame < 60 * 600; ++frame) {
        seen.insert(boss->CurrentState());
        if (frame % 60 == 0) {
            for (const auto& pest : Enemies()) pest->TakeDamage(1e6f);
            if (Battle().Towers().empty() && !Battle().CheckDuplicatePosition(2, 1)) Dummy(2, 1);
        }
        // The stun comes at frames 300, 900 and so on, the freeze at 599, 1199 and so on, which
        // keeps them apart. Each is tried again until its state has been seen.
        if (frame % 600 == 300 && !seen.contains(CC)) body->TakeEffect(MakeEffect<Stun>(1.0f));
        if (frame % 600 == 599 && !seen.contains(BreakFromCC)) body->TakeEffect(MakeEffect<Frozen>(1.0f));
        Frames();
    }
    EXPECT_EQ(seen, expected);
}

TEST_P(EveryBoss, AStunPutsOffOrCancelsWhatItWasDoing) {
    Meet(GetParam().name);
    Begin(Summon);
    body->TakeEffect(MakeEffect<Stun>(1.0f));
    UntilIn(CC);
    Wait(1.3f);
    EXPECT_EQ(boss->CurrentState(), GetParam().resumesAfterStun ? Summon : Idle);
}

TEST_P(EveryBoss, ItsTableCoversAllHealthAndChoosesOnlyActions) {
    Meet(GetParam().name);
    const std::vector<Decision>& table = body->Statistic->OriginalData().Decisions;
    if (GetParam().level == 25) return;  // the worm's is in its code
    // Steps of 0.25 are exact in a float, so the 401 probes include both 0 and 100.
    for (float percent = 0; percent <= 100; percent += 0.25f) ASSERT_TRUE(FindDecision(table, percent)) << percent;
    for (const Decision& band : table) {
        // This leans on the order of BossState: a new state put between Move and Special would
        // pass here as an action.
        for (const WeightedChoice& choice : band.Choices) EXPECT_TRUE(choice.State >= Move && choice.State <= Special);
    }
}

// A slow of 30 % leaves it 70 % of its pace and of its striking speed until it wears off.
TEST_P(EveryBoss, ASlowTakesItsPercentOffItsPaceAndItsStrikes) {
    Meet(GetParam().name);
    const float pace = body->Statistic->OriginalData().rangeToMove;
    body->TakeEffect(MakeEffect<DecreaseMovementSpeed>(1.0f, 30.0f, "A"));
    body->TakeEffect(MakeEffect<DecreaseAttackSpeed>(1.0f, 30.0f, "A"));
    EXPECT_FLOAT_EQ(body->Statistic->Data().rangeToMove, pace * 0.7f);
    EXPECT_FLOAT_EQ(body->AttackSpeed, 0.7f);
    Wait(1.5f);
    // Compared exactly: dividing the slowed pace by 0.7 could leave a rounding error, so the old
    // value itself has to return.
    EXPECT_EQ(body->Statistic->Data().rangeToMove, pace);
    EXPECT_EQ(body->AttackSpeed, 1);
}

TEST_F(BossTest, TheFirstFreezeLandsLaterOnesMayBeResistedAndATowersNever) {
    Meet("BossHornetQueen");
    // Clears the effects before each try, so that a freeze still running cannot be taken for a new
    // one.
    const auto freezes = [&](std::string_view source) {
        body->EffectManager->ResetEffects();
        body->Get<BossAdapter>()->TakeEffect(MakeEffect<Frozen>(1.0f, source));
        return body->EffectManager->HasActiveEffect(EffectType::Frozen);
    };
    EXPECT_FALSE(freezes("TOWER_CATERPILLAR"));
    EXPECT_TRUE(freezes(""));
    EXPECT_FALSE(Shows("Resistance"));

    int landed = 0;
    for (int i = 0; i < 200; ++i) landed += freezes("");
    // Half of 200 should land. Such a count has a standard deviation of about 7, so a miss by more
    // than 25 is rare.
    EXPECT_NEAR(landed, 100, 25);
    EXPECT_TRUE(Shows("Resistance"));
    Wait(1.1f);
    EXPECT_FALSE(Shows("Resistance"));
}

TEST_F(BossTest, WeakeningEffectsStackAndWearOff) {
    Meet("BossScorpionKing");
    // `data` is a reference and follows the effects, while `before` is a copy that keeps the
    // starting figures.
    const BrekBoss& data = body->Statistic->Data();
    const BrekBoss before = data;
    for (const char* source : {"A", "B"}) body->TakeEffect(MakeEffect<DecreaseDamageDealt>(1.0f, 20.0f, source));
    body->TakeEffect(MakeEffect<DecreaseDefenseFlat>(1.0f, 3.9f, "A"));
    body->TakeEffect(MakeEffect<DecreaseMovementSpeed>(1.0f, 50.0f, "A"));
    body->TakeEffect(MakeEffect<DamageOverTime>(1.0f, 10.0f, 0.4f, "A"));
    // The two cuts of 20 % add up and do not multiply: 50 becomes 30, not 32. Of the flat 3.9 only
    // 3 counts.
    EXPECT_EQ(data.attackPoint, before.attackPoint * 6 / 10);
    EXPECT_EQ(data.defensePoint, before.defensePoint - 3);
    EXPECT_EQ(data.rangeToMove, before.rangeToMove / 2);
    Wait(3);
    EXPECT_EQ(std::tie(data.attackPoint, data.defensePoint, data.rangeToMove),
              std::tie(before.attackPoint, before.defensePoint, before.rangeToMove));
    EXPECT_EQ(Wounds(), 30);
}

TEST_F(BossTest, AChainOnABossPassesAQuarterToThePestsAroundItsBody) {
    Meet("BossHornetQueen");
    const EnemyRef pest = Spawn("ENEMY_APHID", 7, 2);
    Frames();
    const float before = pest->Data()->hp;
    body->TakeEffect(MakeEffect<ShareDamage>(1.0f, "", "chain", 2.0f));
    Frames(2);
    body->TakeDamage(80);
    // A quarter of 80 is 20. Once the one-second chain has worn off, the same blow must cost the
    // pest nothing.
    EXPECT_EQ(pest->Data()->hp, before - 20);
    Wait(1.2f);
    body->TakeDamage(80);
    EXPECT_EQ(pest->Data()->hp, before - 20);
}

TEST_F(BossTest, EveryTowerThatFightsCanWoundABossAndAllSurviveTheirUltimateAgainstOne) {
    SignIn();
    for (const auto& kind : BrekTower::LoadAll()) {
        SCOPED_TRACE(kind->towerCode);
        StartBattle();
        Meet("BossBeetleKing");
        const TowerRef tower = Deploy(*kind, 7, 2);
        Wait(8);
        // Other attack types need not wound the boss; they only have to get through the rest of
        // the loop.
        if (kind->attackType == TowerAttackType::Range || kind->attackType == TowerAttackType::Melee)
            EXPECT_GT(Wounds(), 0);
        if (Stands(tower)) tower->DoUltimate();
        Wait(5);
    }
}

// The clips that the states play and the events on which they act. A rig that lacks one plays nothing in its place,
// and a state that waits for an event that never comes waits for good.
TEST_F(BossTest, EachRigHasTheClipsAndEventsOfItsStates) {
    struct Rig {
        const char* name;
        std::vector<std::string_view> clips;  // "CLIP" or "CLIP:EVENT"
        std::vector<std::string_view> skins;
    };
    const std::vector<std::string_view> held{"Idle", "Move", "Stun", "Dance", "Freezed", "Escape", "Dead"};
    const auto with = [&](std::initializer_list<std::string_view> own) {
        std::vector<std::string_view> clips = held;
        clips.insert(clips.end(), own);
        return clips;
    };
    const Rig rigs[] = {
        {"boss_worm", with({"Spits_Acid:shoot", "Spits_Silk:shoot", "Defense", "Summon"}), {}},
        {"boss_worm_shield", {"In", "Idle", "Out"}, {}},
        {"boss_beetle_king",
         with({"Attack:Attack", "Fly_Back", "Defense:Change_Skin", "Crowd_Control:CC", "Ultimate:Ultimate",
               "Summon:Summon"}),
         {"Basic", "Shield"}},
        {"boss_scorpion_king",
         with({"Attack:Attack", "Minions:Minions", "Defense:Defense", "Disable:Disable", "Special:Specical"}),
         {"Basic", "Shield"}},
        {"boss_hornet_queen",
         with({"Attack:Attack", "Disable:Disable", "Defense:Defense", "Minions:Minions", "Special:Special"}),
         {"Basic", "Shield"}},
        {"boss_hornet_shield", {"Appear", "Idle", "Open_Loop"}, {}},
        {"boss_scorpion_pillar_front", {"Appear", "Idle", "Open", "Open_Loop", "Close"}, {}},
    };
    for (const Rig& expected : rigs) {
        const engine::RigData* rig = engine::RigData::Find(expected.name);
        ASSERT_NE(rig, nullptr) << expected.name;
        for (const std::string_view beat : expected.clips) {
            // "Attack:Attack" splits at index 6. Without a colon, find gives npos and substr the
            // whole text, so the sizes match and the event check is skipped.
            const std::string_view clipName = beat.substr(0, beat.find(':'));
            const engine::RigClip* clip = rig->FindClip(clipName);
            ASSERT_NE(clip, nullptr) << expected.name << " " << clipName;
            if (clipName.size() == beat.size()) continue;
            const std::string_view event = beat.substr(clipName.size() + 1);
            EXPECT_TRUE(std::ranges::any_of(clip->events, [&](const auto& each) { return each.name == event; }))
                << expected.name << " " << beat;
        }
        for (const std::string_view skin : expected.skins) EXPECT_NE(rig->FindSkin(skin), nullptr) << skin;
    }
}

TEST(BossDecisions, AvoidRepeatingWhileThereIsAnAlternative) {
    using enum BossState;
    using Policy = BossDecisionNoRepeatPolicy;
    const WeightedChoice lopsided[] = {{Attack, 1000}, {Move, 0.001f}};
    // By weight alone Move would come up about once in a million rolls, so the last state must be
    // left out of the roll.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Policy::RollWithoutRepeating(lopsided, Attack), Move);
    EXPECT_EQ(Policy::RollWithoutRepeating(std::span(lopsided).first(1), Attack), Attack);
    const BossState states[] = {Idle, Attack, Move};
    // The start index wraps round the three states: -1 becomes 2, which is Move; 6 becomes 0,
    // which is Idle and has to be avoided, so the next one, Attack, is taken.
    EXPECT_EQ(Policy::FirstAlternative(states, -1, Idle), Move);
    EXPECT_EQ(Policy::FirstAlternative(states, 6, Idle), Attack);
}

}  // namespace
}  // namespace game
