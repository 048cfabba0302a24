/*
 * Decides which language a sign-in ends in and writes it to the save. The constructor takes the
 * local and the server code before the answer's snapshot is applied, and Settle runs afterwards,
 * switches the game's language and stores the code if needed. When a lost save was replaced, the
 * language being spoken takes the place of the saved one as the local candidate.
 */
#include "backend/login/login_language.h"

#include "backend/exchange/user_state_records.h"
#include "base/log.h"
#include "core/player/user_data.h"
#include "core/text/localization_manager.h"
#include "core/text/texts.h"
#include "platform/device.h"
#include "store/logic/language_code_map.h"
#include "store/user/save_copies.h"
#include "store/user/snapshot_store.h"

namespace game {

// Gives an empty code when the save has no user info row.
static std::string SavedCode() {
    return SnapshotStore::ReadSingleton<UserInfoLocal>().value_or(UserInfoLocal{.LanguageCode = ""}).LanguageCode;
}

std::optional<std::string> LoginLanguage::SpokenOverTheCopy() {
    const SaveCopies::Recovery* recovery = SaveCopies::PendingRecovery();
    if (!recovery || !SnapshotStore::IsOpen()) return std::nullopt;
    const Language spoken = TextLanguage();
    // Compares the languages that the codes resolve to, not the codes, so a saved code that
    // already leads to the spoken language needs no change.
    if (BrekUserData::ResolveEffectiveLanguage(SavedCode(), platform::Device().systemLanguage) == spoken) {
        return std::nullopt;
    }
    return LanguageCodeMap::GetLanguageCodeFromName(base::EnumName(spoken));
}

void LoginLanguage::KeepSpokenOverTheCopy() {
    const std::optional<std::string> spoken = SpokenOverTheCopy();
    if (!spoken) return;
    // Logged before the write, since SavedCode would give the new code after it.
    base::Log("[LoginView/v2] the garden that follows the loss keeps the language spoken, '{}' (it had '{}')", *spoken,
              SavedCode());
    SnapshotStore::MutateUserInfo(WriteKind::Aside, [&](auto& info) { info.LanguageCode = *spoken; });
}

LoginLanguage::LoginLanguage(const LoginV2Response& answer) : _localCode(SpokenOverTheCopy().value_or(SavedCode())) {
    // Each level of the answer is optional; if one is missing, the server code stays empty.
    if (answer.Snapshot && answer.Snapshot->SnapshotJson && answer.Snapshot->SnapshotJson->UserInfo) {
        _serverCode = answer.Snapshot->SnapshotJson->UserInfo->LanguageCode.value_or("");
    }
}

void LoginLanguage::Settle(bool autoResumed) const {
    const std::string chosen = BrekUserData::ResolveLoginLanguageCode(autoResumed, _localCode, _serverCode);
    const Language effective = BrekUserData::ResolveEffectiveLanguage(chosen, platform::Device().systemLanguage);
    // Without a manager the switch is skipped, but the code is still saved below.
    if (auto* localization = LocalizationManager::Instance()) {
        localization->ChangeLanguage(effective);
    } else {
        base::LogWarning(
            "[LoginView/v2] step5b could not apply login language '{}': LocalizationManager.Instance is null (not yet "
            "initialized).",
            base::EnumName(effective));
    }

    // Read again because the snapshot may have replaced the row since the constructor ran. If the
    // local code was 'en', the snapshot stored 'de' and 'en' is chosen, the comparison must be
    // with 'de', or the choice would not be saved.
    const std::string saved = SavedCode();
    const std::string facts =
        fmt::format("isAutoResume={} localBefore='{}' localAfterStep5='{}' server='{}' chosen='{}'", autoResumed,
                    _localCode, saved, _serverCode, chosen);
    if (!BrekUserData::ShouldPersistLoginLanguage(chosen, saved)) {
        return base::Log("[LoginView/v2] step5b login language unchanged {}", facts);
    }
    // Only the stored value is normalized; the check above gets the code as it was chosen.
    const std::string code = LanguageCodeMap::NormalizeToCode(chosen);
    // The game's own note of the language that it speaks, which is spoken already: refused, nothing is lost.
    SnapshotStore::MutateUserInfo(WriteKind::Aside, [&](auto& info) { info.LanguageCode = code; });
    base::Log("[LoginView/v2] step5b login language persisted {} → stored='{}'", facts, code);
}

}  // namespace game
