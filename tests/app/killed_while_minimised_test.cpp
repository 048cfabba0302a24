// A game that the system ends while it is minimised hears of no quit: what it kept as it was minimised is all there is.
#include <filesystem>

#include "support/game_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class KilledWhileMinimisedTest : public support::GameTest {
protected:
    // Ends the game as the system does a minimised one: the data folder is left as it stood, and nothing that the game
    // would write as it quits reaches it.
    void EndedByTheSystem() {
        const fs::path folder = options.dataFolder;
        const fs::path stood = folder.string() + ".as-it-stood";
        fs::copy(folder, stood, fs::copy_options::recursive);
        Quit();
        fs::remove_all(folder);
        fs::rename(stood, folder);
    }
};

// The wheel's ad spin, its minute over, the game minimised and ended by the system, and the clock set back an hour
// before the next launch: the spin waits for nothing. The minute was over as the game was minimised.
TEST_F(KilledWhileMinimisedTest, AnAdSpinOverAsTheGameWasMinimisedStaysOver) {
    Play(R"(given level=19 away=0
until BtnWheel
wait 2
tap BtnWheel
until SpinAds
wait 1
include steps/wheel_ad_spin.steps
until "Watch ads \nto spin" 61
minimise)");
    EndedByTheSystem();
    SetClock(-3600);
    Play(R"(until BtnWheel
gone PopupLoading
wait 1
tap BtnWheel
until SpinAds
wait 1
expect SpinAds "Watch ads \nto spin")");
}

}  // namespace
}  // namespace game
