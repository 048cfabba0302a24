// What the offline services share. In the offline game the device is the authority: each service does to the local
// store what the back end would do to its own, and the economy port answers with what the store then holds.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/json.h"

namespace game {

class BrekTowerData;
class BrekUserData;

namespace OfflineAuthority {

// The game is the offline one, and an account's store is open.
bool IsActive();

// Null while there is no data manager.
std::shared_ptr<BrekUserData> UserInMemory();
std::shared_ptr<BrekTowerData> TowersInMemory();

// Makes a price and what it buys, or a reward and the mark that it was paid, stand or fall together. Balances change
// in memory as they are written, so when the work throws they are read again before the error goes on.
void AllOrNothing(const std::function<void()>& work);
// The same for work that changes more in memory than balances: on a failure the whole save is loaded again.
void AllOrNothingWithReload(const std::function<void()>& work);

// Hands an event to the queue, which keeps only the kinds that the back end asks for.
void OfferEvent(std::string_view eventType, const base::JsonObject& payload);

}  // namespace OfflineAuthority

}  // namespace game
