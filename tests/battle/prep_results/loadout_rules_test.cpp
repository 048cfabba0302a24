/*
 * Checks the rules behind the loadout by passing plain values to free functions: what each slot of
 * the row shows, how towers are sorted and how many are recommended, and which owned towers a
 * lesson calls for. The tests share no state and need no fixture or order.
 */
#include <gtest/gtest.h>

#include "core/tutorials/logic/tutorial_required_towers.h"
#include "core/units/logic/slot_row.h"
#include "core/units/logic/tower_order.h"

namespace game {
namespace {

using Codes = std::vector<std::string>;

TEST(SlotRow, OwnedSlotsComeFirstThenTheOneForHireThenTheLockedOnes) {
    const std::tuple<int, int, const char*> rows[] = {
        {0, 0, "RLLLLLLLLL"}, {3, 0, "AAARLLLLLL"}, {3, 1, "AAAALLLLLL"},
        {9, 0, "AAAAAAAAAR"}, {9, 1, "AAAAAAAAAA"}, {10, 0, "AAAAAAAAAA"},
    };
    for (const auto& [owned, hired, expected] : rows) {
        std::string row;
        // Each slot adds the first letter of its enum name, so renaming a value can break this
        // test. With 3 owned and none hired, slots 0 to 2 give A, slot 3 R and the rest L; one
        // hire turns that R into A and opens no other.
        for (int index = 0; index < 10; ++index) row += base::EnumName(EmptySlotType(index, owned, hired)).front();
        EXPECT_EQ(row, expected);
    }
}

TEST(TowerOrder, RecommendsTheNewestAndTheStrongestOfARoleAndOneCounterForEachKindOfNest) {
    using enum TowerAttackType;
    const TowerOrder order = SortTowerUp(
        {
            {.code = "healer", .attackType = Buffer, .hp = 900},
            {.code = "TOWER_MATABELE_ANT", .attackType = ObstacleConsumer, .unlockLevel = 1},
            {.code = "TOWER_PHORID_FLY", .attackType = ObstacleConsumer, .unlockLevel = 2},
            {.code = "TOWER_ARMY_ANT", .attackType = ObstacleConsumer, .unlockLevel = 3},
            {.code = "cheap", .attackType = Resource, .cost = 25},
            {.code = "dear", .attackType = Resource, .cost = 75},
            {.code = "hard hitter", .attackType = Range, .unlockLevel = 1, .damagePoint = 99},
            {.code = "trained", .attackType = Range, .unlockLevel = 3, .skillTreeTotal = 4},
            {.code = "newest", .attackType = Range, .unlockLevel = 9},
        },
        Codes{"ENEMY_WASP_NEST", "ENEMY_FIRE_ANT_HIVE", "ENEMY_FIRE_ANT_HIVE", "ENEMY_APHID"});

    EXPECT_EQ(order.codes, (Codes{"newest", "trained", "dear", "TOWER_ARMY_ANT", "TOWER_PHORID_FLY", "hard hitter",
                                  "cheap", "TOWER_MATABELE_ANT", "healer"}));
    // Two Range towers, the dearer Resource one and two nest counters make five. The repeated hive
    // and the aphid add no counter.
    EXPECT_EQ(order.countRecommendTower, 5);
}

TEST(TutorialTowers, AreFoundInTheOrderOfTheLesson) {
    using namespace TutorialRequiredTowers;
    const Codes owned = {"TOWER_SHIELD_BUG", "TOWER_MILKWEED", "TOWER_CATERPILLAR"};
    // The results are positions in `owned`, listed in the lesson's order and not the player's.
    EXPECT_EQ(ResolveIndices(3, owned).indices, (std::vector{2, 1, 0}));
    EXPECT_EQ(MissingCodes(11, owned), (Codes{"TOWER_MANTIS", "TOWER_PHORID_FLY"}));
    // Nothing is required here, so even an empty collection passes.
    EXPECT_TRUE(OwnsAllRequired(8, {}));
    EXPECT_TRUE(OwnsAllRequired(30, owned));
    EXPECT_FALSE(OwnsAllRequired(30, Codes{"TOWER_CATERPILLAR"}));
    // Position 2 moves to the front while the others keep their order.
    EXPECT_EQ(MoveCodeToFront(owned, TowerCaterpillar), (std::vector{2, 0, 1}));
}

}  // namespace
}  // namespace game
