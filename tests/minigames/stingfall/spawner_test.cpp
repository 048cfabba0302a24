#include <string>

#include "base/log.h"
#include "engine/scene/signals.h"
#include "minigames/hub/framework/game_state_machine.h"
#include "minigames/stingfall/sf_waves.h"
#include "support/engine_test.h"

namespace game::stingfall {
namespace {

class StingfallSpawner : public support::EngineTest {
protected:
    StingfallSpawner() {
        AddContent("tests/minigames/stingfall/content");
        base::OnLogLine().Subscribe(this, [this](base::LogLevel level, std::string_view line) {
            if (level == base::LogLevel::Error) errors += std::string(line) + "\n";
        });
    }
    std::string errors;
};

// A pattern picked to fire that has a timer of its own says so, by its kind, and places nothing; the pick runs only
// while the game runs.
TEST_F(StingfallSpawner, APickedPatternThatCannotBeForcedIsReportedByItsKind) {
    Node::Create("Waves")->Add<WaveSpawner>()->table = "PickOneWaves";
    Wait(2);
    EXPECT_EQ(errors, "");  // not running yet: nothing is picked
    engine::SendMessage(minigame::kOnGameStateChange, SFState::Running);
    Wait(0.7f);
    EXPECT_EQ(errors, "Pattern PatternRandomCollectible does not implement IForcePerform\n");
}

}  // namespace
}  // namespace game::stingfall
