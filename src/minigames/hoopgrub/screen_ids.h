// The records that the panels of a Hoopgrub run are shown with. The ids of all the game's windows and panels (each a
// child of the scene's panel host named by its id), the top bar's record and the chosen item are the shell's.
#pragma once

#include <functional>
#include <string>

#include "engine/types.h"
#include "minigames/hoopgrub/shell/active_item.h"
#include "minigames/hoopgrub/shell/shell_records.h"

namespace game::hoopgrub {

class GamePlayController;

// The question before a run is left from its pause; `callback` runs on "no".
struct PanelConfirmQuitProperties {
    GamePlayController* controller = nullptr;
    Action callback;
};

// ---- The run's panels ----

struct GamePlayProperties {
    GamePlayController* controller = nullptr;
};
struct PanelScoreProperties {
    int startScore = 0;
    int startTime = 0;
    GamePlayController* controller = nullptr;
};
struct PanelPauseProperties {
    GamePlayController* controller = nullptr;
};
struct PanelTutorialProperties {
    Action callBack;
};
struct PanelSkipProperties {
    Action callBack;
};
struct PanelBreakLapProperties {
    std::function<void(bool passed)> callBack;
    int requiredTap = 0;
    float validTime = 0;
    GamePlayController* controller = nullptr;
};
struct ResultPopupProperties {
    float surviveTime = 0;
    int good = 0, great = 0, perfect = 0, unstoppable = 0;
};

}  // namespace game::hoopgrub
