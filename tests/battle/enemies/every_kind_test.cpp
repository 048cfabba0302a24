/*
 * Runs every pest asset through one life in battle, at normal and at double speed, and then checks
 * the assets themselves against the rule table. The small functions at the top sort kinds by what
 * their attack reaches and leaves behind, and the fight reads its expectations from them. A new
 * kind therefore needs an entry there if its attack does more than hurt the tower in front. The
 * pests come one after another in the same cell, so each must leave the field empty for the next.
 */
#include <set>

#include "base/strings.h"
#include "battle/enemies/logic/enemy_kinds.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/templates.h"
#include "pest_test.h"

namespace game {
namespace {

using K = EnemyKind;

std::vector<std::shared_ptr<BrekEnemy>> AllPests() {
    std::vector<std::shared_ptr<BrekEnemy>> pests;
    for (const std::string& name : engine::ListContent("units")) {
        if (name.starts_with("ENEMY_")) pests.push_back(LoadAsset<BrekEnemy>(name));
    }
    return pests;
}

bool IsOneOf(K kind, std::initializer_list<K> kinds) {
    return std::ranges::count(kinds, kind) > 0;
}

bool SweepsColumn(K kind) {
    return IsOneOf(kind, {K::BigheadAnt, K::LiLyLeafBeetles, K::BlackAndRedBlisterBeetle, K::CottonwoodBorerBeetle,
                          K::Hornet, K::FrogLeggedBeetles});
}

// By sweeping, bouncing or jumping.
bool MayReachBehind(K kind) {
    return IsOneOf(kind, {K::SkipperButterfly, K::SquashVineBorer, K::LonghornBeetle, K::SnoutBeetles, K::CowKiller,
                          K::FleaBeetle, K::Locust});
}

bool Bounces(K kind) {
    return IsOneOf(kind, {K::MexicanBeanBeetle, K::HawkMoth, K::BroadBodiedLeafBeetles});
}

// The icon that its attack leaves on the tower.
EffectType MarkOf(K kind) {
    // The first list that holds the kind decides, so a kind has one expected mark here even if its
    // attack does more.
    if (IsOneOf(kind, {K::Moth, K::LeafRollingWeevils, K::HawkMoth, K::EmeraldAshBorer}))
        return EffectType::RemoveAllBuff;
    if (IsOneOf(kind, {K::FiveSpottedHawkMoth, K::MexicanBeanBeetle, K::BroadBodiedLeafBeetles}))
        return EffectType::NoHeal;
    if (IsOneOf(kind, {K::AssassinCaterpillar, K::Scorpion})) return EffectType::Poison;
    if (IsOneOf(kind, {K::LiLyLeafBeetles, K::BlackAndRedBlisterBeetle, K::CottonwoodBorerBeetle, K::TarnishedPlantBug,
                       K::SnoutBeetles, K::RibbonWorm})) {
        return EffectType::DecreaseDefense;
    }
    return EffectType::None;
}

class EveryKindTest : public PestTest, public testing::WithParamInterface<int> {
protected:
    void Breeds(const EnemyRef& nest) {
        // The nest counts as one of the two, so this waits for a single newborn.
        Until([] { return Enemies().size() == 2; }, 30, "the brood");
        EXPECT_EQ(nest->Position().x, 6);
        for (const EnemyRef& pest : Enemies()) {
            if (pest == nest) continue;
            EXPECT_EQ(pest->Data()->enemyCode, nest->Data()->enemyForSummon->enemyCode);
            // The newborn leaves at once, or the next nest would reach two pests before breeding.
            pest->RecycleToPool();
        }
    }

    void Fights(const EnemyRef& pest) {
        const K kind = pest->Kind();
        const bool jumps = IsOneOf(kind, {K::FleaBeetle, K::Locust});
        // Jumpers pass over the front tower and strike the next one, so for them it stands a cell
        // further back, at 2 instead of 3, leaving cell 3 free to land in.
        const TowerRef front = Dummy(4, 2), behind = Dummy(jumps ? 2 : 3, 2), above = Dummy(4, 3);
        Until([&] { return Wounds(front) + Wounds(behind) > 0; }, 30, "a hit");
        // This kind kills the tower outright, for all its 50000 hp, and goes with it, so there are
        // no marks or later wounds to compare.
        if (kind == K::CucumberBeetle) {
            EXPECT_TRUE(front->IsDead());
            Until([&] { return !pest->GetNode()->IsActive(); }, 2, "it to leave");
        } else {
            if (MarkOf(kind) != EffectType::None) EXPECT_EQ(front->BuffIcons()->IconCount(MarkOf(kind)), 1);
            // Gives a shot that bounces, or a wave that travels on, time to reach the second
            // tower.
            Wait(0.5f);
            EXPECT_EQ(Wounds(front) > 0, !jumps);
            if (Bounces(kind)) {
                // Comparing two truth values for inequality means exactly one of the towers was
                // hit: a bounce picks one neighbour, not both and not none.
                EXPECT_NE(Wounds(behind) > 0, Wounds(above) > 0);
            } else {
                EXPECT_EQ(Wounds(behind) > 0, MayReachBehind(kind));
                EXPECT_EQ(Wounds(above) > 0, SweepsColumn(kind));
            }
        }
        // The towers are emptied directly and then waited for, because the next pest's towers go
        // into the same cells.
        for (const TowerRef& tower : {front, behind, above}) tower->Data()->hp = 0;
        Until(
            [&] {
                return !front->GetNode()->IsActive() && !behind->GetNode()->IsActive() && !above->GetNode()->IsActive();
            },
            10, "the towers to go");
    }
};

TEST_P(EveryKindTest, SpawnsDoesItsThingDiesAndIsReusedClean) {
    StartBattle();
    // The speed is stored as the player's setting and read back through the game's own function,
    // so the test runs at the scale the game would choose.
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED, static_cast<float>(GetParam()));
    engine::SetTimeScale(BrekUtils::GetGameSpeed());
    std::set<const BrekEnemyController*> bodies;
    for (const auto& data : AllPests()) {
        SCOPED_TRACE(data->enemyCode);
        const EnemyRef pest = Spawn(data->enemyCode, 6, 2);
        bodies.insert(pest.Get());
        // From the second round on this is a used body, which died stunned. Leftover hp, effects,
        // flags or a stun icon from the last kind would show here.
        EXPECT_EQ(pest->Data()->hp, data->hp);
        EXPECT_TRUE(pest->Effects()->Actives().empty());
        EXPECT_FALSE(pest->IsStun() || pest->IsAttack() || pest->ShareDame());
        EXPECT_FALSE(pest->BuffIcons()->IsIconVisible(EffectType::Stun));

        data->enemyForSummon ? Breeds(pest) : Fights(pest);

        // A pest that left with its tower has no death to count.
        if (!pest->GetNode()->IsActive()) continue;
        int deaths = 0;
        pest->OnDied.Subscribe(this, [&] { ++deaths; });
        pest->TakeEffect(MakeEffect<Stun>(60.0f));
        // Two deadly blows in a row must report one death; the second lands on a pest that is
        // already dying.
        for (int hit = 0; hit < 2; ++hit) pest->TakeDamage(1e6f, false, false, false, true);
        Until([&] { return !pest->GetNode()->IsActive(); }, 3, "the body to be returned");
        EXPECT_EQ(deaths, 1);
        Wait(2);  // its last shot
    }
    // One address for all kinds means the pool gave the same body back each time, which is what
    // gives the checks for a clean start their worth.
    EXPECT_EQ(bodies.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Speed, EveryKindTest, testing::Values(1, 2));

// How many attack events the clip must hold; a kind that is not listed has one.
int AttackEventsOf(K kind) {
    if (IsOneOf(kind, {K::TigerBeetle, K::Tick, K::ColoradoPotatoBeetle, K::OilBeetle})) return 2;
    return IsOneOf(kind, {K::SkipperButterfly, K::SnoutBeetles}) ? 3 : 1;
}

TEST_F(PestTest, ContentFitsTheRules) {
    StartOnStage();
    std::set<K> kinds;
    for (const auto& data : AllPests()) {
        SCOPED_TRACE(data->enemyCode);
        kinds.insert(data->type);
        const EnemyKindRules& rules = RulesOf(data->type);
        const bool isNest = rules.pattern == AttackPattern::Nest;
        const auto codeHas = [&](std::string_view word) { return base::Contains(data->enemyCode, word); };
        // Both directions are checked: a nest must have one of these words in its code, and no
        // other pest may have one.
        EXPECT_EQ(codeHas("HIVE") || codeHas("NEST") || codeHas("MOUNT"), isNest);
        EXPECT_FALSE(codeHas("KING") || codeHas("QUEEN"));
        EXPECT_EQ(data->attributes.attackType == EnemyAttributes::AttackTypes::Range,
                  rules.pattern == AttackPattern::Shot);
        // A nest needs both something to breed and a positive time to do it; any other pest must
        // lack at least one of them.
        EXPECT_EQ(data->enemyForSummon && data->timeStartSummonEnemy > 0, isNest);
        EXPECT_EQ(data->scale, 0.25f);

        const engine::RigData& rig = engine::RigData::Load(data->skeletonDataAsset);
        std::vector<std::string_view> clips{"Idle", "Appear", "Dead", "Dance", "Freezed"};
        if (isNest) clips.insert(clips.end(), {"Born", "Impact"});
        if (!isNest) clips.insert(clips.end(), {"Move", "Attack"});
        if (rules.jumps) clips.insert(clips.end(), {"Jump_Start", "Jump_InAir", "Jump_End"});
        if (data->type == K::OilBeetle) clips.push_back("Absord");
        // A missing clip ends the test here, because the attack clip is dereferenced further down.
        for (const std::string_view clip : clips) ASSERT_TRUE(rig.FindClip(clip)) << clip;
        if (data->type == K::SeedBeetles) EXPECT_TRUE(rig.FindSkin("Full_HP") && rig.FindSkin("Half_HP"));
        if (isNest) continue;
        const engine::RigClip& attack = *rig.FindClip("Attack");
        EXPECT_EQ(std::ranges::count(attack.events, "Attack", &engine::RigEvent::name), AttackEventsOf(data->type));
        // The swing has to finish before the next one is due.
        EXPECT_LT(attack.duration, data->attackInterval);
    }
    EXPECT_EQ(kinds.size(), base::EnumValues<K>().size() - 1);  // every kind but None has its pest

    // Where a jumper lands, and where the oil beetle carries its loot.
    EXPECT_TRUE(engine::Instantiate("Tower")->Find("JumpPosition"));
    EXPECT_TRUE(engine::Instantiate("Enemy")->Find("MagnetPollenPosition"));
}

}  // namespace
}  // namespace game
