/*
 * Holds slot prices and counts, and passes each change of the owned count on to the user data and
 * the game data.
 */
#include "core/player/slot_tower_data.h"

#include "backend/records/player_records.h"
#include "core/player/data_manager.h"

namespace game {

constexpr int kMaxOwnedSlots = 9;

void BrekSlotTowerData::UpdateData(const BrekGamePlayDataConfig& dataConfig) {
    _buySlotPrices = dataConfig.buyTowerSlotsByFlower;
    _rentSlotPrrices = dataConfig.rentTowerSlotsByNectar;
    _ownedSlots = dataConfig.bougthSlotsTower;
    _rentSlots = dataConfig.hiredSlotsTower;
}

void BrekSlotTowerData::UpdateOwnedSlot(int value) {
    // With 8 owned, adding 3 gives 9.
    SetOwnedSlots(std::min(_ownedSlots + value, kMaxOwnedSlots));
}

void BrekSlotTowerData::SetOwnedSlots(int count) {
    // Stored as given; the cap is applied in UpdateOwnedSlot alone.
    _ownedSlots = count;
    BrekDataManager::Instance()->GetUserData()->UpdateTowerSlot(_ownedSlots);
    BrekDataManager::Instance()->GetGameData()->UpdateTowerSlot(_ownedSlots);
}

}  // namespace game
