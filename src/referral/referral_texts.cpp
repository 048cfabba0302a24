#include "referral/referral_texts.h"

#include "core/text/texts.h"
#include "engine/text/label.h"
#include "ui/popups/popup_manager.h"

namespace game::ReferralText {

std::string Text(std::string_view keyOrText) {
    if (keyOrText.empty()) return {};
    return HasText(keyOrText) ? Tr(keyOrText) : std::string(keyOrText);
}

std::string Text(std::string_view key, std::string_view fallback) {
    if (key.empty()) return std::string(fallback);
    return HasText(key) ? Tr(key) : std::string(fallback);
}

std::string Format(std::string_view key, std::string_view fallback, const std::string& argument) {
    const std::string text = Text(key, fallback);
    if (text.empty()) return {};
    return FormatText(text, argument);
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
