// Values the game keeps in the preference file between runs: volumes, the chosen speed, flags of screens already
// seen. Every write is saved at once.
#pragma once

#include <string>
#include <string_view>

namespace game::BrekUtils {

inline constexpr float kUnset = -1;
float GetFloatSave(std::string_view key);  // kUnset when absent
void SetFloatSave(std::string_view key, float value);
int GetIntValue(std::string_view key);
void SetIntValue(std::string_view key, int value);
std::string GetStringSave(std::string_view key);
void SetStringSave(std::string_view key, std::string_view content);

float GetGameSpeed();  // 1 or 2

}  // namespace game::BrekUtils
