/*
 * Chooses the language of the texts. OnCreate registers the manager and installs the texts; after
 * a delay, Start applies the saved language or, failing that, the device's. The test keys and the
 * delayed step both go through ChangeLanguage, as do callers elsewhere.
 */
#include "core/text/localization_manager.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/util/startup_timing.h"
#include "engine/input/input.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "platform/device.h"

namespace game {

constexpr float kStartDelaySeconds = 3;

REGISTER_COMPONENT(LocalizationManager);

void LocalizationManager::OnCreate() {
    const StartupTiming::Stopwatch stopwatch("loc:csv");
    // A duplicate installs nothing and removes only its component, leaving its node in place.
    if (Register(Duplicate::DestroyComponent)) InstallTexts();
}

void LocalizationManager::Start() {
    After(kStartDelaySeconds, [this] { SetLanguageWithCache(); }, engine::Clock::Game);
}

// Shortcuts for testing, which must not fire while the player types.
void LocalizationManager::Update() {
    if (engine::Input::TextInputField()) return;
    if (engine::Input::KeyPressed(engine::Key::E)) ChangeLanguage(Language::English);
    if (engine::Input::KeyPressed(engine::Key::V)) ChangeLanguage(Language::Vietnamese);
}

void LocalizationManager::ChangeLanguage(Language language) {
    base::Log("Change Language: {}", base::EnumName(language));
    // A value without a name is logged but not applied.
    if (!base::EnumName(language).empty()) SetTextLanguage(language);
}

void LocalizationManager::SetLanguageWithCache() {
    const auto saved = base::ParseEnum<Language>(engine::Preferences::GetString(LanguageSaveKey));
    // A saved text that names no language counts as none saved.
    ChangeLanguage(saved.value_or(MapSystemLanguage(platform::Device().systemLanguage)));
}

Language LocalizationManager::MapSystemLanguage(std::string_view systemLanguage) {
    using enum game::Language;
    // The device's word order differs from the enumeration's name, so the loop below would miss
    // it.
    if (systemLanguage == "ChineseTraditional") return TraditionalChinese;
    // English and Filipino are left to the fallback, which decides by locale.
    for (Language language : {Indonesian, Portuguese, Russian, Thai, Vietnamese}) {
        if (systemLanguage == base::EnumName(language)) return language;
    }
    return GetFallbackDeviceLanguage();
}

Language LocalizationManager::GetFallbackDeviceLanguage() {
    const std::string& locale = platform::Device().locale;
    // "fil-PH" gives "fil"; without a hyphen the whole locale is kept.
    const std::string code = base::ToLower(locale.substr(0, locale.find('-')));
    return code == "fil" || code == "tl" ? Language::Filipino : Language::English;
}

}  // namespace game
