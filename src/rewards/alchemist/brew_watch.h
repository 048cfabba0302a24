// Watches the brews for as long as the game runs, whatever screen is up. A brew that ends is marked over in the save
// within a minute of its end, and at once when the game is paused or closed (where a player goes to set the clock), so
// that a clock set back before the next launch leaves it ready. Where the back end keeps the pots, it says which are
// ready, and the watch has nothing to do.
#pragma once

#include "core/singleton.h"

namespace game {

class BrewWatch : public RunLongManager<BrewWatch> {
public:
    static constexpr float kLookSeconds = 60;  // real time

    static BrewWatch* EnsureInstance();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Settle(); }

private:
    void Settle();  // when a brew that the player's state holds as brewing has ended
};

}  // namespace game
