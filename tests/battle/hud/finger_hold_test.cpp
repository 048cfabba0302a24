/*
 * Checks the rules of FingerHold on its own, without a battle or a screen. The table test replays
 * a list of steps on a fresh hold and compares the phase, the picked kind and the busy flag at the
 * end. The last test covers carrying that starts from a cell, which is settled for each kind
 * separately.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/hud/input/finger_hold.h"

namespace game {
namespace {

using enum HeldItem;
using Step = std::function<void(FingerHold&)>;

// The three expected values are independent of one another: after pick, carry and return the phase
// is still Carried although nothing is picked, and the hold stays busy until LetGo. A new row
// should therefore state all three.
struct Case {
    std::string what;
    std::vector<Step> steps;
    HoldPhase phase;
    HeldItem picked;
    bool isBusy;
};

const Step kPickTower = [](FingerHold& hold) { hold.Pick(Tower); };
const Step kPickPowerUp = [](FingerHold& hold) { hold.Pick(PowerUp); };
const Step kCarry = [](FingerHold& hold) { hold.Carry(); };
const Step kLetGo = [](FingerHold& hold) { hold.LetGo(); };
const Step kDrop = [](FingerHold& hold) { hold.Drop(); };
const Step kFree = [](FingerHold& hold) { hold.Free(); };
const Step kPressCell = [](FingerHold& hold) { hold.PressCell(); };
const Step kReturnTower = [](FingerHold& hold) { hold.Return(Tower); };
const Step kReturnPowerUp = [](FingerHold& hold) { hold.Return(PowerUp); };

TEST(FingerHold, GoesFromPickToDropOrReturnAndPutsBackOnlyWhatIsPicked) {
    using enum HoldPhase;
    const Case cases[] = {
        {"nothing yet", {}, Empty, Nothing, false},
        {"a drag puts it down", {kPickTower, kCarry, kLetGo, kDrop}, Dropped, Tower, false},
        {"its card stays picked after a drop, until it goes back",
         {kPickTower, kCarry, kLetGo, kDrop, kReturnTower},
         Returned,
         Nothing,
         false},
        {"a refused pick goes back at once", {kPickTower, kReturnTower}, Returned, Nothing, false},
        // A power-up card that the bar deals, or puts back, while a tower is picked.
        {"another kind going back leaves the pick", {kPickTower, kReturnPowerUp}, Picked, Tower, false},
        {"a return with nothing picked changes nothing", {kReturnTower}, Empty, Nothing, false},
        {"a card swapped during a drag keeps the finger busy",
         {kPickTower, kCarry, kPickPowerUp},
         Carried,
         PowerUp,
         true},
        {"a card put back during a drag keeps it busy until it lifts",
         {kPickTower, kCarry, kReturnTower},
         Carried,
         Nothing,
         true},
        {"and then there is nothing", {kPickTower, kCarry, kReturnTower, kLetGo}, Empty, Nothing, false},
        {"a finger on a cell keeps the bar from picking", {kPickTower, kPressCell}, Picked, Tower, true},
        {"freeing ends the carrying and the press alike",
         {kPickTower, kPressCell, kCarry, kFree},
         Picked,
         Tower,
         false},
        {"a drop with nothing picked is still a drop", {kCarry, kLetGo, kDrop}, Dropped, Nothing, false},
    };
    for (const Case& c : cases) {
        // Names the failing row, since the same three expectations serve for all of them.
        SCOPED_TRACE(c.what);
        FingerHold hold;
        // The steps run in order on one hold, so a row can extend an earlier one by a step to show
        // what that step alone changes.
        for (const Step& step : c.steps) step(hold);
        EXPECT_EQ(hold.Phase(), c.phase);
        EXPECT_EQ(hold.Picked(), c.picked);
        EXPECT_EQ(hold.IsBusy(), c.isBusy);
    }
}

TEST(FingerHold, SettlesEachKindThatACellPressCarriesOnItsOwn) {
    FingerHold hold;
    hold.CarryFromCell(Tower);
    hold.CarryFromCell(PowerUp);
    // Both kinds are being carried at this point, and settling one must not settle the other. The
    // removal tool was never carried, so it counts as settled.
    hold.Settle(PowerUp);
    EXPECT_FALSE(hold.IsSettled(Tower));
    EXPECT_TRUE(hold.IsSettled(PowerUp));
    EXPECT_TRUE(hold.IsSettled(RemovalTool));
    EXPECT_FALSE(hold.Return(PowerUp));
}

}  // namespace
}  // namespace game
