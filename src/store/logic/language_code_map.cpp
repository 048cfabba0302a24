/*
 * Translates between language names and codes through one table, searched by either column. The
 * lookups fall back to the English defaults, so a caller that must tell an unknown code from
 * English asks for that separately.
 */
#include "store/logic/language_code_map.h"

#include "base/strings.h"

namespace game {
namespace {

struct LanguageSpelling {
    std::string_view name;
    std::string_view code;
};

constexpr LanguageSpelling kLanguages[] = {
    {"ENGLISH", "en_US"}, {"VIETNAMESE", "vi_VN"},         {"INDONESIAN", "id_ID"}, {"FILIPINO", "fil_PH"},
    {"THAI", "th_TH"},    {"TRADITIONALCHINESE", "zh_TW"}, {"RUSSIAN", "ru_RU"},    {"PORTUGUESE", "pt_BR"},
};

// The member pointer picks the column to compare, so one search serves both directions. The text
// is trimmed first: " thai " finds THAI. Null when no row matches.
const LanguageSpelling* FindBy(std::string_view LanguageSpelling::* spelling, std::string_view text) {
    for (const LanguageSpelling& language : kLanguages) {
        if (base::EqualsIgnoreCase(language.*spelling, base::Trim(text))) return &language;
    }
    return nullptr;
}

}  // namespace

std::string LanguageCodeMap::GetLanguageCodeFromName(std::string_view name) {
    const LanguageSpelling* language = FindBy(&LanguageSpelling::name, name);
    return std::string(language ? language->code : DefaultCode);
}

std::string LanguageCodeMap::GetLanguageNameFromCode(std::string_view code) {
    const LanguageSpelling* language = FindBy(&LanguageSpelling::code, code);
    return std::string(language ? language->name : DefaultName);
}

// True for codes only: "th_TH" is known here, the name "THAI" is not.
bool LanguageCodeMap::IsKnownCode(std::string_view value) {
    return FindBy(&LanguageSpelling::code, value) != nullptr;
}

std::string LanguageCodeMap::NormalizeToCode(std::string_view value) {
    // Without this the empty text would fall through to the name lookup and come back as English.
    if (value.empty()) return {};
    const LanguageSpelling* language = FindBy(&LanguageSpelling::code, value);
    // Codes are tried before names: "th_th" gives "th_TH" from the first search, "Thai" gives it
    // from the second, and "xx" fails both and gives "en_US".
    return language ? std::string(language->code) : GetLanguageCodeFromName(value);
}

std::string DeviceLanguageResolver::ResolveDeviceSystemLanguage(std::string_view systemLanguage,
                                                                std::string_view cultureEnglishName) {
    // This comparison is exact, unlike the table's: "unknown" in lower case would be passed on as
    // a language.
    const bool unknown = systemLanguage.empty() || systemLanguage == "Unknown";
    return std::string(unknown ? cultureEnglishName : systemLanguage);
}

}  // namespace game
