// Loading the whole save into the player's state, where the device is the authority: as the account signs in, once a
// snapshot from the back end or replayed purchases and rewards have replaced or credited the save, and once the
// completed levels have been repaired. An economy action does not load the save: it answers with its reply record,
// and its caller's EconomyApplier writes it.
#pragma once

#include <functional>
#include <string_view>

namespace game::SaveLoading {

// Reads and writes the save's sections in turn. Nothing in online mode, without an open save or a player's state.
void HydrateFromStore();
// Runs one section; what it throws becomes a warning, so that one broken table does not stop the others.
void SafeHydrate(std::string_view section, const std::function<void()>& body);

}  // namespace game::SaveLoading
