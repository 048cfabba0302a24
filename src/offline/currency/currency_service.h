// Taking and giving the five spendable currencies in the offline game. Deduct and Credit change the balance in memory,
// which the data manager writes to the store and announces to the screens. A refusal changes nothing.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/player/user_property.h"

namespace game {

NAMED_ENUM(CurrencyResultCode, OK, INSUFFICIENT_FLOWER, INSUFFICIENT_NECTAR, INSUFFICIENT_GENES, INSUFFICIENT_AMBER,
           INSUFFICIENT_ENERGY, UNSUPPORTED_CURRENCY, INVALID_AMOUNT);

struct CurrencyResult {
    CurrencyResultCode Code = CurrencyResultCode::OK;
    int NewBalance = 0;  // after a refusal, the balance as it stands

    static CurrencyResult Ok(int newBalance) { return {CurrencyResultCode::OK, newBalance}; }
    static CurrencyResult Insufficient(BrekConstant::CurrencyType type, int currentBalance);

    bool IsOk() const { return Code == CurrencyResultCode::OK; }
    std::string ToString() const;
    bool operator==(const CurrencyResult&) const = default;
};

struct CurrencyAmount {
    BrekConstant::CurrencyType type;
    int amount;
};

// The five amounts of any record that has them, in the order in which rewards are paid.
template <class Reward>
std::array<CurrencyAmount, 5> AmountsOf(const Reward& reward) {
    using enum BrekConstant::CurrencyType;
    return {{{FLOWER, reward.Flower},
             {NECTAR, reward.Nectar},
             {GENES, reward.Genes},
             {AMBER, reward.Amber},
             {ENERGY, reward.Energy}}};
}

namespace CurrencyService {

using BrekConstant::CurrencyType;

int GetCurrent(CurrencyType type);                                         // in memory
CurrencyType ParseCurrency(std::string_view name, CurrencyType fallback);  // in any letter case

// Spending energy also advances its missions and starts the refill.
CurrencyResult Deduct(CurrencyType type, int amount);
CurrencyResult Credit(CurrencyType type, int amount, std::string_view reasonCode, bool respectEnergyCap = false);
// Inside the caller's transaction, and in the store only: reload the header once that has committed.
CurrencyResult CreditToStoreInTx(CurrencyType type, int amount, std::string_view reasonCode,
                                 bool respectEnergyCap = false);
// Reports a credit that was made in another way.
void LogCreditEvent(CurrencyType type, int amount, std::string_view reasonCode);

// Makes the balances, slots and refill time in memory those of the store.
void ReloadHeaderFromSnapshot();
// The balances in memory with a reward added that the store holds already, for the moment the player is shown it. A
// reload may have brought it in since, so no balance is raised above the stored one.
UserProperty RevealedInHeader(std::span<const CurrencyAmount> reward);

void TickEnergyRefill();

}  // namespace CurrencyService

}  // namespace game
