// What every kind does to each of the four real bosses, with its plain attack and with its ultimate.
#include "../bosses/boss_test.h"
#include "base/random.h"
#include "battle/core/map/game_map_info.h"
#include "core/player/tower_data.h"

namespace game {
namespace {

// What one kind must do to a boss. An effect left at None means that none is expected from that
// attack or ultimate.
struct Case {
    std::string_view code;  // after "TOWER_"
    bool attackHurts;
    bool ultimateHurts;
    EffectType attackEffect = EffectType::None;
    EffectType ultimateEffect = EffectType::None;
};

using enum EffectType;
constexpr Case kCases[] = {
    {"CATERPILLAR", true, true},
    {"MANTIS", true, true},
    {"LADY_BUG", true, true},
    {"DRAGON_FLY", true, true},
    {"DUNG_BEETLE", true, true},
    {"BUTTERFLY", true, true, DecreaseSpeed},
    {"APHID_MIDGE", true, true, None, DecreaseSpeed},
    {"EARTHWORM", true, true},
    {"GREEN_LACEWING", true, true},
    {"EUROPEAN_EARWIG", true, true},
    {"MOTH_LACEWINGS", true, true, DecreaseSpeed},
    {"GROUND_BEETLE", true, true},
    {"MINUTE_PIRATE_BUGS", true, true},
    {"STAG_BEETLE", true, true},
    {"BRACONID_WASPS", true, true},
    {"ASSASSIN_BUG", true, true, None, DecreaseAttackSpeed},
    {"SOLDIER_BEETLES", true, true, None, EffectType::Stun},
    {"ROBBER_FLIES", true, true},
    {"PILL_BUG", false, true, None, EffectType::Stun},
    {"SHIELD_BUG", false, false, None, EffectType::Stun},
    {"SPIDER_WEAVER", false, false, DecreaseSpeed, DecreaseSpeed},
    {"STINKBUG_CHEMIST", false, false, DecreaseAttackSpeed, DecreaseAttackSpeed},
    {"MOTH_ALCHEMIST", false, false, DecreaseDefense, DecreaseDefense},
    {"HAIRY_CATERPILLAR", false, false, DecreaseDamage, DecreaseDamage},
};

constexpr int kLane = 2;

// Runs each test once per boss; the parameter is the name of the template to meet.
class TowersAgainstBosses : public BossTest, public testing::WithParamInterface<const char*> {
protected:
    struct Seen {
        bool hurt = false;
        bool effect = false;
    };

    // The boss stays on its spot, with no mind of its own.
    void MeetAStatue() {
        // May be called again within a test: the previous boss is removed first, so only one
        // stands on the lawn. Disabling the component stops its behaviour, while it can still be
        // hurt and take effects.
        if (boss) boss->GetNode()->Destroy();
        Meet(GetParam());
        boss->SetEnabled(false);
    }

    // Health enough to outlast the test, and no wait before the first action, so the short
    // watching times are enough.
    static BrekTower Strong(std::string_view code) {
        BrekTower data = *BrekTower::Load("TOWER_" + std::string(code));
        data.hp = 1e6f;
        data.damagePoint = 150;
        data.readyInterval = 0;
        return data;
    }

    // Steps frame by frame at 60 frames a second, so 1.5 s is 90 frames. The effect is checked in
    // every frame because it may come and go within the span, while damage is compared once at the
    // end with the wounds at the start.
    Seen Watch(float seconds, EffectType effect) {
        const float before = Wounds();
        Seen seen;
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames();
            seen.effect |= BossEffects().HasActiveEffect(effect);
        }
        seen.hurt = Wounds() > before;
        return seen;
    }

    EffectManager& BossEffects() const { return *body->EffectManager; }
    // Writes health directly as a share of the maximum, without going through damage: 1 heals
    // fully, 0.001 leaves it nearly dead.
    void SetHealth(float share) const { body->Statistic->Data().hp = share * body->Statistic->GetMaxHP(); }
};

// The template name also becomes the end of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, TowersAgainstBosses,
                         testing::Values("BossWorm", "BossBeetleKing", "BossScorpionKing", "BossHornetQueen"),
                         [](const auto& row) { return row.param; });

TEST_P(TowersAgainstBosses, EachKindDoesItsJobWithItsAttackAndItsUltimate) {
    MeetAStatue();
    for (const Case& tested : kCases) {
        if (tested.ultimateEffect == EffectType::Stun) MeetAStatue();  // only its first stun is sure to hold
        for (const bool ultimate : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", tested.code, ultimate ? "ultimate" : "attack"));
            BrekTower data = Strong(tested.code);
            // In the ultimate's pass the tower attacks once during the wait and not again while it
            // is watched, so any wound seen is the ultimate's.
            if (ultimate) data.attackInterval = 99;
            const TowerRef tower = Deploy(data, 7, kLane);
            if (ultimate) {
                Wait(1.5f);  // its one attack is over
                // Without this, a slow left by the spider weaver's plain attack would pass for the
                // one its ultimate must bring.
                BossEffects().ResetEffects();
                tower->DoUltimate();
            }
            const EffectType effect = ultimate ? tested.ultimateEffect : tested.attackEffect;
            const Seen seen = Watch(ultimate ? 3 : 1.5f, effect);
            EXPECT_EQ(seen.hurt, ultimate ? tested.ultimateHurts : tested.attackHurts);
            EXPECT_EQ(seen.effect, effect != EffectType::None);

            // The order matters: the tower goes, its last shots land, and only then are effects
            // and wounds wiped, so the next pass starts from a clean and fully healed boss.
            tower->RecycleToPool();
            Wait(0.5f);  // for shots in flight
            BossEffects().ResetEffects();
            SetHealth(1);
        }
    }
}

TEST_P(TowersAgainstBosses, TrapsDoNotHurtItAndTheOnesThatBurstAreUsedUp) {
    MeetAStatue();
    for (const auto [code, usedUp] :
         {std::pair{"CLICKER_BEETLE", true}, {"EXPLODING_BEE", true}, {"ANTLION", false}, {"LEAF_MIMIC", false}}) {
        SCOPED_TRACE(code);
        const TowerRef trap = Deploy(Strong(code), 8, kLane);
        EXPECT_FALSE(Watch(4, EffectType::None).hurt);
        // A trap that bursts must have left the lawn by itself within the 4 s; one that stays is
        // recycled here. Either way the lane's count must return to 0, as the next trap goes into
        // the same cell.
        EXPECT_EQ(Stands(trap), !usedUp);
        if (Stands(trap)) trap->RecycleToPool();
        EXPECT_EQ(BrekGameMapInfo::Instance()->GetTowerInLane(kLane), 0);
    }
}

// No step of the fight may throw, whatever the boss does to whom, and whatever is in flight when it falls.
TEST_P(TowersAgainstBosses, ALawnOfFullyTrainedKindsFightsItToItsDeath) {
    Meet(GetParam());
    // Shorter pauses between decisions make the boss act far more often, so more of its moves meet
    // more kinds.
    for (Decision& band : body->Statistic->Data().Decisions) band.IntervalRange = {0.2f, 0.4f};
    auto kinds = BrekTower::LoadAll();
    std::erase_if(kinds, [](const auto& kind) { return kind->type == TowerKind::PredatorPlant; });
    for (const auto& kind : kinds) {
        kind->SyncSkillTreeUnlockState(SkillTreeInfo{6, 6, 6, 6});
        kind->ApplyBonusStatsSkillTreeAttack();
        kind->ApplyBonusStatsSkillTreeDefense();
        kind->ApplyBonusStatsSkillTreeSupport();
    }
    // Runs on across rounds, so each free cell gets the next kind in turn and not the first ones
    // over again.
    std::size_t next = 0;
    const auto reinforce = [&] {
        for (int cell = 0; cell < 40; ++cell) {
            // Fills from column 7 backwards, five lanes at a time: cell 0 is (7, 0), cell 5 is (6,
            // 0) and cell 39 is (0, 4).
            const int x = 7 - cell / 5, y = cell % 5;
            if (Battle().IsTowerCellFree(x, y)) Deploy(*kinds[next++ % kinds.size()], x, y);
        }
    };
    for (int round = 0; round < 16; ++round) {
        reinforce();
        // A copy taken at the start of the round. Towers in it may fall during the 120 frames,
        // hence the check that the picked one still stands before it is destroyed.
        const TowerRefs towers = Battle().Towers();
        for (int cast = 0; cast < 4; ++cast) base::Random().Pick(towers)->DoUltimate();
        for (int frame = 0; frame < 120; ++frame) {
            // Set again in every frame, so the boss cannot die before the last round, however much
            // damage lands.
            SetHealth(0.45f);
            Frames();
        }
        if (const TowerRef replaced = base::Random().Pick(towers); Stands(replaced)) replaced->DoDestroyTower();
    }
    // At least as many towers were planted as there are kinds, so every kind took part.
    EXPECT_GE(next, kinds.size());

    SetHealth(0.001f);
    // The loop goes over a copy, so the list of towers may change while the ultimates run. They
    // start with the boss almost dead, so it falls with attacks still under way.
    for (const TowerRef& tower : TowerRefs(Battle().Towers())) tower->DoUltimate();
    Until([&] { return !boss; });
}

}  // namespace
}  // namespace game
