// What a level's mission asks of the player, in words.
#pragma once

#include <string>
#include <string_view>

namespace game {

// `title` is the mission's in ConfigLevelMission.
std::string GetRequirementText(std::string_view title, int id, int mapLevel);
std::string GetRequirementText(int id, int mapLevel);  // empty for a mission that the table lacks

}  // namespace game
