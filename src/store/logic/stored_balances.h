// The five spendable currencies as columns of the property row.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

struct UserPropertyLocal;

// The balance named "FLOWER", "NECTAR", "GENES", "AMBER" or "ENERGY", in any letter case; null for any other name.
std::int64_t* StoredBalance(UserPropertyLocal& row, std::string_view currencyName);
bool IsStoredCurrency(std::string_view currencyName);
// Saturates, and passes the energy cap. False for a name that is no stored currency.
bool AddToStoredBalance(UserPropertyLocal& row, std::string_view currencyName, std::int64_t amount);

}  // namespace game
