// The tricks that set the kinds apart. That each does its plain job is in every_tower_test.cpp.
#include "battle/core/damage_formulas.h"
#include "battle/enemies/unit/enemy_walk.h"
#include "battle/towers/tower_attack_controller.h"
#include "battle/towers/tower_projectile_controller.h"
#include "tower_test.h"
#include "ui/animation/dynamic_animation.h"

namespace game {
namespace {

class TowerKindsTest : public TowerTest {
protected:
    TowerKindsTest() { StartBattle(); }

    static float UltimateDamage(const TowerRef& tower, const EnemyRef& pest) {
        return BrekUtils::GetUltimateDamageFromTower(*tower->Data(), pest);
    }

    // A tower of these data fires one shot at a walking pest: the share of its pace that the pest keeps, beside one
    // that walks free, over the next 1.5 s.
    float PaceLeftAfterAShot(const BrekTower& data, TowerProjectile projectile, bool ultimate = false) {
        const TowerRef tower = Deploy(data, 0, 4);
        const EnemyRef slowed = Sturdy(7, 1);
        const EnemyRef free = Sturdy(7, 3);
        Until([&] { return slowed->Walk().IsWalking() && free->Walk().IsWalking(); });
        const float slowedFrom = slowed->Position().x;
        const float freeFrom = free->Position().x;
        BrekTowerProjectileController* shot = SpawnTowerShot(*tower, projectile, slowed->Position() - Vec2(0.6f, 0),
                                                             0.25f, {.damage = 1, .force = 20, .isDestroy = true});
        EXPECT_NE(shot, nullptr);
        if (!shot) return -1;
        ultimate ? shot->ShootUltimateTargetEnemy() : shot->ShootTargetEnemy();
        Wait(1.5f);
        EXPECT_GT(Wounds(slowed), 0);
        const float left = (slowedFrom - slowed->Position().x) / (freeFrom - free->Position().x);
        ClearTheLawn();
        return left;
    }
};

TEST_F(TowerKindsTest, UltimatesReachTheirOwnGroundAndSpareNests) {
    struct Case {
        std::string_view code;
        float x;  // of the pest that is hit; the tower stands on (2, 2)
        int lane;
        float times = 1;  // its ultimate damage
    };
    const Case cases[] = {
        {"TOWER_EUROPEAN_EARWIG", 6, 2},    {"TOWER_DUNG_BEETLE", 6, 2},    {"TOWER_GREEN_LACEWING", 6, 3},
        {"TOWER_MOTH_LACEWINGS", 5, 4},     {"TOWER_APHID_MIDGE", 8, 2},    {"TOWER_LADY_BUG", 1, 0},
        {"TOWER_MANTIS", 5, 2, 2},          {"TOWER_BRACONID_WASPS", 3, 2}, {"TOWER_SOLDIER_BEETLES", 3, 2},
        {"TOWER_STAG_BEETLE", 3, 2},        {"TOWER_ASSASSIN_BUG", 3, 2},   {"TOWER_ROBBER_FLIES", 3, 2},
        {"TOWER_MINUTE_PIRATE_BUGS", 3, 2},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.code);
        const TowerRef tower = DeployResting(tested.code, 2, 2);
        const EnemyRef pest = Dummy(tested.x, tested.lane);
        const EnemyRef nest = Dummy(tested.x + 0.2f, tested.lane, "ENEMY_FIRE_ANT_HIVE");
        const float expected = tested.times * UltimateDamage(tower, pest);
        Wait(0.5f);
        tower->DoUltimate();
        Wait(5);
        EXPECT_NEAR(Wounds(pest), expected, 5);  // hits are whole numbers
        EXPECT_EQ(Wounds(nest), 0);
        EXPECT_FALSE(tower->IsUltimate());
        ClearTheLawn();
    }
}

TEST_F(TowerKindsTest, AnUltimateJustAfterAKillStillHurtsTheNextPest) {
    for (const char* code : {"TOWER_EARTHWORM", "TOWER_GROUND_BEETLE"}) {
        SCOPED_TRACE(code);
        BrekTower data = *BrekTower::Load(code);
        data.attackInterval = 99;
        const TowerRef tower = Deploy(data, 2, 2);
        const EnemyRef first = Dummy(3, 2);
        const EnemyRef next = Dummy(3.4f, 2);
        Until([&] { return Wounds(first) > 0; });
        first->RecycleToPool();
        tower->DoUltimate();
        Wait(4);
        EXPECT_GT(Wounds(next), UltimateDamage(tower, next) / 2);
        ClearTheLawn();
    }
}

TEST_F(TowerKindsTest, AnUltimateSparesANewPestInTheBodyOfOneThatWasInRange) {
    const TowerRef tower = Deploy("TOWER_SHIELD_BUG", 2, 2);
    const EnemyRef seen = Dummy(3, 2);
    Wait(1);
    seen->RecycleToPool();
    const EnemyRef stranger = Spawn("ENEMY_APHID", 8, 0);
    ASSERT_EQ(stranger, seen);
    tower->DoUltimate();
    Until([&] { return !tower->IsUltimate(); });
    EXPECT_FALSE(stranger->IsStun());
}

TEST_F(TowerKindsTest, ACricketSingerGivesItsFourNeighboursAFifthAndTwoDoNotStack) {
    Deploy("TOWER_CRICKET_SINGER", 2, 2);
    Deploy("TOWER_CRICKET_SINGER", 4, 2);
    TowerRefs neighbours;
    for (const auto [x, y] : {std::pair{3, 2}, {1, 2}, {2, 3}, {2, 1}})
        neighbours.push_back(Deploy("TOWER_CATERPILLAR", x, y));
    const TowerRef diagonal = Deploy("TOWER_CATERPILLAR", 1, 1);
    Wait(8);
    const float plain = BrekTower::Load("TOWER_CATERPILLAR")->damagePoint;
    for (const TowerRef& tower : neighbours) EXPECT_FLOAT_EQ(tower->Data()->damagePoint, 1.2f * plain);
    EXPECT_FLOAT_EQ(diagonal->Data()->damagePoint, plain);
}

TEST_F(TowerKindsTest, ASecondUltimateLeavesNothingBehind) {
    for (const char* code :
         {"TOWER_PILL_BUG", "TOWER_BUMBLEBEE", "TOWER_GROUND_BEETLE", "TOWER_DRAGON_FLY", "TOWER_MANTIS"}) {
        SCOPED_TRACE(code);
        const TowerRef tower = Deploy(code, 2, 2);
        const BrekTower fresh = *tower->Data();
        tower->DoUltimate();
        Wait(1);
        tower->DoUltimate();
        Wait(12);
        EXPECT_EQ(tower->GetNode()->Position(), Vec2(2, 2));
        EXPECT_NEAR(tower->Data()->defensePoint, fresh.defensePoint, 0.001f);
        EXPECT_EQ(tower->Data()->percentDodgeAnAttack, fresh.percentDodgeAnAttack);
        EXPECT_EQ(tower->Data()->attackRange, fresh.attackRange);
        EXPECT_EQ(CountActive("Ultimate"), 0);
        ClearTheLawn();
    }
}

TEST_F(TowerKindsTest, AKillByTheBurstingKindsHurtsThePestBeside) {
    for (const char* code : {"TOWER_BRACONID_WASPS", "TOWER_GROUND_BEETLE"}) {
        SCOPED_TRACE(code);
        const TowerRef tower = Deploy(code, 2, 2);
        const EnemyRef doomed = Dummy(3, 2);
        const EnemyRef beside = Dummy(3.3f, 2);
        doomed->Data()->hp = 1;
        beside->Data()->defensePoint = 0;
        Until([&] { return IsGone(doomed); });
        EXPECT_NEAR(Wounds(beside), 2 * BrekUtils::GetDamageFromTowerToEnemy(*tower->Data(), beside), 1);
        ClearTheLawn();
    }
}

TEST_F(TowerKindsTest, HitsStackAMealybugDestroyersDefenceAndADragonflysRegeneration) {
    const TowerRef tank = Deploy("TOWER_MEALYBUG_DESTROYER", 2, 2);
    const TowerRef dragonfly = Deploy("TOWER_DRAGON_FLY", 2, 0);
    dragonfly->Data()->increaseXHpRegenRateWhenBeingHitStacksUp5TimesValue = 4;
    const float defense = tank->Data()->defensePoint;
    for (int hit = 0; hit < 6; ++hit) {
        tank->TakeDamageFromEnemy(1);
        dragonfly->TakeDamageFromEnemy(1);
    }
    EXPECT_EQ(tank->Data()->defensePoint, defense + 30);
    EXPECT_EQ(dragonfly->Effects()->GetEffectsByType<Heal>().at(0)->Value, 20);
    Wait(3.5f);
    EXPECT_EQ(tank->Data()->defensePoint, defense);
}

TEST_F(TowerKindsTest, ARollingPillBugDoesNothingWhileTheGameIsPaused) {
    const TowerRef tower = Deploy("TOWER_PILL_BUG", 2, 2);
    const EnemyRef pest = Dummy(5, 2);
    tower->DoUltimate();
    Until([&] { return Wounds(pest) > 0; });
    const float wounds = Wounds(pest);
    engine::SetTimeScale(0);
    Wait(1);
    EXPECT_EQ(Wounds(pest), wounds);
}

TEST_F(TowerKindsTest, APestThatBitesIsAnswered) {
    struct Case {
        std::string_view code;
        bool inUltimate;
        EffectType answer;  // none for damage
    };
    const Case cases[] = {
        {"TOWER_PUPA", true, EffectType::DecreaseAttackSpeed},
        {"TOWER_TANSY_BEETLE", true, EffectType::Stun},
        {"TOWER_STAG_BEETLE", true, EffectType::None},
        {"TOWER_PILL_BUG", false, EffectType::Stun},
        {"TOWER_MANTIS", false, EffectType::DecreaseAttackSpeed},
        {"TOWER_GROUND_BEETLE", false, EffectType::DecreaseAttackSpeed},
        {"TOWER_PUPA", false, EffectType::DOT},
        {"TOWER_BUMBLEBEE", false, EffectType::DecreaseAttackSpeed},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.code);
        const TowerRef tower = DeployResting(tested.code, 2, 2);
        tower->Data()->addChanceToStunMeleeAttackerPercent = 100;
        tower->Data()->firstEnemyHitItWillBeReduceItAttackSpeedFor5Second = true;
        tower->Data()->firstEnemyHitItWillBeReduceItAttackSpeedFor5SecondDuration = 5;
        tower->Data()->isActivePoisonMelee = true;
        tower->Data()->increaseReduceEnemyAttackSpeedPercent = true;
        tower->Data()->increaseReduceEnemyAttackSpeedPercentValue = 20;
        if (tested.inUltimate) tower->DoUltimate();
        const EnemyRef pest = Spawn("ENEMY_APHID", 2.9f, 2);
        pest->HpDefault = pest->Data()->hp = 100'000;
        pest->Data()->damagePoint = 60;  // enough for a quarter of it to count
        EXPECT_NO_THROW(Until([&] {
            return tested.answer == EffectType::None ? Wounds(pest) > 0
                                                     : pest->Effects()->HasActiveEffect(tested.answer);
        }));
        ClearTheLawn();
    }
}

// Each tank takes a hit its own way: the pill bug always and the stag beetle in its guard give up the medicine's share,
// the tansy beetle's guard halves a pest's hit and the mealybug destroyer's takes it all, and the bumblebee dodges.
TEST_F(TowerKindsTest, EachTankSoftensAHitItsOwnWay) {
    struct Case {
        std::string_view code;
        bool inGuard;
        bool isFromBoss;
        float lost;  // of a hit of 100
    };
    const Case cases[] = {
        {"TOWER_PILL_BUG", false, false, 75},
        {"TOWER_STAG_BEETLE", false, false, 100},
        {"TOWER_STAG_BEETLE", true, true, 75},
        {"TOWER_TANSY_BEETLE", true, false, 50},
        {"TOWER_TANSY_BEETLE", true, true, 100},
        {"TOWER_MEALYBUG_DESTROYER", true, false, 0},
        {"TOWER_MEALYBUG_DESTROYER", false, false, 100},
        {"TOWER_BUMBLEBEE", false, false, 0},
        {"TOWER_SHIELD_BUG", false, false, 100},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(std::string(tested.code) + (tested.inGuard ? " in its guard" : ""));
        BrekTower data = *BrekTower::Load(tested.code);
        data.readyInterval = 999;
        data.hp = 1000;
        data.reduceDamageTakenWhenUsingPowerUpMedicine = 0.25f;
        data.percentDodgeAnAttack = tested.code == "TOWER_BUMBLEBEE" ? 100 : 0;
        data.ultimateTime = 30;
        const TowerRef tower = Deploy(data, 2, 2);
        if (tested.inGuard) {
            tower->DoUltimate();
            Until([&] { return !tower->IsUltimate(); }, 10);
            ASSERT_GT(tower->DurationUltimate(), 0);
        }
        const float before = tower->Data()->hp;
        tower->TakeDamage(100, tested.isFromBoss);
        EXPECT_EQ(before - tower->Data()->hp, tested.lost);
        ClearTheLawn();
    }
}

// A hit braces a tank in its kind's clip, and the others not at all; all but the pill bug then relax.
TEST_F(TowerKindsTest, AHitBracesATankInItsOwnClip) {
    struct Case {
        std::string_view code;
        std::string_view clip;  // empty for none
    };
    const Case cases[] = {
        {"TOWER_PILL_BUG", "Attack_Loop"}, {"TOWER_SHIELD_BUG", "Impact"},
        {"TOWER_TANSY_BEETLE", "Impact"},  {"TOWER_MEALYBUG_DESTROYER", "Impact"},
        {"TOWER_BUMBLEBEE", "Impact"},     {"TOWER_PUPA", "Impact"},
        {"TOWER_CATERPILLAR", ""},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.code);
        BrekTower data = *BrekTower::Load(tested.code);
        data.hp = 100'000;
        const TowerRef tower = Deploy(data, 2, 2);
        Wait(0.5f);
        tower->TakeDamageFromEnemy(1);
        EXPECT_EQ(tower->IsDefense(), !tested.clip.empty());
        if (!tested.clip.empty())
            EXPECT_NO_THROW(Until([&] { return tower->TowerDynamicAnimation()->currentAnimationName == tested.clip; }));
        Until([&] { return !tower->IsDefense() || tested.code == "TOWER_PILL_BUG"; }, 5);
        ClearTheLawn();
    }
}

// Idle takes the place of a brace that lasts a clip, whose end would have relaxed the tank: it relaxes then, and the
// next hit braces it again.
TEST_F(TowerKindsTest, ATankSentBackToIdleInTheMiddleOfItsBraceRelaxes) {
    for (const char* code : {"TOWER_SHIELD_BUG", "TOWER_TANSY_BEETLE", "TOWER_BUMBLEBEE", "TOWER_PUPA"}) {
        SCOPED_TRACE(code);
        BrekTower data = *BrekTower::Load(code);
        data.hp = 100'000;
        const TowerRef tower = Deploy(data, 2, 2);
        const auto isBraced = [&] { return tower->TowerDynamicAnimation()->currentAnimationName == "Impact"; };
        Wait(0.5f);
        tower->TakeDamageFromEnemy(1);
        Until(isBraced);
        tower->SetIdleAnimation();
        EXPECT_NO_THROW(Until([&] { return !tower->IsDefense(); }, 5));
        tower->TakeDamageFromEnemy(1);
        EXPECT_TRUE(tower->IsDefense());
        EXPECT_NO_THROW(Until(isBraced));
        ClearTheLawn();
    }
}

// Those that land at random pick their cell between the tower's next column and the last, in either order, so the last
// column is no trouble; and a rocket that sees only a nest flies off without a target.
TEST_F(TowerKindsTest, UltimatesWithNothingToAimAtLandOnTheLawnEvenFromTheLastColumn) {
    for (const char* code : {"TOWER_EUROPEAN_EARWIG", "TOWER_CATERPILLAR", "TOWER_BUTTERFLY", "TOWER_DRAGON_FLY"}) {
        SCOPED_TRACE(code);
        const TowerRef tower = DeployResting(code, 8, 2);
        const EnemyRef nest = Dummy(8.6f, 2, "ENEMY_FIRE_ANT_HIVE");
        Wait(0.5f);
        tower->DoUltimate();
        Until([&] { return !tower->IsUltimate(); }, 10);
        Wait(2);
        EXPECT_EQ(Wounds(nest), 0);
        ClearTheLawn();
    }
}

// The tower unit sends every kind back to idle when an attack ends or a pest leaves, also in the middle of a Buff.
TEST_F(TowerKindsTest, ASupportSentBackToIdleInTheMiddleOfItsBuffGoesOnBuffing) {
    const TowerRef singer = Deploy("TOWER_CRICKET_SINGER", 2, 2);
    const TowerRef neighbour = Deploy("TOWER_SHIELD_BUG", 3, 2);
    Until([&] { return singer->TowerDynamicAnimation()->currentAnimationName == "Buff"; });
    singer->SetIdleAnimation();
    neighbour->RemoveEffect(EffectType::IncreaseDamage);
    ASSERT_FALSE(neighbour->Effects()->HasActiveEffect(EffectType::IncreaseDamage));
    Until([&] { return neighbour->Effects()->HasActiveEffect(EffectType::IncreaseDamage); }, 5);
}

// Each kind's shot leaves its own mark on the pest that it hits: a plain one none, the butterfly's dust and the moth
// lacewings' slows (the moth's own with the skill's on top, not replaced by the weaker skill's alone), the earthworm's
// clod a halt, and the aphid midge's gale, which strikes what it crosses, a slow.
TEST_F(TowerKindsTest, AKindsShotSlowsThePestItHitsInItsOwnWay) {
    struct Case {
        std::string_view code;
        TowerProjectile shot;
        bool ultimate;
        float speedLeft;  // of the pest's, while it is slowed
    };
    const Case cases[] = {
        {"TOWER_GREEN_LACEWING", TowerProjectile::GreenLacewingProjectile, false, 1},
        {"TOWER_BUTTERFLY", TowerProjectile::ButterflyProjectile, false, 0.75f},
        {"TOWER_MOTH_LACEWINGS", TowerProjectile::MothLacewingsProjectile, false, 0.7f},
        {"TOWER_EARTHWORM", TowerProjectile::EarthwormProjectile, false, 0},
        {"TOWER_APHID_MIDGE", TowerProjectile::AphidMidgeProjectile, true, 0.75f},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.code);
        BrekTower data = *BrekTower::Load(tested.code);
        data.readyInterval = 999;
        data.percentSlowEnemyAttackSpeed = 20;  // the moth lacewings' own slow
        data.increaseSlowEnemyWhenAttackingPercent = tested.code == "TOWER_MOTH_LACEWINGS" ? 0.1f : 0;
        data.increasePercentToReduce100MSOfEnemy = true;  // the earthworm's halt is then certain
        data.increasePercentToReduce100MSOfEnemyPercent = 100;
        EXPECT_NEAR(PaceLeftAfterAShot(data, tested.shot, tested.ultimate), tested.speedLeft, 0.05f);
    }
}

// A skill of the tree slows the pest that a plain shot hits: the chance to slow (the dragonfly's, ladybug's and
// earwig's) to two thirds of its pace, a slow of the hit pest and a slow of the first hit by their percent, and a slow
// of every hit by its fraction.
TEST_F(TowerKindsTest, AnOnHitSkillSlowsThePestItHitsByItsMeasure) {
    struct Case {
        const char* skill;
        void (*learn)(BrekTower&);
        float speedLeft;
    };
    const Case cases[] = {
        {"chance to slow",
         [](BrekTower& data) {
             data.addChanceToSlowEnemyWhenAttacking = true;
             data.addChanceToSlowWhenAttackingTimeValue = 5;
         },
         0.67f},
        {"slow of the hit pest",
         [](BrekTower& data) {
             data.reduceMovingSpeedOfHitEnemyPercent = 40;
             data.reduceMovingSpeedOfHitEnemyDuration = 5;
         },
         0.6f},
        {"slow of the first hit",
         [](BrekTower& data) {
             data.firstHitEnemyWillSlowMovingSpeedPercent = 25;
             data.firstHitEnemyWillSlowMovingSpeedDuration = 5;
         },
         0.75f},
        {"slow of every hit", [](BrekTower& data) { data.increaseSlowEnemyWhenAttackingPercent = 0.2f; }, 0.8f},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.skill);
        BrekTower data = *BrekTower::Load("TOWER_GREEN_LACEWING");
        data.readyInterval = 999;
        tested.learn(data);
        EXPECT_NEAR(PaceLeftAfterAShot(data, TowerProjectile::GreenLacewingProjectile), tested.speedLeft, 0.05f);
    }
}

// The dragonfly's, dung beetle's and earwig's shots burst over the pests around the one they hit; another's does not.
TEST_F(TowerKindsTest, ABurstingShotHurtsThePestsAroundTheOneItHits) {
    struct Case {
        std::string_view code;
        TowerProjectile shot;
        bool bursts;
    };
    const Case cases[] = {
        {"TOWER_DRAGON_FLY", TowerProjectile::DragonFlyProjfectile, true},
        {"TOWER_DUNG_BEETLE", TowerProjectile::DungBeetleProjectile, true},
        {"TOWER_EUROPEAN_EARWIG", TowerProjectile::EuropeanEarwigProjectile, true},
        {"TOWER_EARTHWORM", TowerProjectile::EarthwormProjectile, false},
    };
    for (const Case& tested : cases) {
        SCOPED_TRACE(tested.code);
        const TowerRef tower = DeployResting(tested.code, 0, 4);
        const EnemyRef hit = Dummy(5, 2);
        const EnemyRef beside = Dummy(5.3f, 2);
        Wait(0.2f);
        BrekTowerProjectileController* shot =
            SpawnTowerShot(*tower, tested.shot, {4, 2}, 0.25f, {.damage = 1, .force = 20, .isDestroy = true});
        ASSERT_NE(shot, nullptr);
        shot->ShootTargetEnemy();
        Wait(1);
        EXPECT_GT(Wounds(hit), 0);
        EXPECT_EQ(Wounds(beside) > 0, tested.bursts);
        if (tested.bursts) EXPECT_EQ(Wounds(beside), Wounds(hit));
        ClearTheLawn();
    }
}

}  // namespace
}  // namespace game
