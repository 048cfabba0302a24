/*
 * Passes reads straight to the engine's preference store and follows each write or deletion with a
 * save. Bools are stored through the int functions, and the two raising functions read the stored
 * value first and write only when it is beaten.
 */
#include "minigames/hub/framework/player_pref_key.h"

#include "engine/preferences/preferences.h"

namespace game::minigame::PlayerPrefKey {

using namespace engine;

std::string GetCachedStringData(std::string_view key) {
    return Preferences::GetString(key);
}

int GetCachedIntData(std::string_view key) {
    return Preferences::GetInt(key);
}

float GetCachedFloatData(std::string_view key) {
    return Preferences::GetFloat(key);
}

bool GetCachedBoolData(std::string_view key) {
    return Preferences::GetInt(key) == 1;
}

void SetCachedStringData(std::string_view key, std::string_view data) {
    Preferences::SetString(key, data);
    Preferences::Save();
}

void SetCachedIntData(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

void SetCachedFloatData(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    Preferences::Save();
}

void SetCachedBoolData(std::string_view key, bool value) {
    SetCachedIntData(key, value ? 1 : 0);
}

// A later read gives the default again, so a deleted best is raised from 0.
void DeleteCachedKey(std::string_view key) {
    Preferences::DeleteKey(key);
    Preferences::Save();
}

// With 12 stored, 12 returns false and writes nothing, while 13 is saved. An absent key counts as
// 0, so a first value of 0 or less is not stored.
bool RaiseCachedIntData(std::string_view key, int value) {
    if (value <= GetCachedIntData(key)) return false;
    SetCachedIntData(key, value);
    return true;
}

bool RaiseCachedFloatData(std::string_view key, float value) {
    if (value <= GetCachedFloatData(key)) return false;
    SetCachedFloatData(key, value);
    return true;
}

}  // namespace game::minigame::PlayerPrefKey
