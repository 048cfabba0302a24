// The bot's way of playing a battle: milkweed at the back, shooters in the middle and a wall in front, built up evenly
// until a lane begins to give way.
#pragma once

#include "campaign/board.h"

namespace campaign {

// A card dragged to a point of the garden.
struct Move {
    engine::Vec2 card;    // on the screen
    engine::Vec2 target;  // in the world
};

class Tactics {
public:
    explicit Tactics(const game::BrekEnemyWaveList& level);

    // None while it is saving up or has nothing to gain.
    std::optional<Move> Choose(const Board& board, float seconds) const;

private:
    std::optional<Move> Rescue(const Board& board, const Lane& lane) const;
    std::optional<Move> Farm(const Board& board, float seconds) const;
    std::optional<Move> BuildUp(const Board& board) const;

    std::vector<Foe> _foes;
    bool _isBossLevel;
    float _expectedSeconds;
};

// Dealt ones are used freely; those from the player's stock only on a lane that is about to fall.
std::optional<Move> AimPowerUp(const Board& board);

}  // namespace campaign
