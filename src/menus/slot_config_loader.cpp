/*
 * Requests the tower slots through the economy port and passes the answer to EconomyApplier. Load
 * returns at once, and the answer arrives in one of two handlers, both of which clear
 * _isFetchingSlotTowerInfo so that a later Load can ask again.
 */
#include "menus/slot_config_loader.h"

#include <utility>

#include "base/log.h"
#include "core/economy/economy_port.h"
#include "core/player/economy_applier.h"
#include "core/player/user_data.h"
#include "menus/menu_common.h"

namespace game {

// Every player owns slots, so a record without any has never been filled.
void SlotConfigLoader::Load() {
    // Comes before the test below, so the data is marked as not ready even when a request is
    // already under way.
    Menus::Player()->UpdateDoneGetSlotData(false);
    // Sets the mark and tests it in one step; a second Load during a request sends nothing.
    if (std::exchange(_isFetchingSlotTowerInfo, true)) return;
    constexpr auto filledIn = [](const BrekGamePlayDataConfig& slots) { return slots.bougthSlotsTower > 0; };
    Economy().TowerSlots(filledIn, {.done = base::Owned(this,
                                                        [this](const BrekGamePlayDataConfig& slots) {
                                                            _isFetchingSlotTowerInfo = false;
                                                            EconomyApplier::Apply(slots);
                                                        }),
                                    .refused = base::Owned(this, [this](const EconomyRefusal& refusal) {
                                        _isFetchingSlotTowerInfo = false;
                                        // Refusals of other kinds end the request without a log
                                        // entry.
                                        if (refusal.kind == EconomyRefusal::Kind::Error)
                                            base::LogError("{}{}", _logPrefix, refusal.why);
                                    })});
}

}  // namespace game
