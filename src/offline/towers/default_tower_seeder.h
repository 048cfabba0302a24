// The towers that every account starts with. All of this does nothing while the store is closed.
#pragma once

#include <string_view>

namespace game::DefaultTowerSeeder {

// Writes all of them or none, and only into an account that has no tower at all.
void SeedIfEmpty();

// Back to how they started, levels and boosts included.
void ResetAll();
bool ResetOne(std::string_view code);  // false for a tower that no account starts with

}  // namespace game::DefaultTowerSeeder
