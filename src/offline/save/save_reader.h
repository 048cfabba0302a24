// Reads the sections of the open save into the records that the player's state is made of, and writes nothing to
// that state: the caller hands each record to SaveApplier or EconomyApplier. A table that a new player has no rows in
// yet is seeded first, as the back end seeds a new account; a table that cannot be read throws.
#pragma once

#include <memory>
#include <optional>

#include "backend/records/gallery_records.h"
#include "backend/records/reward_records.h"
#include "core/economy/economy_port.h"
#include "core/player/alchemist_pot_data.h"
#include "core/player/save_applier.h"
#include "core/player/slot_tower_data.h"

namespace game::SaveReader {

// None when the row is missing even after seeding: the balances in memory stay as they are.
std::optional<UserProperty> Balances();
std::optional<SavedProfile> Profile();
std::optional<SavedProgress> Progress();
// The day of the daily board's ladder that comes next, where the save holds one.
std::optional<int> DailyRewardDay();
// Whether the save holds a welcome-back reward that was paid.
bool HoldsComeBackReward();
std::optional<bool> RatedApp();
// The day's free spin, the price of a spin, the time of the next ad spin and the device's wheel.
LuckyWheelInfoResponse LuckyWheel();
// The loadout's record of slots: what another costs, and those owned and hired. Before a save is open, none are.
BrekGamePlayDataConfig TowerSlots();
// The towers held, and those hired; a hired tower that the player now owns is in both, as the same record.
GetAllTowersResponse Towers();
PowerUpsHeld PowerUps();
// A pot that has brewed its time, or was sped up, reads as brewed, while its row still says it brews.
BrekAlchemistPotData AlchemistPots();

}  // namespace game::SaveReader
