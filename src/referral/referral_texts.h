// How the referral screens read their texts: a key with no translation, or free text, reads as itself.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace game::ReferralText {

std::string Text(std::string_view keyOrText);
std::string Text(std::string_view key, std::string_view fallback);
std::string Format(std::string_view key, std::string_view fallback, const std::string& argument);

// A key follows the language; anything else is shown as it stands, never read as markup.
void Show(engine::Label& label, std::string_view keyOrText);

// The referral programme's message box: a translated title and text, one OK button.
void ShowMessage(std::string_view titleKey, std::string_view bodyKey);

}  // namespace game::ReferralText
