// The battle lessons' auto-skip rules as the game asks them: from the signed-in player's own balances.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/player/data_manager.h"
#include "core/player/power_up_skill_tree_data.h"
#include "core/player/user_data.h"
#include "support/game_test.h"
#include "tutorials/battle/tutorial_set_auto_skip_provider.h"

namespace game {
namespace {

class AutoSkipProviderTest : public support::GameTest {
protected:
    // A save that stands before that level, whose lesson is still to come.
    void StandBefore(int level) {
        if (IsRunning()) Quit();
        Play(fmt::format("given level={} away=0", level));
        Until("MainMenu");
        Gone("PopupLoading");
    }
    static void Hold(int flower, int genes, int nectar) {
        BrekDataManager::Instance()->GetUserData()->UpdateProperty(
            {.flower = flower, .nectar = nectar, .genes = genes});
    }
    // The flower that the medicine's first defence point costs.
    static int MedicinePrice() {
        const auto tree =
            BrekDataManager::Instance()->GetPowerUpSkillTreeData()->GetSkillTreeInfoByCode("POWERUP_MEDICINE");
        return tree && !tree->defense.empty() && tree->defense.front().priceUpgrade
                   ? tree->defense.front().priceUpgrade->flower
                   : 0;
    }
    static void ExpectSkip(const char* set, int flower, int genes, int nectar, bool skipped) {
        Hold(flower, genes, nectar);
        EXPECT_EQ(TutorialSetAutoSkipProvider::ShouldSkip(set, nullptr), skipped)
            << set << " flower " << flower << " genes " << genes << " nectar " << nectar;
    }
};

// Each balance goes to its own place in its rule: read in another's place, a lesson that the player can follow would
// be spared, or one that the player cannot afford kept.
TEST_F(AutoSkipProviderTest, EachBalanceOfThePlayerCountsInItsOwnPlace) {
    StandBefore(3);
    ExpectSkip("L2_UPGRADE", 10, 35, 0, false);
    ExpectSkip("L2_UPGRADE", 1000, 34, 1000, true);
    ExpectSkip("L3_BOOST", 0, 0, 500, false);
    ExpectSkip("L3_BOOST", 1000, 1000, 499, true);
    StandBefore(8);  // the medicine's skill tree is open
    const int price = MedicinePrice();
    ASSERT_GT(price, 0);
    ExpectSkip("L7_SKILL_TREE", price, 0, 0, false);
    ExpectSkip("L7_SKILL_TREE", price - 1, 1000, 1000, true);
}

}  // namespace
}  // namespace game
