// Gets something done to one of the alchemist's pots, by the back end or by the offline service.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/player/alchemist_pot_data.h"
#include "engine/types.h"

namespace game {

// Sets a pot's two enumerations from its texts.
void ParsePot(Pot& pot);

// Why the device's service has refused (its answer, such as "NOT_READY"), or nothing. Where nothing has refused,
// `onDone` gets the pot as it has become, on a later frame and with the balances up to date, unless the back end fails
// to answer.
std::optional<std::string> RequestPotAction(Owner owner, AlchemistViewActionList action, const Pot& pot,
                                            std::function<void(Pot)> onDone);

}  // namespace game
