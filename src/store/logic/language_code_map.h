// The player's language in its two spellings: the names of the settings screen ("THAI") and the codes of the save and
// the back end ("th_TH"). Both are matched in any letter case, and anything unknown is English.
#pragma once

#include <string>
#include <string_view>

namespace game {

namespace LanguageCodeMap {

inline constexpr std::string_view DefaultCode = "en_US";
inline constexpr std::string_view DefaultName = "ENGLISH";

std::string GetLanguageCodeFromName(std::string_view name);
std::string GetLanguageNameFromCode(std::string_view code);
bool IsKnownCode(std::string_view value);
// The code of a code or a name. The empty text, "no language chosen", stays empty.
std::string NormalizeToCode(std::string_view value);

}  // namespace LanguageCodeMap

namespace DeviceLanguageResolver {

// The language that sign-in requests report. `systemLanguage` is empty or "Unknown" when the device cannot tell.
std::string ResolveDeviceSystemLanguage(std::string_view systemLanguage, std::string_view cultureEnglishName);

}  // namespace DeviceLanguageResolver

}  // namespace game
