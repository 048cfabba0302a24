// The mini-games' preference keys, skins and messages.
#pragma once

#include "engine/preferences/preferences.h"

namespace game {

namespace PlayerPrefKey {
// These texts are the keys under which values are stored. Changing one makes the values saved
// under the old text unreachable, while renaming only the constant does no harm to them.
inline constexpr char Control[] = "Control";
inline constexpr char Sound[] = "Sound";
inline constexpr char Music[] = "Music";
inline constexpr char NickName[] = "NickName";
inline constexpr char BestScore[] = "BestScore";
inline constexpr char PreviousScore[] = "PreviousScore";
inline constexpr char CountToShowAds[] = "CountToShowAds";
inline constexpr char CachedTimeToShowAds[] = "CachedTimeToShowAds";
inline constexpr char CountToChangeAds[] = "CountToChangeAds";
inline constexpr char DictOwnedItemData[] = "DictOwnedItemData";
inline constexpr char DictItemDataInGame[] = "DictItemDataInGame";
inline constexpr char CachedOwnedItem[] = "CachedOwnedItem";
inline constexpr char CachedOwnedItemInGame[] = "CachedOwnedItemInGame";
inline constexpr char Nectar[] = "Nectar";
inline constexpr char NoAds[] = "NoAds";
inline constexpr char ShowTutorial[] = "ShowTutorial";
inline constexpr char InstallDate[] = "InstallDate";
inline constexpr char IndexTutorial[] = "IndexTutorial";
inline constexpr char ProgressData[] = "ProgressData";
inline constexpr char GameplayTutorialData[] = "GameplayTutorialData";

// Passes no default of its own, so a key that was never set gives whatever Preferences returns for
// it. The float and string getters work the same way.
inline int GetCachedIntData(std::string_view key) {
    return engine::Preferences::GetInt(key);
}
// Each setter saves at once, so a value does not wait for a later Save call. Setting several
// values in a row therefore saves once for each.
inline void SetCachedIntData(std::string_view key, int value) {
    engine::Preferences::SetInt(key, value);
    engine::Preferences::Save();
}
inline float GetCachedFloatData(std::string_view key) {
    return engine::Preferences::GetFloat(key);
}
inline void SetCachedFloatData(std::string_view key, float value) {
    engine::Preferences::SetFloat(key, value);
    engine::Preferences::Save();
}
inline std::string GetCachedStringData(std::string_view key) {
    return engine::Preferences::GetString(key);
}
inline void SetCachedStringData(std::string_view key, std::string_view value) {
    engine::Preferences::SetString(key, value);
    engine::Preferences::Save();
}
// Booleans are stored as integers and only exactly 1 counts as true; a stored 2 or -1 reads as
// false.
inline bool GetCachedBoolData(std::string_view key) {
    return GetCachedIntData(key) == 1;
}
// The bool turns into 1 or 0, which is what GetCachedBoolData compares with, and the integer
// setter does the saving. A boolean and an integer under the same key would overwrite each other.
inline void SetCachedBoolData(std::string_view key, bool value) {
    SetCachedIntData(key, value);
}
}  // namespace PlayerPrefKey

namespace LadybugSkin {
// The text, not the constant's name, identifies the skin: Normal stands for "Skin_Default_02".
inline constexpr char Normal[] = "Skin_Default_02";
inline constexpr char Santa[] = "Skin_Santa";
inline constexpr char TET[] = "Skin_TET";
}  // namespace LadybugSkin

namespace MessageType {
inline constexpr char OnGameStateChange[] = "OnGameStateChange";
// The constant's name and its text are spelled differently, so refer to the message through the
// constant on both the sending and the receiving side.
inline constexpr char OnChangedNickName[] = "OnChangeNickName";
inline constexpr char OnApplyActiveItem[] = "OnApplyActiveItem";
inline constexpr char OnUpdateNectar[] = "OnUpdateNectar";
inline constexpr char OnToggleLeaderboard[] = "OnToggleLeaderboard";
inline constexpr char OnCollectSlowModifier[] = "OnCollectSlowModifier";
}  // namespace MessageType

}  // namespace game
