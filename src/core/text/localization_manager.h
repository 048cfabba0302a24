// Chooses the game's language: the saved one, else the device's, and then whatever the player picks.
#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "core/text/texts.h"

namespace engine {
class Toggle;
}

namespace game {

// One choice of the language screen.
struct LanguageToggle {
    game::Language Language{};
    Ref<engine::Toggle> Toggle;
    FIELDS(Language, Toggle);
};

class LocalizationManager : public RunLongManager<LocalizationManager> {
public:
    using Language = game::Language;
    static constexpr const char* LanguageSaveKey = kLanguageSaveKey;

    Language CurrentLanguage() const { return TextLanguage(); }
    void ChangeLanguage(Language language);
    void SetLanguageWithCache();

    std::string GetTranslationText(std::string_view key) const { return Tr(key); }
    std::string GetTranslationTextForLanguage(std::string_view key, Language language) const {
        return TrIn(language, key);
    }

    static Language MapSystemLanguage(std::string_view systemLanguage);  // as platform::Device() names it
    static Language GetFallbackDeviceLanguage();

    void OnCreate() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
