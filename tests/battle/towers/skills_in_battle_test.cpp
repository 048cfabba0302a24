// Every ability that a kind's skill tree teaches is played twice on a stage where it should tell: once with the whole
// tree, and once with all but that ability. So a row fails if its kind never reads it, or if another row undoes it.
#include <map>
#include <set>

#include "core/player/tower_data.h"
#include "store/logic/tower_catalog.h"
#include "tower_test.h"

namespace game {
namespace {

using Attack = TowerSkillTreeAbilityAttack;
using Defense = TowerSkillTreeAbilityDefense;
using Support = TowerSkillTreeAbilitySupport;

// Measures whether each skill of each deployable tower makes a difference in play. For every
// ability in a tower's three branches, an overload of TrialOf picks a stage, a gain to measure and
// a length. TryBranch then builds two copies of the tower's data that differ in that ability
// alone, and Play turns each into a score, which must be strictly higher with the ability. Play
// restarts the battle each time, sets the stage, deploys the tower and adds up Measure frame by
// frame. Gains on the card are the exception: they are read straight from the data, with no
// battle.
enum class Stage {
    Empty,
    Crowd,      // pests stand all the way down its lane
    Distant,    // the same, from just beyond its untrained range
    Frail,      // the same, and the first dies of any hit
    Elsewhere,  // one stands in another lane
    Walker,     // one pest comes walking
    Biter,      // one pest bites it
    Nest,       // it stands on its nest
    Killed,
};

// Each is summed over the frames, so that sooner is better too.
enum class Gain { Wounds, Ground, Health, Weakness, Friends, Pollen, Banked, Card, Leaving };

// Seconds are turned into frames at 60 each, so the default of 5 gives 300 measurements.
struct Trial {
    Stage stage;
    Gain gain;
    bool ultimate = false;
    float seconds = 5;
};

using enum Stage;
using enum Gain;
constexpr bool kUltimate = true;
constexpr Trial kHurts{Crowd, Wounds};
constexpr Trial kReaches{Distant, Wounds};
constexpr Trial kHinders{Walker, Ground};
constexpr Trial kEndures{Biter, Health};
constexpr Trial kAnswers{Biter, Wounds};
constexpr Trial kHelps{Empty, Friends, false, 3};
constexpr Trial kUltimateHurts{Crowd, Wounds, kUltimate};
// Play returns before the battle for Card, so the stage and the seconds here have no effect.
constexpr Trial kOnTheCard{Empty, Card, false, 0.1f};

// The tower matters as well as the ability, since the same ability shows in different ways on
// different kinds. An empty result makes TryBranch fail, so a newly taught ability cannot slip by
// without a trial.
std::optional<Trial> TrialOf(Attack ability, const BrekTower& tower) {
    using enum Attack;
    const bool harvests = IsMilkweed(tower.type);
    switch (ability) {
        case DecreaseRechargeTime:
        case InstantRechargeAfterConsumingAnObstacle: return kOnTheCard;
        case IncreaseAttackSpeed:
        case ReduceTheTimeInterval:
            // A milkweed has its speed read from the pollen it makes, other kinds from wounds.
            // Milkweeds and traps act seldom, so they get 30 seconds for a shorter interval to add
            // up.
            return Trial{harvests ? Empty : Crowd, harvests ? Pollen : Wounds, false,
                         harvests || IsTrap(tower.type) ? 30.0f : 5};
        // A tank's attack is looked for in its ultimate, not in its ordinary behaviour.
        case IncreaseAttack: return IsTank(tower.type) ? kUltimateHurts : kHurts;
        case ProjectileBounceOneMoreEnemy:
        case AddSquareAoeDamage:
        case IncreaseDamageOnEveryHitOnTheSameEnemy:
        case AddChanceToXDamageWhenAttacking:
        case GetHitEnemyReduceArmorFor5S:
        case DealPoisonDamagePerSecondSameEnemyEveryHit:
        case AddChanceToDealAoeAttack:
        case AddCleverAttackOnHit:
        case IncreaseChanceToPiercingProjectile:
        case AddChanceToPiercingAllEnemyInLane:
        case AddDamageForDefaultAbility:
        case AddChanceToAdd1MoreProjectile: return kHurts;
        case Increase1SquareOfAttackRange: return kReaches;
        // The crowd begins beyond the untrained range, so a wider debuff shows as more weakened
        // pests.
        case IncreaseTheNerfAoeToEnemyOn9Lane: return Trial{Distant, Weakness};
        case IncreaseFlatDefenseReduction: return Trial{Crowd, Weakness};
        case AddChanceToSlowEnemyWhenAttacking:
        case AddChanceToStunEnemyForXSWhenAttacking:
        case IncreaseSlowReductionDebuff:
        case IncreasePercentToReduce100MSOfEnemy: return kHinders;
        case ReflectDamageToMeleeAttacker: return kAnswers;
        case EnemyTakeMoreDamageDuringStunDuration:
        case IncreaseDamageOnStun: return kUltimateHurts;
        case AddHpPerSecond:
        case AddChanceToBlockDame:
        case IncreaseChanceToBlockDame:
        case IncreaseReduceEnemyAttackSpeed:
        case IncreaseDamageDealtReductionDebuff:
        case AddDodgeChanceForDefaultAbility:
        case IncreaseChancceToStunEnemyForDefaultAbility:
        case AddHpRegenForDefaultAbilityBuff:
        case AddStackingArmor: return kEndures;
        case IncreaseDamageSelfAnd4TowerNextTo:
        case IncreaseAttackSpeedSelf4Towers:
        case IncreaseHealTargetTo8SquaresAroundIt:
        case IncreaseBuffTargetTo8SquaresAroundIt:
        case IncreaseFlatHeal:
        case IncreasePercentHeal:
        case IncreaseFlatDefense:
        case IncreasePercentAttackSpeedBuff:
        case IncreaseMaxHPPercentBuff:
        case IncreaseAttackIncrementBuff: return kHelps;
        case InstantSpawnAPollenAfterDeploying: return Trial{Empty, Pollen};
        default: return std::nullopt;
    }
}

std::optional<Trial> TrialOf(Defense ability, const BrekTower& /*tower*/) {
    using enum Defense;
    switch (ability) {
        case IncreaseHp:
        case IncreaseDefense: return kOnTheCard;
        case AddXHpRegenPerSecond:
        case ReduceAttackSpeedOfTheHitEnemy1S:
        case IncreaseDefenseOnHitStacksUp5Times:
        case IncreaseXHpRegenRateWhenBeingHitStacksUp5Times:
        case TheFirstEnemyHitItWillBeReduceItAttackSpeedFor5Second:
        case ShareDamageWith4TowersNextToIt:
        case AddChanceToBlockDame:
        case AddSteal20PercentHpOnDamage:
        case IncreaseReduceEnemyAttackSpeed:
        case AddLifeStealForDefaultAbility:
        case AddChanceToStunMeleeAttackerWhenBeingHit: return kEndures;
        case AddStackingTimeForDefaultAbility:
        case IncreaseDefaultStunDuration:
        // Longer than the usual 5 seconds, since a longer stun or stack only tells once the
        // shorter one would have run out.
        case IncreaseTimeToStunEnemyOnHit: return Trial{Biter, Health, false, 30};
        case AddChanceToSteal20PercentHpOnDamage: return Trial{Crowd, Health, false, 30};
        case FirstHitEnemyWillSlowMovingSpeed50Percent:
        case FirstProjectileHitEnemyWillSlowMovingSpeed50Percent:
        case ReduceMovingSpeedOfTheHitEnemy:
        case AddChanceToPushBackEnemyWhenAttacking:
        case IncreaseSlowEnemyWhenAttacking: return kHinders;
        case InstantReadyWhenDeploying:
        case ReduceArmorOfTheHitEnemy:
        case GetHitEnemyReduceArmorFor5S: return kHurts;
        case Increase2SquaresOfAttackRange: return kReaches;
        case AddMoreOnDetonationDamageForDefaultAbility:
        // The first pest dies of the hit and a dead pest counts for no wounds, so what scores is
        // the damage done to those behind it.
        case AddDetonationAreaKillAnEnemyForDefaultAbility: return Trial{Frail, Wounds};
        case IncreaseDefenseSelfAnd4TowerNextTo:
        case IncreaseHpSelfAnd4TowerNextTo: return kHelps;
        case InstantSpawnANectarAfterDying: return Trial{Killed, Pollen};
        case IncreaseObstacleConsumingTime:
        // Counts the frames after the eater has gone, so a quicker meal scores higher.
        case InstantConsumingAnObstacle: return Trial{Nest, Leaving};
        default: return std::nullopt;
    }
}

// Picks the gain by what the ultimate does for its kind. The 14 seconds must outlast the untrained
// ultimate, or the added time would fall outside the measuring.
Trial LongerUltimate(const BrekTower& tower) {
    constexpr float kSeconds = 14;
    // Has to come before the switch, which would otherwise choose by attack type.
    if (tower.type == TowerKind::TansyBeetle) return {Biter, Weakness, kUltimate, kSeconds};  // bites heal it
    switch (tower.attackType) {
        case TowerAttackType::Buffer: return {Empty, Friends, kUltimate, kSeconds};
        // The pest stands two lanes away, so the weakness is looked for outside the tower's own
        // lane.
        case TowerAttackType::DeBuffer: return {Elsewhere, Weakness, kUltimate, kSeconds};
        case TowerAttackType::Tank: return {Biter, Health, kUltimate, kSeconds};
        default: return {Crowd, Wounds, kUltimate, kSeconds};
    }
}

std::optional<Trial> TrialOf(Support ability, const BrekTower& tower) {
    using enum Support;
    switch (ability) {
        case ReduceCost: return kOnTheCard;
        // Just a few frames, so that the refund is read right after deployment.
        case GiveCostBackAfterDeploying: return Trial{Empty, Banked, false, 0.1f};
        case AutoCollectPollen: return Trial{Empty, Banked};
        case AddChanceToXDamageWhenAttacking: return kHurts;
        case IncreaseAttackDamageWhenUsingPowerUpMedicine:
        case UsingPowerUpDoubleTimes:
        case AddSquareAoeDamageWhenUsingPowerUpMedicine1x1AoeDamage:
        case Add2MoreRandomTargetsOnUltimateWhenUsingPowerUpMedicine:
        case IncreaseAoeOfUltimate:
        case AddMoreRocket:
        case AddProjectilesMoreWhenUsingMedicineOnIt: return kUltimateHurts;
        // The biter starts close to the tower, so every bit it is pushed back raises its x.
        case IncreaseDamagePushBackDistanceWhenUsingPowerUpMedicine: return Trial{Biter, Ground, kUltimate};
        case AddDurationWhenUsingPowerUpMedicine: return LongerUltimate(tower);
        case AddStunDurationWhenUsingPowerUpMedicine:
        case IncreaseStunDurationWhenUsingPowerUpMedicine:
        case Increase2SMedicineDurationWhenUsingPowerUpMedicine:
        case ReduceDamageTakenWhenUsingPowerUpMedicine:
        case AddHpRegenDodgeAnAttackWhenUsingPowerUpMedicine: return Trial{Biter, Health, kUltimate, 14};
        case AddAoeDamageOnDetonatedEnemy:
        case AddMoreOnDetonationDamageForDefaultAbility: return Trial{Frail, Wounds};
        case IncreaseSpawnPollensWhenUsingPowerUpMedicine: return Trial{Empty, Pollen, kUltimate};
        case InstantSpawnAPollenAfterConsumingAnObstacle: return Trial{Nest, Pollen};
        case AddChanceToSpawnAPollenWhenKilledAnEnemy: return Trial{Frail, Pollen};
        default: return std::nullopt;
    }
}

// Whether its percentage is a chance. Those are played as never or always, which leaves the dice the same.
template <class Ability>
bool IsChance(Ability ability) {
    const std::string_view name = base::EnumName(ability);
    if (name == "AddChanceToSteal20PercentHpOnDamage") return false;  // its chance is fixed
    // The search stops at "Chanc" because one ability is spelt with "Chancce", which "Chance"
    // would miss. The last name holds no such word but is rolled all the same.
    return name.find("Chanc") != name.npos || name == "IncreasePercentToReduce100MSOfEnemy";
}

constexpr int kColumn = 1;
constexpr int kLane = 2;
constexpr float kHealth = 4000;
// A floor, not a fixed value: 5 percent becomes 40, 60 stays 60, and a row with no percentage is
// left at 0.
constexpr float kTellingPercent = 40;  // a small step could be lost in rounding, or between two ticks

class SkillsInBattle : public TowerTest, public testing::WithParamInterface<std::string> {
protected:
    // The member pointer chooses the branch, so one body serves all three. The branch types
    // differ, but each has rows with an ability, a percentage and an unlocked flag.
    template <class Branch>
    void TryBranch(Branch BrekTower::* branch) {
        std::set<int> tried;
        const BrekTower unlocked = Unlocked();
        for (const auto& row : (unlocked.*branch).abilities) {
            // An ability may have several rows. The loops below change all of them together, so
            // one trial per ability is enough.
            if (!tried.insert(static_cast<int>(row.ability)).second) continue;
            SCOPED_TRACE(base::EnumName(row.ability));
            const std::optional<Trial> trial = TrialOf(row.ability, unlocked);
            // Ends this branch only; the test still goes on to the other branches.
            ASSERT_TRUE(trial) << "give this ability a trial";
            BrekTower with = unlocked;
            // A nest eater's instant meal and instant recharge are meant to replace the rows before them.
            if (IsNestEater(with.type)) (with.*branch).UnlockFirst(static_cast<int>(row.skillTreeLevel) + 1);
            // Copied after the nest eater's rows are cut back, so that both sides share the same
            // tree, and before the ability is strengthened.
            BrekTower without = with;
            for (auto& taught : (with.*branch).abilities) {
                if (taught.ability != row.ability) continue;
                if (taught.percent > 0) taught.percent = std::max(taught.percent, kTellingPercent);
                // A chance is 100 here and stays 0 in the other copy, where Unlocked put it. Both
                // rows are unlocked, so the same rolls are made on both sides.
                if (IsChance(row.ability)) taught.percent = 100;
            }
            for (auto& untaught : (without.*branch).abilities) {
                // Anything but a chance is taken away by locking its rows.
                if (untaught.ability == row.ability && !IsChance(row.ability)) untaught.isUnlocked = false;
            }
            // A tie fails too: an ability that changes nothing gives equal scores.
            EXPECT_GT(Play(with, *trial), Play(without, *trial));
        }
    }

    // Every row is unlocked, but none of the chances comes up.
    static BrekTower Unlocked() {
        BrekTower data = *BrekTower::Load(GetParam());
        // Set before the bonuses are applied, so that percentages of health work on a large, equal
        // base for every kind.
        data.hp = kHealth;
        data.SyncSkillTreeUnlockState(SkillTreeInfo{6, 6, 6, 6});
        // With chances left as they are, another row's luck could hide or fake the difference
        // being measured.
        const auto disarm = [](auto& branch) {
            for (auto& row : branch.abilities) {
                if (IsChance(row.ability)) row.percent = 0;
            }
        };
        disarm(data.skillTreeAttack);
        disarm(data.skillTreeDefense);
        disarm(data.skillTreeSupport);
        return *data.Copy();
    }

    // Takes its own copy, since the bonuses are written into the data. They go in first and the
    // display stats are recomputed from them before anything is read.
    double Play(BrekTower data, const Trial& trial) {
        data.ApplyBonusStatsSkillTreeAttack();
        data.ApplyBonusStatsSkillTreeDefense();
        data.ApplyBonusStatsSkillTreeSupport();
        data.RecomputeDisplayStats();
        // Pushes ordinary attacks beyond even the 14-second trials, so that only the ultimate
        // scores. A trap keeps its interval because its ultimate works through its next attack.
        if (trial.ultimate && !IsTrap(data.type)) data.attackInterval = 99;
        // More health and defence raise the score, while recharge time and cost lower it: a cost
        // cut from 100 to 75 is worth 25.
        if (trial.gain == Card) return data.hp + data.defensePoint - data.rechargeTime - static_cast<float>(data.cost);

        Quit();  // so that the clocks and the dice start afresh
        StartOnStage();
        StartBattle();
        pests.clear();
        // The first friend is directly beside the tower at (1, 2), the second touches it only at a
        // corner, and the third is far off. So a buff widened from 4 neighbours to 8 squares gains
        // a friend.
        friends = {DeployResting("TOWER_CATERPILLAR", kColumn, kLane + 1),
                   DeployResting("TOWER_CATERPILLAR", kColumn - 1, kLane + 1),
                   DeployResting("TOWER_CATERPILLAR", 6, 4)};
        // Full health becomes 4000 and current health 2000, which leaves room for healing to show.
        for (const TowerRef& other : friends) other->Data()->hp = (other->HpDefault = kHealth) / 2;
        // Before the tower, because a nest must already be there when its eater is placed, and
        // because setting the stage may itself take time.
        SetStage(trial.stage, data);
        tower = Deploy(data, kColumn, kLane);
        // Half health lets both healing and damage show, without the tower starting at its cap.
        // For Killed it starts at 0, so that it dies once the battle runs.
        tower->Data()->hp = trial.stage == Killed ? 0 : tower->HpDefault / 2;
        if (trial.ultimate) {
            if (!IsTrap(data.type)) Wait(0.5f);  // a trap's is for its next attack
            tower->DoUltimate();
        }
        // Adding up each frame rewards speed: 100 wounds dealt with 200 frames left add 20000,
        // with 100 left only 10000.
        double sum = 0;
        for (int frame = 0; frame < trial.seconds * 60; ++frame) {
            Frames();
            sum += Measure(trial.gain);
        }
        return sum;
    }

    // Fills pests for the stages that have any. Empty and Killed need nothing, and a nest is
    // spawned without being listed, so it takes no part in sums over pests.
    void SetStage(Stage stage, const BrekTower& data) {
        const bool isClose = data.attackRange < 3 || IsTrap(data.type);
        // At x = 1.3 for a trap, almost upon it, and at 1.9 for the others, just in front.
        const float front = kColumn + (IsTrap(data.type) ? 0.3f : 0.9f);
        if (stage == Crowd || stage == Frail || stage == Distant) {
            // From 1.9 in steps of 0.4 this makes 18 pests, the last at about 8.7. For Distant, a
            // cached range of 3 puts the first at 1 + 3 + 1.4 = 5.4.
            for (float x = stage == Distant ? kColumn + data.cachedAttackRange + 1.4f : front; x < 9; x += 0.4f) {
                pests.push_back(Dummy(x, kLane));
                // Some defence is needed for armour reduction to have anything to take away. The
                // default is set with the current value so that the two agree.
                pests.back()->DefenseDefault = pests.back()->Data()->defensePoint = 10;
            }
            // Only the current health drops, so the pest dies of the first hit that does any
            // damage.
            if (stage == Frail) pests.front()->Data()->hp = 1;
        } else if (stage == Elsewhere) {
            pests.push_back(Dummy(6, 0));
        } else if (stage == Walker) {
            // A tower of short reach meets the walker at x = 2.7, others at 5, so that it is
            // slowed within the time measured.
            pests.push_back(Sturdy(kColumn + (isClose ? 1.7f : 4), kLane));
            Wait(2.2f);  // until it has come up and set off
        } else if (stage == Biter) {
            pests.push_back(Sturdy(front, kLane));
            // A fixed bite, so that healing, blocking and reflecting have something to work on.
            pests.back()->Data()->damagePoint = 100;
        } else if (stage == Nest) {
            static const std::map<TowerKind, const char*> kNests{{TowerKind::PhoridFly, "ENEMY_FIRE_ANT_HIVE"},
                                                                 {TowerKind::LeafCuttingAnt, "ENEMY_WEAVER_ANT_NEST"},
                                                                 {TowerKind::MatabeleAnt, "ENEMY_TERMITE_MOUNT"},
                                                                 {TowerKind::ArmyAnt, "ENEMY_WASP_NEST"}};
            Spawn(kNests.at(data.type), kColumn, kLane);
        }
    }

    template <class Units, class Amount>
    static double Sum(const Units& units, Amount amount) {
        double sum = 0;
        for (const auto& unit : units) sum += amount(*unit);
        return sum;
    }

    // Higher is better for every gain, so whatever ought to shrink is subtracted.
    double Measure(Gain gain) const {
        switch (gain) {
            case Gain::Wounds:
                // Wounds are health lost so far. A dead pest gives 0, so finishing one off takes
                // its wounds out of the sum.
                return Sum(pests, [](auto& pest) { return pest.IsDead() ? 0 : pest.HpDefault - pest.Data()->hp; });
            // The tower is on the left, so a larger x means that the pest has come less far. It
            // needs a stage with a pest.
            case Ground: return pests.front()->Position().x;
            case Health: return tower->Data()->hp;
            case Weakness:
                return Sum(pests, [](auto& pest) {
                    // One more effect and one less defence count the same: a pest with 10 defence
                    // gives -10, and with one effect and 7 defence, 1 - 7 = -6.
                    return std::ssize(pest.Effects()->Actives()) - pest.GetEnemyDefensePoint();
                });
            case Friends:
                return Sum(friends, [](auto& other) {
                    const BrekTower& data = *other.Data();
                    // The interval is subtracted because a shorter one means faster attacks. A
                    // critical hit effect changes none of these numbers, so having it counts as 1.
                    return data.hp + data.defensePoint + data.damagePoint - data.attackInterval +
                           other.Effects()->HasActiveEffect(EffectType::CriticalHit);
                });
            // Pollen on the lawn and pollen already collected both count, so collecting it does
            // not alter the score. The enumerator is qualified because the fixture has a method of
            // the same name.
            case Gain::Pollen: return CountActive("PollenPrefab") + BattleTest::Pollen();
            case Banked: return BattleTest::Pollen();
            case Leaving: return !tower->GetNode()->IsActive();
            case Card: break;
        }
        return 0;
    }

    // Filled anew by each Play that reaches a battle, and read by Measure.
    TowerRef tower;
    TowerRefs friends;
    std::vector<EnemyRef> pests;
};

TEST_P(SkillsInBattle, EveryAbilityOfItsTreeTells) {
    // Play begins a battle by quitting the one before, so a stage has to be up already for the
    // first of them.
    StartOnStage();
    TryBranch(&BrekTower::skillTreeAttack);
    TryBranch(&BrekTower::skillTreeDefense);
    TryBranch(&BrekTower::skillTreeSupport);
}

// The predator plant is left out here too, as not deployable.
std::vector<std::string> DeployableCodes() {
    std::vector<std::string> codes = TowerCatalog::AllTowerCodes();
    std::erase(codes, TowerCatalog::PredatorPlantCode);
    return codes;
}

// With no prefix and the code as the name, a failure points straight at its tower.
INSTANTIATE_TEST_SUITE_P(, SkillsInBattle, testing::ValuesIn(DeployableCodes()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace game
