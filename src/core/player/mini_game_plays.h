// The free plays left today of every mini-game, as the player's state holds them. Where the device counts them, they
// change by themselves as the window of a game's plays that counts ends; what is held follows that window: it is
// counted again at the window's end, by the wait clock, and the screens that show the plays are told
// (BrekDataManager::OnMiniGamePlaysChanged), so that a card or a badge left open over midnight shows the new day's.
#pragma once

#include <vector>

#include "core/player/mini_game_data.h"

namespace game::MiniGamePlays {

// Asked of the economy again and held. Online the plays held stand: they come with the sign-in and each run's answer.
void Refresh();
// The plays an answer gives (the device's count, a run's, the menu's, the home's), held, told, and followed until the
// window that counts ends: every answer that brings them comes through here. (The sign-in's make the player's state
// anew, before any screen shows them.)
void Hold(std::vector<MiniGame> plays);

}  // namespace game::MiniGamePlays
