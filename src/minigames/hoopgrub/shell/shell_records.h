// The records Hoopgrub's screens are shown with, and the ids they are shown by.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/event.h"

namespace game::hoopgrub {

namespace ScreenID {
// These views point at literals, so they stay valid for the whole run. A record that keeps an id
// as a std::string needs an explicit conversion, as the main menu does for backWindow.
inline constexpr std::string_view LoginMenu = "LoginMenu";
inline constexpr std::string_view MainMenu = "MainMenu";
inline constexpr std::string_view InventoryMenu = "InventoryMenu";
inline constexpr std::string_view BundleMenu = "BundleMenu";
inline constexpr std::string_view GamePlay = "GamePlay";
inline constexpr std::string_view PanelStart = "PanelStart";
inline constexpr std::string_view PanelScore = "PanelScore";
inline constexpr std::string_view PanelSkip = "PanelSkip";
inline constexpr std::string_view PanelTransition = "PanelTransition";
inline constexpr std::string_view PanelTutorial = "PanelTutorial";
inline constexpr std::string_view PanelBreakLap = "PanelBreakLap";
inline constexpr std::string_view PausePopup = "PausePopup";
inline constexpr std::string_view ResultPopup = "ResultPopup";
inline constexpr std::string_view PanelCurrency = "PanelCurrency";
inline constexpr std::string_view PanelConfirmQuit = "PanelConfirmQuit";
inline constexpr std::string_view PopupConfirm = "PopupConfirm";
}  // namespace ScreenID

// The shell's screens that have no id of the list above are shown by these names.
namespace ShellScreen {
inline constexpr std::string_view ShopMenu = "ShopMenu";
inline constexpr std::string_view ShopDetailsMenu = "ShopDetailsMenu";
inline constexpr std::string_view SettingMenu = "SettingMenu";
inline constexpr std::string_view ShareMenu = "ShareMenu";
inline constexpr std::string_view WatchAds = "WatchAds";
inline constexpr std::string_view PanelAds = "PanelAds";
}  // namespace ShellScreen

// The top bar with the player's genes.
struct PanelCurrencyProperties {
    std::string panelTitle;
    // The main menu passes its own id here even though it asks for no back button.
    std::string backWindow;
    bool updateGenes = false;  // not read
    bool showBackBtn = true;

    PanelCurrencyProperties(std::string title, std::string back)
        : panelTitle(std::move(title)), backWindow(std::move(back)) {}
    // The shorter constructor leaves showBackBtn true; this one is for a bar that must not offer a
    // way back.
    PanelCurrencyProperties(std::string title, std::string back, bool showBack)
        : panelTitle(std::move(title)), backWindow(std::move(back)), showBackBtn(showBack) {}
};

struct ShopMenuProperties {
    bool hasBackFunction = false;
};

// Travels inside a std::any. Opened with anything else, the share card uses a default record:
// zeros and no callback.
struct ShareMenuProperties {
    // The card drops the fraction, so 1234.9 is shown as 1234.
    float totalScore = 0;
    float surviveTime = 0;
    int good = 0, great = 0, perfect = 0, unstoppable = 0;
    // Called once when the card starts to hide; it may be empty.
    Action callback;
};

// The ad panel copies this record at setup and keeps its earlier copy when given another type.
struct PanelAdsProperties {
    std::function<void(bool)> callBack;
};

struct SettingMenuProperties {
    Action callback;
};

}  // namespace game::hoopgrub
