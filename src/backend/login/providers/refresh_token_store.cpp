/*
 * Writes the refresh token in protected form behind a mark, and uses that mark when reading to
 * decide whether to unprotect.
 */
#include "backend/login/providers/refresh_token_store.h"

#include "core/constants.h"
#include "core/saved_values.h"
#include "store/device/app_meta_store.h"

namespace game::RefreshTokenStore {

// Changing this would make Load hand back stored protected text as if it were the token.
constexpr std::string_view kProtectedMark = "protected:";

void Save(const std::string& token) {
    // An empty token is stored without the mark, so Load returns it as empty.
    const std::string stored = token.empty() ? "" : std::string(kProtectedMark) + AppMetaStore::ProtectToken(token);
    BrekUtils::SetStringSave(BrekConstant::RefreshToken, stored);
}

std::string Load() {
    const std::string stored = BrekUtils::GetStringSave(BrekConstant::RefreshToken);
    if (!stored.starts_with(kProtectedMark)) return stored;
    return AppMetaStore::UnprotectToken(stored.substr(kProtectedMark.size()));
}

}  // namespace game::RefreshTokenStore
