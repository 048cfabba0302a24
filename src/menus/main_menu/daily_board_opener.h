// The way to the daily reward board, which the main menu and the welcome-back popup both take.
#pragma once

#include "base/event.h"
#include "engine/types.h"

namespace game::DailyBoardOpener {

bool IsPending();  // online, a player still at the first level is not shown one
// Whether the board is to show today's reward; when it is not, the reward reaches the top bar at once.
bool WillShow();

// Shows the board on a later frame, once its ladder has come (at once where the device keeps the days). `onFetched`
// runs when that wait ends, however it ends; `onNotShown` when there is nothing to show after all.
void Open(Owner owner, Action onNotShown, Action onFetched = {});

}  // namespace game::DailyBoardOpener
