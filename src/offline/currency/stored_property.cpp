/*
 * Turns the saved property row into the record the running game reads: balances are clamped to
 * int, the refill's Unix milliseconds become text, empty when no refill is set, and ads count as
 * removed only when the flag is exactly 1.
 */
#include "offline/currency/stored_property.h"

#include "base/calendar.h"
#include "base/math.h"
#include "core/player/user_property.h"
#include "store/user/user_rows.h"

namespace game {

UserProperty ToUserProperty(const UserPropertyLocal& row) {
    return {
        .flower = base::ClampToInt(row.Flower),
        .nectar = base::ClampToInt(row.Nectar),
        .genes = base::ClampToInt(row.Genes),
        .amber = base::ClampToInt(row.Amber),
        .energy = base::ClampToInt(row.Energy),
        .towerBooster = row.TowerBooster,
        .towerSlots = row.TowerSlots,
        .towerRentSlots = row.TowerRentSlots,
        .nextEnergyTime = row.NextEnergyTime ? base::IsoText(base::FromUnixMs(*row.NextEnergyTime)) : "",
        .removeAds = row.IsRemoveAds == 1,
    };
}

}  // namespace game
