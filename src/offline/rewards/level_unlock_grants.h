// Catching a save up with a level: every tower and power-up that the levels up to it unlock.
#pragma once

#include <string>
#include <vector>

#include "base/written.h"

namespace game::LevelUnlockGrants {

inline constexpr int DefaultPowerupQuantity = 5;

struct GrantSummary {
    int Level = 0;
    int TowersGranted = 0;
    int PowerupsGranted = 0;
};

std::vector<std::string> TowerCodesUnlockedAtLevel(int level);
std::vector<std::string> PowerupCodesUnlockedAtLevel(int level);
// In the store only. A power-up that the player has already keeps its uses.
GrantSummary ApplyGrants(base::WriteKind kind, int level, int powerupQuantity = DefaultPowerupQuantity);

}  // namespace game::LevelUnlockGrants
