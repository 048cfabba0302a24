// One tutorial of the main menu.
#pragma once

namespace game {

struct BrekTutorialMenuData {
    int RequiredLevel = 0;  // the player level from which it applies; 0 or less for none
};

}  // namespace game
