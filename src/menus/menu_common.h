// What the menu screens all reach for, and the signals by which they talk.
#pragma once

#include <memory>

#include "ui/messages.h"

namespace game {

class BrekUserData;

namespace MenuSignals {
inline constexpr SignalId SelectLevel{"MainMenu", "SelectLevel"};
inline constexpr SignalId PortalAlchemist{"MainMenu", "PortalAlchemist"};
inline constexpr SignalId DailyRewards{"MainMenu", "DailyRewards"};
inline constexpr SignalId LoadGamePlay{"MainMenu", "LoadGamePlay"};
inline constexpr SignalId SetUpTree{"MainMenu", "SetUpTree"};  // the tree as it was before the boss fell
inline constexpr SignalId GrowTree{"MainMenu", "GrowTree"};
inline constexpr SignalId NickName{"PlayerInfo", "NickName"};  // carries it, as a std::string
inline constexpr SignalId AvatarId{"PlayerInfo", "AvatarId"};  // carries it, as an int
inline constexpr SignalId Rated{"PlayerInfo", "Rated"};
}  // namespace MenuSignals

namespace Menus {

std::shared_ptr<BrekUserData> Player();
bool IsLeaderboardEnabled();
bool IsGameFinished();  // the last level has been won
bool IsChristmas();
void ShowMessage(std::string title, std::string text);  // both already translated
void OpenShop(int tab);
void ShowLevelDetail(int level, bool isLocked);
// Opens the level that a battle's "next" button asked for, if it did, and forgets the request.
void ShowRequestedLevelDetail();

}  // namespace Menus
}  // namespace game
