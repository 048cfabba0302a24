/*
 * Checks that a sign-in's answer belongs to the account being played, then spreads its token to
 * the places that use it. Adopt looks up the open account's row and lets Record update the request
 * client and that row, after which push work starts again. Record on its own makes no such check.
 */
#include "backend/session/token_adoption.h"

#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/login/login_identity.h"
#include "backend/push/push_scheduler.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "store/device/app_meta_store.h"
#include "store/user/snapshot_store.h"
#include "telemetry/push/push_token_session.h"

namespace game::TokenAdoption {

// The user code also counts, since some identities are keyed by a digest of a token that changes.
static std::optional<UserAccountRow> MatchOpenAccount(const UserAccountRow& answered) {
    // With no store open there is no account to mix up, so the answer's own identity is used.
    if (!SnapshotStore::IsOpen()) return answered;
    for (const UserAccountRow& row : AppMetaStore::GetAccounts()) {
        if (row.DbName != SnapshotStore::OpenDbName()) continue;
        // The stored row is returned, not the answer's identity. If the answer has id "b" but the
        // user code of open row "a", row "a" is the one updated.
        if (row.ExternalId == answered.ExternalId && row.UserType == answered.UserType) return row;
        // An empty code is no match, or two accounts without a code would pass for the same one.
        if (!answered.UserCode.empty() && row.UserCode == answered.UserCode) return row;
    }
    return std::nullopt;
}

void Record(const LoginV2Response& answer, const std::string& externalId, const std::string& userType) {
    APIUtils::UpdateApiToken(answer.Token);
    AppMetaStore::UpdateAfterLogin(externalId, userType, answer.Token, answer.UserCode, answer.UserCode, {}, {});
    // An answer without flags leaves the present ones in force.
    if (answer.FeatureFlags) BrekDataManager::Instance()->SetFeatureFlags(answer.FeatureFlags);
}

bool Adopt(const LoginV2Response& answer, LoginType kind, const std::string& externalId, std::string_view path) {
    if (answer.Token.empty()) return false;
    const auto account =
        MatchOpenAccount({.ExternalId = externalId, .UserType = UserTypeOf(kind), .UserCode = answer.UserCode});
    if (!account) {
        base::LogWarning("[Login] {}: the answer is for another account than the open one and is ignored.", path);
        return false;
    }
    Record(answer, account->ExternalId, account->UserType);
    // Only after Record, so that the push starts with the new token in place.
    if (auto* push = PushScheduler::Instance()) push->StartTicking();
    PushTokenSession::SessionTokenRefreshedFor(account->ExternalId, account->UserType, path);
    return true;
}

}  // namespace game::TokenAdoption
