// The mini-games' few local records in the device's preference store: bare keys that the three games share
// ("BestScore", "BestTime", "IndexTutorial" ...), each written to disk at once so that a run's record survives the app
// being killed right after it. A key read as another type than it holds gives the default.
#pragma once

#include <string>
#include <string_view>

namespace game::minigame::PlayerPrefKey {

std::string GetCachedStringData(std::string_view key);  // "" when absent
int GetCachedIntData(std::string_view key);             // 0 when absent
float GetCachedFloatData(std::string_view key);         // 0 when absent
bool GetCachedBoolData(std::string_view key);           // true only for a stored int 1

void SetCachedStringData(std::string_view key, std::string_view data);
void SetCachedIntData(std::string_view key, int value);
void SetCachedFloatData(std::string_view key, float value);
void SetCachedBoolData(std::string_view key, bool value);  // as the int 1 or 0
void DeleteCachedKey(std::string_view key);

// Raises a best only on a strictly better value, and says whether it did.
bool RaiseCachedIntData(std::string_view key, int value);
bool RaiseCachedFloatData(std::string_view key, float value);

}  // namespace game::minigame::PlayerPrefKey
