// Every deployable tower's whole life, at both speeds: it is deployed, does its own job, fires its ultimate, dies, and
// leaves a body that the next tower can use.
#include <set>

#include "battle/core/map/game_map_info.h"
#include "battle/towers/tower_attack_controller.h"
#include "core/constants.h"
#include "core/saved_values.h"
#include "store/logic/tower_catalog.h"
#include "tower_test.h"

namespace game {
namespace {

// Runs each deployable tower through a table-driven life, once per speed. A table row names the
// tower, the job it must be seen doing and, where that matters, the effect or pest to look for.
// The fixture's job check deploys whatever partner the job needs and polls until the result shows.
// The test then deploys afresh for the ultimate and the death, except for nest eaters, which have
// already left by eating. Last comes a new tower on the same square, which must be the same object
// with no trace of its former life. A separate test holds the table against the catalog.
enum class Job { Hurts, Blocks, MakesPollen, EatsNest, HelpsNeighbour, WeakensPest };

// The effect is read only for HelpsNeighbour and WeakensPest. The pest is read for the other jobs
// that need one, and for WeakensPest too.
struct Case {
    std::string_view code;  // after "TOWER_"
    Job job;
    EffectType effect = EffectType::None;  // that it hands out
    std::string_view pest = "ENEMY_APHID";
};

using enum Job;
constexpr Case kCases[] = {
    {"CATERPILLAR", Hurts},
    {"MANTIS", Hurts},
    {"LADY_BUG", Hurts},
    {"DRAGON_FLY", Hurts},
    {"DUNG_BEETLE", Hurts},
    {"BUTTERFLY", Hurts},
    {"APHID_MIDGE", Hurts},
    {"EARTHWORM", Hurts},
    {"GREEN_LACEWING", Hurts},
    {"EUROPEAN_EARWIG", Hurts},
    {"MOTH_LACEWINGS", Hurts},
    {"GROUND_BEETLE", Hurts},
    {"MINUTE_PIRATE_BUGS", Hurts},
    {"STAG_BEETLE", Hurts},
    {"BRACONID_WASPS", Hurts},
    {"ASSASSIN_BUG", Hurts},
    {"SOLDIER_BEETLES", Hurts},
    {"ROBBER_FLIES", Hurts},
    {"CLICKER_BEETLE", Hurts},
    {"EXPLODING_BEE", Hurts},
    {"ANTLION", Hurts},
    {"LEAF_MIMIC", Hurts},
    {"SHIELD_BUG", Blocks},
    {"PUPA", Blocks},
    {"PILL_BUG", Blocks},
    {"MEALYBUG_DESTROYER", Blocks},
    {"TANSY_BEETLE", Blocks},
    {"BUMBLEBEE", Blocks},
    {"MILKWEED", MakesPollen},
    {"MILKWEED_X2", MakesPollen},
    {"WHITE_MILKWEED", MakesPollen},
    {"PURPLE_MILKWEED", MakesPollen},
    {"PHORID_FLY", EatsNest, EffectType::None, "ENEMY_FIRE_ANT_HIVE"},
    {"LEAF_CUTTING_ANT", EatsNest, EffectType::None, "ENEMY_WEAVER_ANT_NEST"},
    {"MATABELE_ANT", EatsNest, EffectType::None, "ENEMY_TERMITE_MOUNT"},
    {"ARMY_ANT", EatsNest, EffectType::None, "ENEMY_WASP_NEST"},
    {"BEE_NURSE", HelpsNeighbour, EffectType::Heal},
    {"MATABELE_ANT_NURSE", HelpsNeighbour, EffectType::Heal},
    {"DRAGONFLY_PRIEST", HelpsNeighbour, EffectType::Revive},
    {"BEETLE_TRUMPETER", HelpsNeighbour, EffectType::IncreaseDefense},
    {"CICADAS_DRUMMER", HelpsNeighbour, EffectType::IncreaseAttackSpeed},
    {"CRICKET_SINGER", HelpsNeighbour, EffectType::IncreaseDamage},
    {"LADYBUG_DOCTOR", HelpsNeighbour, EffectType::IncreaseHP},
    {"MANTIS_DANCER", HelpsNeighbour, EffectType::CriticalHit},
    {"SPIDER_WEAVER", WeakensPest, EffectType::DecreaseSpeed},
    {"STINKBUG_CHEMIST", WeakensPest, EffectType::DecreaseAttackSpeed},
    {"MOTH_ALCHEMIST", WeakensPest, EffectType::DecreaseDefense},
    {"HAIRY_CATERPILLAR", WeakensPest, EffectType::DecreaseDamage},
};

constexpr int kColumn = 3;
constexpr int kLane = 2;

class EveryTowerTest : public TowerTest, public testing::WithParamInterface<std::tuple<Case, int>> {
protected:
    const Case& tested = std::get<0>(GetParam());
    const std::string code = "TOWER_" + std::string(tested.code);

    // Stands 2.5 columns ahead in the tower's own lane, at x = 5.5.
    EnemyRef SendPest() { return Sturdy(kColumn + 2.5f, kLane, tested.pest); }

    void SeeItsJob(const TowerRef& tower) {
        // A trap has to be ready before the pest comes, or the pest could reach it while it cannot
        // yet act.
        if (IsTrap(tower->Kind())) Until([&] { return tower->IsTrapReady(); });
        switch (tested.job) {
            // The pest is made in the capture list, so it is sent once and the polling only looks
            // at it.
            case Hurts: Until([pest = SendPest()] { return Wounds(pest) > 0; }); break;
            case Blocks: {
                const EnemyRef pest = SendPest();
                Until([&] { return pest->IsAttack(); });
                // Once the pest is biting, four more seconds show that it is held: its x must
                // still be beyond the tower's column.
                Wait(4);
                EXPECT_GT(pest->GetNode()->Position().x, kColumn);
                break;
            }
            case MakesPollen: Until([&] { return CountActive("PollenPrefab") == tower->Data()->pollenNumber; }); break;
            case EatsNest:
                // The nest is captured before the meal, while it is still first in the list. The
                // job is done only when both nest and eater have gone.
                Until([&, nest = Enemies().at(0)] { return IsGone(nest) && !tower->GetNode()->IsActive(); });
                break;
            case HelpsNeighbour: {
                const TowerRef neighbour = Deploy("TOWER_CATERPILLAR", kColumn, kLane + 1);
                // The neighbour is hurt first, so that a healer has something to mend.
                neighbour->ApplyDirectHpLoss(100);
                Until([&] { return neighbour->Effects()->HasActiveEffect(tested.effect); });
                break;
            }
            case WeakensPest:
                Until([&, pest = SendPest()] { return pest->Effects()->HasActiveEffect(tested.effect); });
                break;
        }
    }
};

TEST_P(EveryTowerTest, LivesItsWholeLife) {
    StartBattle();
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED, static_cast<float>(std::get<1>(GetParam())));
    Battle().OnX2Speed();

    // The nest goes down before its eater, on the same square, and is the only enemy, which
    // SeeItsJob relies on when it takes the first.
    if (tested.job == EatsNest) Spawn(tested.pest, kColumn, kLane);
    TowerRef tower = Deploy(code, kColumn, kLane);
    SeeItsJob(tower);

    if (tested.job != EatsNest) {
        ClearTheLawn();
        tower = Deploy(code, kColumn, kLane);
        // An ordinary tower gets a target at x = 4.2 in its lane. For a trap it stands two lanes
        // off, in lane 4, out of the trap's own lane.
        Dummy(kColumn + 1.2f, kLane + (IsTrap(tower->Kind()) ? 2 : 0));
        Wait(1);
        tower->DoUltimate();
        Until([&] { return !tower->IsUltimate(); });
        Wait(2);

        // The blow is repeated while the tower lives, since one may not be enough, and the wait
        // goes on until the body is inactive, not merely dead.
        Until([&] {
            if (tower->IsAlive() && tower->GetNode()->IsActive()) tower->TakeDamage(1e6f, true);
            return !tower->GetNode()->IsActive();
        });
    }
    // Whether eaten away or killed, the tower must have given up its square and its place in the
    // lane's count, or nothing could be planted there.
    EXPECT_FALSE(Battle().CheckDuplicatePosition(kColumn, kLane));
    EXPECT_EQ(BrekGameMapInfo::Instance()->GetTowerInLane(kLane), 0);

    ClearTheLawn();
    const TowerRef heir = Deploy("TOWER_SHIELD_BUG", kColumn, kLane);
    // A copy, not a reference, because the later checks compare the live data with how it was at
    // deployment.
    const BrekTower fresh = *heir->Data();
    // The two references must be equal: the body was reused. Without that, the checks below would
    // say nothing about leftovers.
    EXPECT_EQ(heir, tower);
    // Long enough for a timer or effect left from the former life to go off and show itself.
    Wait(12);
    EXPECT_TRUE(heir->GetNode()->IsActive());
    EXPECT_EQ(heir->GetNode()->Position(), Vec2(kColumn, kLane));
    EXPECT_EQ(heir->Data()->hp, fresh.hp);
    EXPECT_EQ(heir->Data()->defensePoint, fresh.defensePoint);
    EXPECT_TRUE(heir->Effects()->Actives().empty());
}

INSTANTIATE_TEST_SUITE_P(All, EveryTowerTest, testing::Combine(testing::ValuesIn(kCases), testing::Values(1, 2)),
                         [](const auto& info) {
                             // Gives names such as CATERPILLAR_x2.
                             return fmt::format("{}_x{}", std::get<0>(info.param).code, std::get<1>(info.param));
                         });

// A tower added to the game without a line above would go untested.
TEST(EveryTower, HasItsLineAbove) {
    std::set<std::string, std::less<>> listed;
    for (const Case& tested : kCases) listed.insert(fmt::format("TOWER_{}", tested.code));
    for (const std::string& code : TowerCatalog::AllTowerCodes()) {
        if (code != TowerCatalog::PredatorPlantCode) EXPECT_TRUE(listed.contains(code)) << code;
    }
    // The one extra is the predator plant. A repeated line, or one for a code that the catalog
    // lacks, also breaks this count.
    EXPECT_EQ(listed.size() + 1, TowerCatalog::AllTowerCodes().size());
}

}  // namespace
}  // namespace game
