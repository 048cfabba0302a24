// The rows of the hub's cards (content/Configs/ConfigMiniGames.json), in their order. The level that opens a game
// comes from the level table's `unblock_mini_game`, so the two cannot disagree; 1000 means "not released yet".
#pragma once

#include "core/config/screen_assets.h"

namespace game {

inline constexpr int kMiniGameComingSoonLevel = 1000;

const ConfigMiniGames& MiniGameConfigs();

}  // namespace game
