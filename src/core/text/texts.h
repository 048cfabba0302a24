// Every text that the player reads, by key, in the current language. The tables are content/text/*.tsv.
//
//     Tr("CONFIRM");
//     Tr("LEVEL_NUMBER", 12);   // "Level {0}"
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>

#include "core/text/language.h"

namespace game {

// A key that no table has is a reported failure, and stands for itself.
std::string Tr(std::string_view key);
std::string TrIn(Language language, std::string_view key);
bool HasText(std::string_view key);

// Puts values in place of {0}, {1} ...; other braces stay as they are.
std::string FillPlaceholders(std::string_view text, std::span<const std::string> values);

template <class... Values>
std::string FormatText(std::string_view text, const Values&... values) {
    const std::string texts[] = {fmt::to_string(values)...};
    return FillPlaceholders(text, texts);
}

template <class First, class... Rest>
std::string Tr(std::string_view key, const First& first, const Rest&... rest) {
    return FormatText(Tr(key), first, rest...);
}

// The language of the texts. Until it is set, that is the saved one, or English. Setting it saves it and changes every
// label at once; screens go through LocalizationManager.
inline constexpr char kLanguageSaveKey[] = "Localization.CurrentLanguage";
Language TextLanguage();
void SetTextLanguage(Language language);

// Reads the tables now and makes them the source of every label with a key.
void InstallTexts();

}  // namespace game
