/*
 * Sorts the names in the account rows into the current player's and everyone else's. Split starts
 * from what Unknown gives, the two names known without the table, then adds three names from each
 * row to one list or the other. FindActive picks the single row the session points at, so that
 * row's names count as the player's even when only its external id matched.
 */
#include "store/device/account_identities.h"

#include <algorithm>

#include "base/strings.h"

namespace game {
namespace {

// Blank names are dropped, since a blank would match every account that lacks that id.
void AddDistinct(std::vector<std::string>& list, const std::string& identity) {
    if (!base::IsBlank(identity) && std::ranges::find(list, identity) == list.end()) list.push_back(identity);
}

}  // namespace

AccountIdentities AccountIdentities::Split(const std::vector<UserAccountRow>& rows, const std::string& activeUserId,
                                           const std::string& inMemoryUserCode) {
    const auto isThePlayer = [&](const std::string& identity) {
        return !base::IsBlank(identity) && (identity == activeUserId || identity == inMemoryUserCode);
    };

    AccountIdentities identities = Unknown(activeUserId, inMemoryUserCode);
    identities.AccountsKnown = true;
    const UserAccountRow* active = FindActive(rows, activeUserId);
    for (const UserAccountRow& row : rows) {
        // The row is compared by address, as FindActive returns a pointer into these same rows.
        const bool isCurrent = &row == active || isThePlayer(row.UserId) || isThePlayer(row.UserCode);
        for (const std::string& identity : {row.UserId, row.UserCode, row.ExternalId}) {
            AddDistinct(isCurrent ? identities.Current : identities.Others, identity);
        }
    }
    return identities;
}

AccountIdentities AccountIdentities::Unknown(const std::string& activeUserId, const std::string& inMemoryUserCode) {
    AccountIdentities identities;
    AddDistinct(identities.Current, inMemoryUserCode);
    AddDistinct(identities.Current, activeUserId);
    return identities;
}

const UserAccountRow* AccountIdentities::FindActive(const std::vector<UserAccountRow>& rows,
                                                    const std::string& activeUserId) {
    if (activeUserId.empty()) return nullptr;
    // All rows are tried by user id before any by external id, so a user id match further down
    // wins over an external id match above it.
    for (const auto identity : {&UserAccountRow::UserId, &UserAccountRow::ExternalId}) {
        const auto row = std::ranges::find(rows, activeUserId, identity);
        if (row != rows.end()) return &*row;
    }
    return nullptr;
}

}  // namespace game
