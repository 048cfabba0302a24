// The mini-games' mission lists (each game's missions reward a rental tower), held by the data manager and asked of the
// economy port. Offline the lists are built afresh from the local catalogues every time the hub opens; online the held
// lists serve once all three are there, and otherwise the back end is asked for them.
#pragma once

#include <vector>

#include "core/player/mini_game_data.h"
#include "core/player/mission_data.h"
#include "engine/types.h"

namespace game::MiniGameMissions {

// Calls back once the lists are held; online without them, only when the back end answers.
void Load(Owner owner, Action onLoaded);
// The game's list; empty when it is not held.
std::vector<MissionData> Of(BrekMiniGame game);
// Replaces one game's list in the held record, when the record is there.
void Replace(BrekMiniGame game, std::vector<MissionData> missions);

}  // namespace game::MiniGameMissions
