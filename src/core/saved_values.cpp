/*
 * Passes reads straight to the engine's preferences and follows a write with Save(). The float
 * setter alone compares first and skips a write that changes nothing.
 */
#include "core/saved_values.h"

#include "core/constants.h"
#include "engine/preferences/preferences.h"

namespace game::BrekUtils {

namespace Preferences = engine::Preferences;

float GetFloatSave(std::string_view key) {
    return Preferences::GetFloat(key, kUnset);
}

void SetFloatSave(std::string_view key, float value) {
    // An absent key reads as kUnset, so setting -1 on it writes nothing and still reads back as
    // -1.
    if (value == GetFloatSave(key)) return;
    Preferences::SetFloat(key, value);
    Preferences::Save();
}

int GetIntValue(std::string_view key) {
    return Preferences::GetInt(key);
}

void SetIntValue(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

std::string GetStringSave(std::string_view key) {
    return Preferences::GetString(key);
}

void SetStringSave(std::string_view key, std::string_view content) {
    Preferences::SetString(key, content);
    Preferences::Save();
}

float GetGameSpeed() {
    // An absent key gives -1 and so speed 1.
    return GetFloatSave(BrekConstant::KEY_SAVE_ACTIVE_X2_SPEED) == 2 ? 2 : 1;
}

}  // namespace game::BrekUtils
