/*
 * Carries out the profile updates that do more than store a value, above all the choice of
 * language. UpdateUserSetting stores the setting, then tries the language code in the local store
 * and turns to the setting's language name only when no store is open. Both ways end in
 * ApplyLanguage, which hands the result to the LocalizationManager.
 */
#include "core/player/user_data.h"

#include "base/log.h"
#include "base/strings.h"
#include "core/player/data_manager.h"
#include "core/text/localization_manager.h"
#include "platform/device.h"
#include "store/logic/language_code_map.h"
#include "store/user/snapshot_store.h"

namespace game {

void BrekUserData::UpdateEnergyAfterPlayGame(int cost) {
    // Takes a positive cost, not a delta: 3 energy and a cost of 5 leave 0.
    _property.energy = std::max(_property.energy - cost, 0);
}

void BrekUserData::UpdateCurrentProgress(int stage, int level) {
    _currentStage = stage;
    _currentLevel = level;
}

void BrekUserData::UpdateCurrentPlayLevel(int level) {
    base::Log("UpdateCurrentPlayLevel - {}", level);
    _currentPlayLevel = level;
    // Compares with the highest unlocked level, so UpdateCurrentProgress has to run first. With 7
    // unlocked, level 6 is a replay and level 7 is not.
    BrekDataManager::SetIsReplayOldLevel(level < _currentLevel);
}

void BrekUserData::UpdateLuckyWheelData(const LuckyWheelInfoResponse& info) {
    _luckyWheelInfo = std::make_shared<LuckyWheelInfoResponse>(info);
}

void BrekUserData::UpdateNoti(bool alchemyCollectable, bool missionClaimable) {
    _alchemyCollectable = alchemyCollectable;
    _missionClaimable = missionClaimable;
}

void BrekUserData::UpdateUserSetting(UserSetting setting) {
    _userSetting = std::move(setting);
    // Without language info the setting is still kept, but the language stays as it is and the
    // store is not asked.
    if (!_userSetting.languageInfo) return;
    const std::string& name = _userSetting.languageInfo->languageName;
    base::Log("User setting: languageName: {}", name);
    if (!TryApplyLanguageFromSnapshot()) ApplyLanguage(MapServerLanguage(name));
}

bool BrekUserData::TryApplyLanguageFromSnapshot() {
    if (!SnapshotStore::IsOpen()) return false;
    // An open store without a saved record yields a default one, and the function still answers
    // true, so the setting's name is not used.
    const std::string code = SnapshotStore::ReadSingleton<UserInfoLocal>().value_or(UserInfoLocal()).LanguageCode;
    const std::string& system = platform::Device().systemLanguage;
    const Language language = ResolveEffectiveLanguage(code, system);
    base::Log("[BrekUserData] Resolved language from snapshot language_code='{}' (system={}) → {}", code, system,
              base::EnumName(language));
    ApplyLanguage(language);
    return true;
}

void BrekUserData::ApplyLanguage(Language language) {
    // Instance() is null until a manager has registered; the request is then dropped, not queued.
    if (LocalizationManager* localization = LocalizationManager::Instance()) {
        localization->ChangeLanguage(language);
    } else {
        base::LogWarning("[BrekUserData] {} cannot be applied yet; the device-resolved language stays.",
                         base::EnumName(language));
    }
}

Language BrekUserData::MapServerLanguage(std::string_view name) {
    return base::ParseEnum<Language>(name, true).value_or(Language::English);
}

Language BrekUserData::ResolveLanguageFromCode(std::string_view code) {
    // A code the map does not know is tried as a language name, and becomes English if that fails
    // too.
    if (!LanguageCodeMap::IsKnownCode(code)) return MapServerLanguage(code);
    return MapServerLanguage(LanguageCodeMap::GetLanguageNameFromCode(code));
}

Language BrekUserData::ResolveEffectiveLanguage(std::string_view languageCode, std::string_view systemLanguage) {
    return base::IsBlank(languageCode) ? LocalizationManager::MapSystemLanguage(systemLanguage)
                                       : ResolveLanguageFromCode(languageCode);
}

std::string BrekUserData::ResolveLoginLanguageCode(bool isAutoResume, std::string_view localCode,
                                                   std::string_view serverCode) {
    // With local "vi" and server "en", an automatic resume keeps "vi" and any other login takes
    // "en".
    return std::string(isAutoResume || base::IsBlank(serverCode) ? localCode : serverCode);
}

bool BrekUserData::ShouldPersistLoginLanguage(std::string_view chosenCode, std::string_view currentLocalCode) {
    // Both sides are normalised first, so two spellings of one language cause no write. A blank
    // choice never replaces the stored code.
    return !base::IsBlank(chosenCode) &&
           LanguageCodeMap::NormalizeToCode(chosenCode) != LanguageCodeMap::NormalizeToCode(currentLocalCode);
}

}  // namespace game
