// The ids of Hoopgrub's windows and panels (each a child of the scene's panel host named by its id) and the records
// they are shown with.
#pragma once

#include <functional>
#include <string>

#include "core/config/hoopgrub_tables.h"
#include "engine/types.h"

namespace game::hoopgrub {

class GamePlayController;

namespace ScreenID {
inline constexpr char LoginMenu[] = "LoginMenu";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char InventoryMenu[] = "InventoryMenu";
inline constexpr char BundleMenu[] = "BundleMenu";
inline constexpr char GamePlay[] = "GamePlay";
inline constexpr char PanelStart[] = "PanelStart";
inline constexpr char PanelScore[] = "PanelScore";
inline constexpr char PanelSkip[] = "PanelSkip";
inline constexpr char PanelTransition[] = "PanelTransition";
inline constexpr char PanelTutorial[] = "PanelTutorial";
inline constexpr char PanelBreakLap[] = "PanelBreakLap";
inline constexpr char PausePopup[] = "PausePopup";
inline constexpr char ResultPopup[] = "ResultPopup";
inline constexpr char PanelCurrency[] = "PanelCurrency";
inline constexpr char PanelConfirmQuit[] = "PanelConfirmQuit";
inline constexpr char PopupConfirm[] = "PopupConfirm";
}  // namespace ScreenID

// An item chosen in the inventory, as "OnApplyActiveItem" carries it: the skin of an outfit or ball, the name of a
// background, the track of a music item.
struct ActiveItem {
    HoopgrubItemType itemType{};
    std::string skinName;
};

// The top bar with the player's genes and the way home.
struct PanelCurrencyProperties {
    std::string panelTitle;
    std::string backWindow;
    bool updateGenes = false;
    bool showBackBtn = true;
};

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
