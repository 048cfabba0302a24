// What the offline services share. In the offline game the device is the authority: each service does to the local
// store what the back end would do to its own, and the economy port answers with what the store then holds.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/json.h"
#include "base/written.h"

namespace game {

class BrekUserData;
class SaveTransaction;

namespace OfflineAuthority {

// The game is the offline one, and an account's store is open.
bool IsActive();

// Null while there is no data manager.
std::shared_ptr<BrekUserData> UserInMemory();

// Makes a price and what it buys, or a reward and the mark that it was paid, stand or fall together in the store, told
// as what the caller says the write is (a claim the player tapped is their action: refused, they are told it is not
// saved). The work writes only the store, so when it throws nothing in memory needs putting back: the error goes on to
// the caller, and the player's state stays as it was.
void AllOrNothing(base::WriteKind kind, const std::function<void()>& work);
// The same, for work that counts missions: they are counted in this transaction, with what they count.
void AllOrNothing(base::WriteKind kind, const std::function<void(const SaveTransaction&)>& work);

// Hands an event to the queue, which keeps only the kinds that the back end asks for.
void OfferEvent(std::string_view eventType, const base::JsonObject& payload);

}  // namespace OfflineAuthority

}  // namespace game
