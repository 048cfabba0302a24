// Achievements that belong to a feature stay hidden, and do not advance, until the player has reached that feature.
#pragma once

#include <string_view>

namespace game::MissionLevelGate {

// Open on reaching the level.
inline constexpr int ALCHEMY_UNBLOCK_LEVEL = 19;
inline constexpr int POWERUP_UNBLOCK_LEVEL = 6;
// Open once the level has been won.
inline constexpr int MINIGAME_STINGFALL_LEVEL = 15;
inline constexpr int MINIGAME_HOOPGRUB_LEVEL = 30;
inline constexpr int MINIGAME_CYCLOPUFF_LEVEL = 51;
inline constexpr int MINIGAME_ANY_LEVEL = MINIGAME_STINGFALL_LEVEL;

// `currentLevel` is the next level to be won.
bool IsUnblocked(std::string_view actionCode, int currentLevel);

}  // namespace game::MissionLevelGate
