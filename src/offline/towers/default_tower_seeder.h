// The towers that every account starts with, forced back to how they started. A new save is made with them
// (store/user/new_garden.h). All of this does nothing while the store is closed.
#pragma once

#include <string_view>

namespace game::DefaultTowerSeeder {

// Back to how they started, levels and boosts included.
void ResetAll();
bool ResetOne(std::string_view code);  // false for a tower that no account starts with

}  // namespace game::DefaultTowerSeeder
