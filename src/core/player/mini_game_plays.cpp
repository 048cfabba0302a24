#include "core/player/mini_game_plays.h"

#include "base/global.h"
#include "base/wait_clock.h"
#include "core/economy/economy_port.h"
#include "core/player/data_manager.h"
#include "engine/time/routine.h"

namespace game::MiniGamePlays {
namespace {

// The one wait for the window's end: each count held replaces it with the wait for the end it now knows of.
struct WindowWatch {
    engine::Job job;
};

// The wait clock, which no setting of the calendar moves while the game runs and which goes on while the device
// sleeps, is the windows' own: the plays are counted again in the first frame at or after the window's end.
void FollowTheWindow() {
    engine::Job& watch = base::Global<WindowWatch>().job;
    watch.Stop();
    const std::optional<std::int64_t> endMs = Economy().MiniGamePlaysTurnAt();
    if (!endMs) return;
    watch = engine::Spawn(Owner::WholeRun(), [endMs = *endMs]() -> engine::Routine {
        co_await engine::Until([endMs] { return base::WaitNowMs() >= endMs; });
        Refresh();
    });
}

}  // namespace

void Refresh() {
    Economy().MiniGamePlays({.done = [](const std::vector<MiniGame>& plays) { Hold(plays); }});
}

void Hold(std::vector<MiniGame> plays) {
    BrekDataManager& player = *BrekDataManager::Instance();
    player.UpdateMiniGameData(std::move(plays));
    FollowTheWindow();
    player.OnMiniGamePlaysChanged.Raise();
}

}  // namespace game::MiniGamePlays
