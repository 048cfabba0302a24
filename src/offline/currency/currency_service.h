// Taking and giving the five spendable currencies in the offline game. Deduct and Credit change the balance in the
// store alone: the player's state takes it from the reply of the economy action, through its applier. A refusal
// changes nothing.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/constants.h"
#include "core/player/user_property.h"

namespace game {

class SaveTransaction;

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

// The balance the player has: in the player's state, with what the action under way has written to the store since it
// began (see ActionBalances).
int GetCurrent(CurrencyType type);
CurrencyType ParseCurrency(std::string_view name, CurrencyType fallback);  // in any letter case

// Spending energy also advances its missions and starts the refill.
CurrencyResult Deduct(CurrencyType type, int amount);
CurrencyResult Credit(CurrencyType type, int amount, std::string_view reasonCode, bool respectEnergyCap = false);
// Inside the caller's transaction.
CurrencyResult CreditToStoreInTx(const SaveTransaction& within, CurrencyType type, int amount,
                                 std::string_view reasonCode, bool respectEnergyCap = false);
// Reports a credit that was made in another way.
void LogCreditEvent(CurrencyType type, int amount, std::string_view reasonCode);

// An economy action of the device, from its start to its reply. Its services write the store alone, so while it runs
// the player's balances are those that the player's state held as it began, with what the action has written to the
// store since; a reward that the store holds for a popup to reveal stays out of them. Actions may nest: the outermost
// one counts.
class ActionBalances {
public:
    ActionBalances();
    ~ActionBalances();
    ActionBalances(const ActionBalances&) = delete;
    ActionBalances& operator=(const ActionBalances&) = delete;

    // What the reply carries: the five balances as GetCurrent has them, and the boosters, slots, refill time and
    // no-ads mark as the store holds them. The player's state as it is when no action is under way or no save is
    // open.
    static UserProperty Reply();
};

// The balances in memory with a reward added that the store holds already, for the moment the player is shown it. A
// reload may have brought it in since, so no balance is raised above the stored one.
UserProperty RevealedInHeader(std::span<const CurrencyAmount> reward);

}  // namespace CurrencyService

}  // namespace game
