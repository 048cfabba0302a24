// The way from the main menu into a Stingfall run: the hub's card, the start bonus skipped and the how-to-play pages
// of a first run closed (on a TV by the back key, since the pages have no close button there), until play begins.
#pragma once

#include <string>

namespace game::stingfall {

inline std::string IntoAStingfallRun(bool tv = false) {
    return std::string(R"(given level=16 nectar=100 away=0
ads Fill
until MainMenu
gone PopupLoading
tap BtnMiniGame
until MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play
wait 1
tap MiniGame/Cards/MINI_STINGFALL/TimePlayed/Play
until StartBonus/Panel/Skip
gone PopupLoading
tap StartBonus/Panel/Skip
until PanelTutorial/Panel/Next 5
wait 0.5
)") + (tv ? "key Escape" : "tap PanelTutorial/Panel/CloseHolder/Close") +
           "\ngone Countdown 10\n";
}

}  // namespace game::stingfall
