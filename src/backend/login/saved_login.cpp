#include "backend/login/saved_login.h"

#include "base/log.h"
#include "core/constants.h"
#include "core/player/offline_mode_gate.h"
#include "core/saved_values.h"
#include "store/device/app_meta_store.h"

namespace game::SavedLogin {
namespace {

float Saved() {
    return BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY);
}

std::optional<LoginType> KindOf(float saved) {
    for (const LoginType kind : base::EnumValues<LoginType>()) {
        if (saved == static_cast<float>(kind)) return kind;
    }
    return std::nullopt;
}

// The account that the device's session names. A device database that cannot be read signs nobody in by itself: the
// player is shown the buttons, and told why by the sign-in they tap.
std::optional<LoginType> SessionKind() {
    try {
        const std::optional<UserAccountRow> account = AppMetaStore::GetActiveAccount();
        return account ? base::ParseEnum<LoginType>(account->UserType) : std::nullopt;
    } catch (const std::exception& error) {
        base::LogWarning("[SavedLogin] the device's session could not be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

float Value() {
    if (const std::optional<LoginType> kind = Kind()) return static_cast<float>(*kind);
    return Saved() == kLoggedOut ? kLoggedOut : kNever;
}

std::optional<LoginType> Kind() {
    return BrekOfflineModeGate::IsEnabled() ? SessionKind() : KindOf(Saved());
}

std::optional<LoginType> Provider() {
    const std::optional<LoginType> kind = Kind();
    return kind == LoginType::GUEST ? std::nullopt : kind;
}

void Save(LoginType kind) {
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY, static_cast<float>(kind));
}

void MarkLoggedOut() {
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY, kLoggedOut);
    // Online too: the session still names whoever last played while the device was the authority, and a launch that
    // finds the device the authority again must find them signed out.
    try {
        if (!AppMetaStore::GetActiveUserId().empty()) AppMetaStore::ClearActiveUser(base::WriteKind::Aside);
    } catch (const std::exception& error) {
        base::LogWarning("[SavedLogin] the device's session could not be signed out: {}", error.what());
    }
}

}  // namespace game::SavedLogin
