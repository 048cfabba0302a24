// The overlay that walks the player through the menus. There are no menu tutorials, so none is ever due or active.
#pragma once

#include "base/global.h"

namespace game {

class TutorialMenu {
public:
    static TutorialMenu* Instance() { return &base::Global<TutorialMenu>(); }

    bool IsTutorialActive() const { return false; }
    bool IsFirstLaunchChainAvailable(int /*level*/) const { return false; }
    // True when it has started the tutorial of that level.
    bool CheckAvailableTutorial(int /*level*/, bool /*ignoreActiveData*/, bool /*replayOnly*/) { return false; }
};

}  // namespace game
