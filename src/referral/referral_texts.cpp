/*
 * Resolves the referral screens' texts through the translation table and falls back to readable
 * text when a key is unknown. Text makes that choice, and Format and ShowMessage build on it. Show
 * decides for itself, because a label must be given the key and not its translation.
 */
#include "referral/referral_texts.h"

#include <optional>

#include "core/text/texts.h"
#include "engine/text/label.h"
#include "ui/popups/popup_manager.h"

namespace game::ReferralText {
namespace {

// A template takes one value in place of {0}, and writes a doubled brace once; any other brace leaves it unfilled.
std::optional<std::string> FillOne(std::string_view text, std::string_view value) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before the placeholder, so "{{0}}" comes out as a literal
        // "{0}" and takes no value.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            filled += c;
            ++i;
        } else if (c == '{' && text.substr(i, 3) == "{0}") {
            filled += value;
            i += 2;
        } else if (c == '{' || c == '}') {
            // One stray brace, as in "Level {1}", gives up the whole fill, and Format then returns
            // the template untouched.
            return std::nullopt;
        } else {
            filled += c;
        }
    }
    return filled;
}

}  // namespace

std::string Text(std::string_view keyOrText) {
    if (keyOrText.empty()) return {};
    return HasText(keyOrText) ? Tr(keyOrText) : std::string(keyOrText);
}

std::string Text(std::string_view key, std::string_view fallback) {
    if (key.empty()) return std::string(fallback);
    return HasText(key) ? Tr(key) : std::string(fallback);
}

// The fallback is a template too, so {0} is filled in whichever text was chosen.
std::string Format(std::string_view key, std::string_view fallback, const std::string& argument) {
    const std::string text = Text(key, fallback);
    return FillOne(text, argument).value_or(text);
}

void Show(engine::Label& label, std::string_view keyOrText) {
    if (!keyOrText.empty() && HasText(keyOrText)) return label.SetKey(keyOrText);
    label.SetPlainText(keyOrText);
}

void ShowMessage(std::string_view titleKey, std::string_view bodyKey) {
    if (BrekPopupManager* popups = BrekPopupManager::Instance())
        popups->ShowMessage(Text(titleKey), Text(bodyKey), BrekConstant::ButtonMessage::Ok, {}, false, {}, 60);
}

}  // namespace game::ReferralText
