// Which mini-games the player has unlocked, and how many free plays each has left.
#pragma once

#include <string>
#include <vector>

#include "base/fields.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(BrekMiniGame, NONE, MINI_STINGFALL, MINI_HOOPGRUB, MINI_CYCLOPUFF);

struct MiniGame {
    std::string source;  // a BrekMiniGame name
    bool blocked = false;
    int availablePlayTimes = 0;
    FIELDS(source, blocked, availablePlayTimes);
};

struct MiniGameReward {
    int nectar = 0;
    int genes = 0;
    int amber = 0;
    FIELDS(nectar, genes, amber);
};

// A game that the list does not mention is blocked and has no plays.
class BrekMiniGameData {
public:
    void UpdateMiniGameData(std::vector<MiniGame> miniGames) { _minigameData = std::move(miniGames); }
    const std::vector<MiniGame>& GetMiniGameData() const { return _minigameData; }
    int GetAvailablePlayTimesMiniGame(BrekMiniGame type) const;
    bool IsMiniGameBlocked(BrekMiniGame type) const;

private:
    std::vector<MiniGame> _minigameData;
};

}  // namespace game
