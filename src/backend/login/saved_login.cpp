#include "backend/login/saved_login.h"

#include "core/constants.h"
#include "core/saved_values.h"

namespace game::SavedLogin {

float Value() {
    const float saved = BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY);
    return saved == kLoggedOut || Kind() ? saved : kNever;
}

std::optional<LoginType> Kind() {
    const float saved = BrekUtils::GetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY);
    for (const LoginType kind : base::EnumValues<LoginType>()) {
        if (saved == static_cast<float>(kind)) return kind;
    }
    return std::nullopt;
}

std::optional<LoginType> Provider() {
    return Kind() == LoginType::GUEST ? std::nullopt : Kind();
}

void Save(LoginType kind) {
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY, static_cast<float>(kind));
}

void MarkLoggedOut() {
    BrekUtils::SetFloatSave(BrekConstant::KEY_SAVE_LOGIN_BY, kLoggedOut);
}

}  // namespace game::SavedLogin
