/*
 * Adds the key and amount pairs of one grant to a property row that the caller owns, in the order
 * given, and sums up what the grant brought.
 */
#include "store/logic/iap_granted_items.h"

#include "base/strings.h"
#include "store/logic/stored_balances.h"
#include "store/user/user_rows.h"

namespace game {

IapGrantApplyResult IapGrantedItemsMapper::Apply(const IapGrantedItems& grantedItems, UserPropertyLocal& row) {
    IapGrantApplyResult result;
    // Takes the same additions as the row but without the balances the player already had, so the
    // result can report the grant by itself.
    UserPropertyLocal credited;
    for (const auto& [key, amount] : grantedItems) {
        if (amount < 1) continue;
        if (Matches(key, KeyIsRemoveAds)) {
            // Or-ed so that a repeated key cannot undo the first: the second time the row already
            // holds 1 and adds false.
            result.RemoveAdsGranted |= row.IsRemoveAds != 1;
            row.IsRemoveAds = 1;
        } else if (AddToStoredBalance(row, key, amount)) {
            AddToStoredBalance(credited, key, amount);
        } else {
            // An unknown key is reported and not counted as applied, and the rest of the grant
            // still goes through.
            result.UnknownKeys.push_back(key);
            continue;
        }
        ++result.AppliedKeys;
    }
    result.FlowerCredited = credited.Flower;
    result.NectarCredited = credited.Nectar;
    result.GenesCredited = credited.Genes;
    result.AmberCredited = credited.Amber;
    result.EnergyCredited = credited.Energy;
    return result;
}

bool IapGrantedItemsMapper::Matches(std::string_view key, std::string_view expected) {
    return base::EqualsIgnoreCase(key, expected);
}

}  // namespace game
