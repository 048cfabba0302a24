/*
 * Loads the tab-separated tables into one map from key to a row of texts, and looks a text up
 * there with the language's number as the column. Tr goes through TrIn, which falls back to other
 * languages before it gives the key itself. The chosen language is kept apart from the tables,
 * starts from the saved preference and is written back when it changes.
 */
#include "core/text/texts.h"

#include <map>
#include "base/files.h"
#include "base/global.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/assets/content.h"
#include "engine/preferences/preferences.h"
#include "engine/text/translator.h"

namespace game {
namespace {

struct Texts {
    Texts() {
        for (const std::string& table : engine::ListContent("text")) Read(table);
    }

    // A line is a key and then a text for each language, in the order of Language.
    void Read(const std::string& table) {
        const auto path = engine::FindContent("text", table);
        if (path->extension() != ".tsv") return;
        const auto lines = base::Split(base::ReplaceAll(base::ReadFile(*path).value_or(""), "\r", ""), '\n');
        // Skips each table's first line.
        for (size_t line = 1; line < lines.size(); ++line) {
            const auto cells = base::Split(base::ReplaceAll(lines[line], "\\n", "\n"), '\t');
            // The first row with a key wins: a repeat in the same or a later table is ignored.
            if (cells.size() > 1) byKey.try_emplace(cells.front(), cells.begin() + 1, cells.end());
        }
    }

    std::map<std::string, std::vector<std::string>, std::less<>> byKey;
};

struct Choice {
    // A saved name that does not parse gives English.
    Language language =
        base::ParseEnum<Language>(engine::Preferences::GetString(kLanguageSaveKey)).value_or(Language::English);
};

const std::string* Find(Language language, std::string_view key) {
    const auto& byKey = base::Global<Texts>().byKey;
    const auto row = byKey.find(key);
    const auto column = static_cast<size_t>(language);
    // A row that ends before the language's column counts as missing, so TrIn can try the next
    // language.
    return row != byKey.end() && column < row->second.size() ? &row->second[column] : nullptr;
}

}  // namespace

std::string Tr(std::string_view key) {
    return TrIn(TextLanguage(), key);
}

std::string TrIn(Language language, std::string_view key) {
    for (Language candidate : {language, TextLanguage(), Language::English}) {
        if (const std::string* text = Find(candidate, key)) return *text;
    }
    base::ReportFailure("Tr", fmt::format("no text has the key \"{}\"", key));
    return std::string(key);
}

bool HasText(std::string_view key) {
    return base::Global<Texts>().byKey.contains(key);
}

std::string FillPlaceholders(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t close = text[at] == '{' ? text.find('}', at) : text.npos;
        const int index = close == text.npos ? -1 : base::ParseInt(text.substr(at + 1, close - at - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(values)) {
            filled += values[index];
            // Jumps to the closing brace, so an inserted value is not searched for placeholders:
            // with "{1}" as value 0, "{0}" gives "{1}".
            at = close;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

Language TextLanguage() {
    return base::Global<Choice>().language;
}

void SetTextLanguage(Language language) {
    // Set before the notice, so that whatever translates again through Tr reads the new language.
    base::Global<Choice>().language = language;
    engine::Preferences::SetString(kLanguageSaveKey, base::EnumName(language));
    engine::Preferences::Save();
    engine::NotifyLanguageChanged();
}

void InstallTexts() {
    base::Global<Texts>();
    engine::SetTranslator([](std::string_view key) { return Tr(key); });
}

}  // namespace game
