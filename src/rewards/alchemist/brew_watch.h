// Watches the brews for as long as the game runs, whatever screen is up. A brew that ends is marked over in the save in
// the frame that finds it over (the first after its end, or after the device wakes from a sleep through it), and again
// when the game is paused or closed (where a player goes to set the clock), so that a clock set back before the next
// launch leaves it ready. Where the back end keeps the pots, it says which are ready: a brew is asked about once.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/singleton.h"

namespace game {

class BrewWatch : public RunLongManager<BrewWatch> {
public:
    static BrewWatch* EnsureInstance();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Settle(false); }

private:
    // When a brew that the player's state holds as brewing has ended; `once` asks no more of a brew already asked of.
    void Settle(bool once);

    std::vector<std::pair<int, std::int64_t>> _asked;  // the brews asked of, by pot and start
};

}  // namespace game
