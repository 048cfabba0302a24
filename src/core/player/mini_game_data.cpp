/*
 * Finds a mini-game's entry by comparing its source text with the enum's name, so the two
 * spellings must match for plays or an unlock to be found.
 */
#include "core/player/mini_game_data.h"

#include "core/util/lists.h"

namespace game {

int BrekMiniGameData::GetAvailablePlayTimesMiniGame(BrekMiniGame type) const {
    const MiniGame* miniGame = FindBy(_minigameData, &MiniGame::source, base::EnumName(type));
    return miniGame ? miniGame->availablePlayTimes : 0;
}

bool BrekMiniGameData::IsMiniGameBlocked(BrekMiniGame type) const {
    const MiniGame* miniGame = FindBy(_minigameData, &MiniGame::source, base::EnumName(type));
    return !miniGame || miniGame->blocked;
}

}  // namespace game
