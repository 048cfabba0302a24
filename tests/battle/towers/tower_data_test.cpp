/*
 * Checks the towers' authored data without running a battle. Hand-made towers pin the arithmetic
 * of levels, skill rows and damage against armour. The catalog's towers are then loaded and held
 * against the things they name: rigs with their clips and events, sounds, effect templates,
 * generated texts and skill rows. The helpers between the tests state what is expected, such as
 * the clips a kind needs or the abilities that change nothing when applied, so a new kind or
 * ability may need an entry there as well as its data.
 */
#include <cstring>
#include <set>
#include <string>

#include "base/json.h"
#include "battle/towers/skills/tower_set_up_skills.h"
#include "core/player/tower_data.h"
#include "core/text/texts.h"
#include "engine/assets/content.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/templates.h"
#include "store/logic/tower_catalog.h"
#include "support/engine_test.h"
#include "support/listing.h"

namespace game {
namespace {

using Attack = TowerSkillTreeAbilityAttack;
using Defense = TowerSkillTreeAbilityDefense;
using Support = TowerSkillTreeAbilitySupport;

class TowerDataTest : public support::EngineTest {
protected:
    // Round figures let an expected value be read straight off as percentages. The interval is 2,
    // so it too has a usable value when the stats are recomputed.
    static std::shared_ptr<BrekTower> Plain() {
        BrekTower tower;
        tower.cost = 100;
        tower.hp = 100;
        tower.damagePoint = 100;
        tower.attackInterval = 2;
        return tower.Copy();
    }

    // Goes through the whole chain: unlock the rows, apply the three branches, set the level, then
    // recompute the figures that the tests read. The same row count goes to each branch, and a
    // count of -1 leaves no row in force.
    static void Train(BrekTower& tower, int level, int rows) {
        tower.SyncSkillTreeUnlockState(SkillTreeInfo{6, rows, rows, rows});
        tower.ApplyBonusStatsSkillTreeAttack();
        tower.ApplyBonusStatsSkillTreeDefense();
        tower.ApplyBonusStatsSkillTreeSupport();
        tower.UpdateLevel(level);
        tower.RecomputeDisplayStats();
    }

    // A clip's length is looked up by the first clip whose name holds the one asked for, so "Attack" must come before
    // "Attack_Loop", or the kinds would wait for the wrong clip.
    static void ExpectEachClipFoundByItsName(const std::string& rigName) {
        const engine::RigData* rig = engine::RigData::Find(rigName);
        // Without a rig there are no clips to compare. The catalog test reports a missing main rig
        // itself, just before it calls this.
        if (!rig) return;
        for (const engine::RigClip& clip : rig->clips) {
            // The search cannot come back empty, since a clip's name holds itself, so the result
            // may be dereferenced without a check against the end.
            const auto first = std::ranges::find_if(rig->clips, [&](const engine::RigClip& other) {
                return other.name.find(clip.name) != std::string::npos;
            });
            EXPECT_EQ(first->name, clip.name) << rigName;
        }
    }
};

TEST_F(TowerDataTest, SkillsCompoundOnTheLevelAndTrainingTwiceChangesNothing) {
    const auto tower = Plain();
    tower->skillTreeAttack.abilities = {{.ability = Attack::IncreaseAttack, .percent = 10},
                                        {.ability = Attack::ReflectDamageToMeleeAttacker, .percent = 25}};
    // Two equal rows tell compounding from adding up: two cuts of 10% leave 81 of a cost of 100,
    // where a sum would leave 80.
    tower->skillTreeDefense.abilities.assign(2, {.ability = Defense::IncreaseHp, .percent = 10});
    tower->skillTreeSupport.abilities.assign(2, {.ability = Support::ReduceCost, .percent = 10});

    for (int pass = 0; pass < 2; ++pass) {
        // Nine is more than the two rows that a branch has here, so all are in force. The second
        // pass would drift upwards if bonuses were applied to the trained figures instead of the
        // base ones.
        Train(*tower, 2, 9);
        // Level 2 makes 104 of the base 100, and the 10% row makes 114.4 of that.
        EXPECT_FLOAT_EQ(tower->damagePoint, 114.4f);
        // 104 * 1.1 * 1.1 is 125.84, but hp comes out as a whole number.
        EXPECT_FLOAT_EQ(tower->hp, 125);
        EXPECT_EQ(tower->cost, 81);
        // The row is authored as percent 25, while the field holds a fraction.
        EXPECT_FLOAT_EQ(tower->reflectDamageToMeleeAttacker, 0.25f);
    }
    EXPECT_TRUE(tower->IsActiveSkillTreeSupport(Support::ReduceCost));

    // The same tower goes back to level 1 with its rows locked, which must give the base figures
    // again and not keep what the earlier training wrote.
    Train(*tower, 1, -1);
    EXPECT_FLOAT_EQ(tower->hp, 100);
    EXPECT_EQ(tower->cost, 100);
    EXPECT_FALSE(tower->IsActiveSkillTreeSupport(Support::ReduceCost));
    // With no skill tree info to sync from, the call reports false.
    EXPECT_FALSE(tower->SyncSkillTreeUnlockState(std::nullopt));
}

TEST_F(TowerDataTest, EachDamageTypeHasItsArmourToBeat) {
    using Damage = TowerAttributes::DamageTypes;
    using Armor = EnemyAttributes::ArmorTypes;
    // Each row gives the percent of damage dealt to light, medium and heavy armour, in that order:
    // a Normal hit does 200% to light and 50% to heavy.
    const std::map<Damage, std::array<int, 3>> lightMediumHeavy{{Damage::Normal, {200, 100, 50}},
                                                                {Damage::Heavy, {50, 200, 100}},
                                                                {Damage::Magic, {100, 50, 200}},
                                                                {Damage::Pure, {100, 100, 100}}};
    BrekTower tower;
    for (const auto& [damage, percents] : lightMediumHeavy) {
        tower.attributes.damageType = damage;
        // A pest without armour is hit like one in light armour, so both read the first column.
        EXPECT_EQ(tower.GetDamagePercentOfEnemyArmorType(Armor::None), percents[0]);
        EXPECT_EQ(tower.GetDamagePercentOfEnemyArmorType(Armor::Light), percents[0]);
        EXPECT_EQ(tower.GetDamagePercentOfEnemyArmorType(Armor::Heavy), percents[2]);
        // The medium column is read through a boss and the other two through a pest, which holds
        // both lookups to one table.
        EXPECT_EQ(tower.GetDamagePercentOfBossArmorType(BossAttributes::ArmorTypes::Medium), percents[1]);
        EXPECT_EQ(tower.GetDamagePercentOfBossArmorType(BossAttributes::ArmorTypes::Pure), 100);
    }
}

TEST_F(TowerDataTest, EveryTowerOfTheCatalogIsAuthoredInFull) {
    const auto towers = BrekTower::LoadAll();
    EXPECT_EQ(towers.size(), base::EnumValues<TowerKind>().size() - 1);  // one a kind, but None
    std::set<TowerKind> kinds;
    std::set<std::string> ultimateSounds;  // each kind is heard for its own
    for (const auto& tower : towers) {
        SCOPED_TRACE(tower->towerCode);
        // The insert gives false for a type already seen, so two towers of one kind fail here even
        // when the total is right.
        EXPECT_TRUE(kinds.insert(tower->type).second);
        EXPECT_EQ(tower->towerNameUI, TowerCatalog::GetName(tower->towerCode));
        // The three branches must be equally long, since the catalog gives one number for all of
        // them.
        const int rows = TowerCatalog::GetMaxSkillTreeLevel(tower->towerCode);
        EXPECT_EQ(std::ssize(tower->skillTreeAttack.abilities), rows);
        EXPECT_EQ(std::ssize(tower->skillTreeDefense.abilities), rows);
        EXPECT_EQ(std::ssize(tower->skillTreeSupport.abilities), rows);
        EXPECT_EQ(tower->scale, 0.25f);  // or its body reaches into the next lane
        EXPECT_NE(engine::RigData::Find(tower->skeletonDataAsset), nullptr);
        ExpectEachClipFoundByItsName(tower->skeletonDataAsset);
        if (!tower->skeletonUltimateAsset.empty()) ExpectEachClipFoundByItsName(tower->skeletonUltimateAsset);
        // A tower may leave a sound empty, but one that it names must exist among the audio.
        for (const std::string& sound : {tower->sfxSpawnPollen, tower->sfxAttack, tower->sfxAttackImpact,
                                         tower->sfxUltimate, tower->sfxUltimateImpact, tower->sfxDead}) {
            EXPECT_TRUE(sound.empty() || engine::FindContent("audio", sound)) << sound;
        }
        EXPECT_TRUE(tower->sfxUltimate.empty() || ultimateSounds.insert(tower->sfxUltimate).second);
        for (const auto& effect : tower->skillTreeVFX.VFXConfigs) EXPECT_TRUE(engine::HasTemplate(effect.vfxPrefab));

        // Training rewrites the tower's figures, so it comes after the checks of the authored
        // ones. With every row in force the attack interval must still be above zero, while a
        // recharge time may come down to zero itself.
        Train(*tower, 18, rows);
        EXPECT_GT(tower->attackInterval, 0);
        EXPECT_GE(tower->rechargeTime, 0);
    }
}

// What each kind's code waits for in its rig: a clip that a rig lacks plays as nothing, and an event that a clip lacks
// never comes, so a tower would stand idle without a word.
struct Beat {
    std::string_view clip;
    // Left empty, only the clip itself is required.
    std::string_view event = {};
    int events = 1;       // at least
    // The limit is exclusive, and the default is so large that it sets none in practice.
    float before = 1e9f;  // seconds into the clip
};

// Gathers the beats by attack type and then by kind. The lists add up and nothing is replaced, so
// a clip may appear twice with different demands, and the rig must meet both.
std::vector<Beat> BeatsOf(const BrekTower& tower) {
    using enum TowerKind;
    using Role = TowerAttackType;
    std::vector<Beat> beats{{"Idle"}};
    const auto add = [&](std::initializer_list<Beat> more) { beats.insert(beats.end(), more); };
    switch (tower.attackType) {
        case Role::Range:
        case Role::Melee: add({{"Attack", "Attack"}, {"Ultimate", "Ultimate"}}); break;
        case Role::Buffer:
        // The Buff event must come before the first second of the clip is over; the Ultimate may
        // come at any time.
        case Role::DeBuffer: add({{"Buff", "Buff", 1, 1}, {"Ultimate", "Ultimate"}}); break;
        case Role::Resource: add({{"CreateProducts", "Hoa"}}); break;
        case Role::ObstacleConsumer: add({{"Attack"}}); break;
        case Role::Special: add({{"Attack"}, {"Move"}, {"Shoot", "Shoot"}}); break;
        default: break;
    }
    switch (tower.type) {
        // Asks for three events in the one clip, where the entries by attack type ask for a single
        // one.
        case LadyBug: add({{"Ultimate", "Ultimate", 3}}); break;
        case EuropeanEarwig: add({{"Ultimate_Lv6", "Ultimate", 2}}); break;
        case MinutePirateBugs: add({{"Attack_SkillTree", "Attack"}}); break;
        case PillBug:
            add({{"Attack_Begin"}, {"Attack_Loop"}, {"Ultimate_Begin"}, {"Ultimate_Loop"}, {"Appear"}});
            break;
        case ShieldBug: add({{"Impact"}, {"Impact_lv6"}, {"Ultimate", "Ultimate"}}); break;
        // These four share one entry: both clips must exist, but this entry asks for no event in
        // them.
        case Pupa:
        case MealybugDestroyer:
        case TansyBeetle:
        case Bumblebee: add({{"Impact"}, {"Ultimate"}}); break;
        case ClickBeetle: add({{"Attack", "Attack"}, {"Idle_Ready"}}); break;
        case ExplodingBee: add({{"Attack", "Attack"}, {"Ready"}}); break;
        case LeafMimic: add({{"TORNADO_IDLE"}, {"Idle_Ready"}}); break;
        case Antlion:
            add({{"Dig_Start"},
                 {"Dig_Loop"},
                 {"Dig_End"},
                 {"Jump_In"},
                 {"Jump_Out"},
                 {"UnderGround_Idle"},
                 {"UnderGround_Dead"},
                 {"Attack", "Attack"}});
            break;
        default: break;
    }
    // Antlion is asked for UnderGround_Dead above instead, and PredatorPlant for no death clip at
    // all.
    if (tower.type != Antlion && tower.type != PredatorPlant) add({{"Dead"}});
    return beats;
}

TEST_F(TowerDataTest, EachKindsRigHasTheClipsAndEventsThatItWaitsFor) {
    for (const auto& tower : support::AtLeast(49, BrekTower::LoadAll())) {
        const engine::RigData* rig = engine::RigData::Find(tower->skeletonDataAsset);
        ASSERT_NE(rig, nullptr) << tower->towerCode;
        for (const Beat& beat : BeatsOf(*tower)) {
            SCOPED_TRACE(fmt::format("{} {}", tower->towerCode, beat.clip));
            const engine::RigClip* clip = rig->FindClip(beat.clip);
            // An assertion, not an expectation, because the clip is dereferenced below; the first
            // missing one ends the whole test.
            ASSERT_NE(clip, nullptr);
            if (beat.event.empty()) continue;
            const auto isBeat = [&](const engine::RigEvent& event) {
                // Names are matched by their beginning, so an event called "Attack_2" would count
                // as an "Attack".
                return event.name.starts_with(beat.event) && event.time < beat.before;
            };
            EXPECT_GE(std::ranges::count_if(clip->events, isBeat), beat.events);
        }
    }
}

// The texts are generated from the data, and fall behind when only that is changed.
TEST_F(TowerDataTest, TheTextsTellTheNumbersOfTheData) {
    for (const auto& tower : support::AtLeast(49, BrekTower::LoadAll())) {
        const std::string& code = tower->towerCode;
        EXPECT_EQ(Tr("NAME_" + code), tower->towerNameUI);
        // Compares two truths, so it fails both when a text is missing and when a nest eater or
        // the predator plant has one it should not have.
        EXPECT_EQ(Tr("ULT_" + code).empty(), IsNestEater(tower->type) || tower->type == TowerKind::PredatorPlant)
            << code;
        for (const auto& row : tower->skillTreeAttack.abilities) {
            // Levels count from 0 in the data and from 1 in the text keys, so a row of level 0 is
            // looked up under a key ending in _1.
            const std::string text = Tr(fmt::format("ATK_{}_{}", code, static_cast<int>(row.skillTreeLevel) + 1));
            if (row.percent > 0)
                EXPECT_NE(text.find(fmt::format("{}", row.percent)), text.npos) << code << ": " << text;
        }
    }
}

// These write nothing ahead of time: they are rolled at each attack, or act at deployment or in the ultimate.
bool ActsLater(Attack ability) {
    using enum Attack;
    return std::set{AddChanceToXDamageWhenAttacking, AddChanceToDealAoeAttack, AddToStunOnHit,
                    AddChanceToAdd1MoreProjectile}
        .contains(ability);
}

// The overloads differ only in the ability's type, which lets the template below call ActsLater
// for a row of any branch.
bool ActsLater(Defense ability) {
    return ability == Defense::AddSteal20PercentHpOnDamage;
}

bool ActsLater(Support ability) {
    using enum Support;
    return std::set{GiveCostBackAfterDeploying,
                    AddChanceToXDamageWhenAttacking,
                    AddSquareAoeDamageWhenUsingPowerUpMedicine1x1AoeDamage,
                    AddChanceToSpawnAPollenWhenKilledAnEnemy,
                    Increase2SMedicineDurationWhenUsingPowerUpMedicine,
                    AddMoreRocket}
        .contains(ability);
}

// Each row must change the tower as the rows before it have left it.
template <class Branch>
void ExpectEveryRowToCount(BrekTower& tower, const Branch& branch) {
    for (const auto& row : branch.abilities) {
        // Two snapshots are taken before the row is applied: the JSON text shows a change in what
        // is serialised, and the raw bytes one in the skill fields, serialised or not.
        const std::string stats = base::ToJsonText(tower);
        std::array<std::byte, sizeof(TowerSkillFields)> skills;
        const TowerSkillFields* fields = &tower;
        // Copying and comparing bytes holds only while TowerSkillFields is trivially copyable; a
        // string or vector among its members would break it. The pointer stays on the live tower,
        // so the later comparison sees the new values.
        std::memcpy(skills.data(), fields, skills.size());

        // A row that ApplyBeforeBattle does not take, shown by its false, goes on to ApplyAtSetUp.
        if (!ApplyBeforeBattle(tower, row)) ApplyAtSetUp(tower, row);
        const bool changed = stats != base::ToJsonText(tower) || std::memcmp(skills.data(), fields, skills.size()) != 0;
        // Exactly one of the two must be true. A row without effect fails unless its ability is
        // listed in ActsLater, and a listed one fails as soon as it does change something.
        EXPECT_NE(changed, ActsLater(row.ability)) << tower.towerCode << " " << base::EnumName(row.ability);
    }
}

TEST_F(TowerDataTest, EveryAuthoredSkillRowHasAnEffect) {
    for (const auto& tower : support::AtLeast(49, BrekTower::LoadAll())) {
        // The branches run on one and the same tower, so a defense row is tried on top of all the
        // attack rows, and a support row on top of both.
        ExpectEveryRowToCount(*tower, tower->skillTreeAttack);
        ExpectEveryRowToCount(*tower, tower->skillTreeDefense);
        ExpectEveryRowToCount(*tower, tower->skillTreeSupport);
    }
}

}  // namespace
}  // namespace game
