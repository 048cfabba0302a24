// The way from the main menu into a Stingfall run: the hub's card, the start bonus skipped and the how-to-play pages
// of a first run closed (on a TV by the back key, since the pages have no close button there), until play begins.
#pragma once

#include <string>

#include "minigames/into_a_run.h"

namespace game::stingfall {

inline std::string IntoAStingfallRun(bool tv = false) {
    return FromTheMenuPastTheStartBonus("level=16 nectar=100 away=0\nads Fill", "MINI_STINGFALL") +
           "until PanelTutorial/Panel/Next 5\nwait 0.5\n" +
           (tv ? "key Escape" : "tap PanelTutorial/Panel/CloseHolder/Close") + "\ngone Countdown 10\n";
}

}  // namespace game::stingfall
