// The names of the signals and messages by which screens that do not know each other talk.
#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "engine/scene/signals.h"

namespace game {

struct SignalId {
    std::string_view category;
    std::string_view name;

    void Send(std::any value = {}) const { engine::SendSignal(category, name, std::move(value)); }
    Event<const engine::Signal&>& Stream() const { return engine::SignalStream(category, name); }
};

namespace Signals {
inline constexpr SignalId ReloadGame{"ReloadGame", "ReLoad"};
inline constexpr SignalId Logout{"Login", "Logout"};
inline constexpr SignalId OpenShop{"Shop", "OpenShop"};  // carries the tab's number, as an int
inline constexpr SignalId BalancesChanged{"PlayerInfo", "Properties"};
inline constexpr SignalId CurrencyVfx{"PlayerInfo", "CurrencyVfx"};  // carries a CurrencyDataSender
inline constexpr SignalId MenuDecor{"MainMenu", "Decor"};  // carries a bool: the main menu's decor shown or hidden
inline constexpr SignalId RefreshBadges{"MainMenu", "RefreshBadges"};  // what the menu's badges show may have changed
inline constexpr SignalId GalleryPowerUpTab{"Gallery", "PowerUpTab"};  // the open gallery turns to its power-ups
}  // namespace Signals

// Whether the main menu's decor shows now. The main menu answers for as long as it lives; where none answers, it does
// not. A screen that hides the decor while it covers the menu asks first, so that it brings back only what it hid.
namespace MenuDecorState {
void Answer(Owner owner, std::function<bool()> isShown);
bool IsShown();
}  // namespace MenuDecorState

// What the main menu is told once something that covered it has had the time to go.
namespace MenuMessage {
inline constexpr char kCheckReward[] = "MainMenuCheckRewatd";
inline constexpr char kCheckTutorial[] = "CheckTutorial";  // carries a BrekConstant::UIView
inline constexpr float kDelaySeconds = 0.35f;              // real time

// It arrives even when the scene changes in between.
void SendSoon(std::string_view message, std::any value = {});
}  // namespace MenuMessage

}  // namespace game
