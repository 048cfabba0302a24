/*
 * Finds a currency's balance in a property row by name, and builds the check for a name and the
 * addition on that one lookup, so all three accept the same names.
 */
#include "store/logic/stored_balances.h"

#include "base/calendar.h"
#include "base/strings.h"
#include "store/logic/clamped_math.h"
#include "store/user/user_rows.h"

namespace game {

// The pointer leads into the caller's row: writing through it changes the row, and it is valid
// only as long as the row is.
std::int64_t* StoredBalance(UserPropertyLocal& row, std::string_view currencyName) {
    const std::pair<std::string_view, std::int64_t*> balances[] = {
        {"FLOWER", &row.Flower}, {"NECTAR", &row.Nectar}, {"GENES", &row.Genes},
        {"AMBER", &row.Amber},   {"ENERGY", &row.Energy},
    };
    for (const auto& [name, balance] : balances) {
        if (base::EqualsIgnoreCase(name, currencyName)) return balance;
    }
    return nullptr;
}

bool IsStoredCurrency(std::string_view currencyName) {
    // A throwaway row, because the lookup needs one to point into; only whether it finds a balance
    // matters.
    UserPropertyLocal row;
    return StoredBalance(row, currencyName) != nullptr;
}

bool AddToStoredBalance(UserPropertyLocal& row, std::string_view currencyName, std::int64_t amount) {
    std::int64_t* balance = StoredBalance(row, currencyName);
    if (balance) *balance = AddClamped(*balance, amount);
    return balance != nullptr;
}

}  // namespace game
