#include "core/player/slot_tower_data.h"

#include "backend/records/player_records.h"
#include "core/config/system_config.h"
#include "core/player/data_manager.h"
#include "store/user/snapshot_store.h"

namespace game {

constexpr int kMaxOwnedSlots = 9;

BrekGamePlayDataConfig BrekGamePlayDataConfig::BuildLocal() {
    UserPropertyLocal row;
    if (SnapshotStore::IsOpen()) row = SnapshotStore::ReadSingleton<UserPropertyLocal>().value_or(row);
    return {SystemConfig().TowerSlotBuyPriceFlower, SystemConfig().TowerSlotRentPriceNectar, row.TowerSlots,
            row.TowerRentSlots};
}

void BrekSlotTowerData::UpdateData(const BrekGamePlayDataConfig& dataConfig) {
    _buySlotPrices = dataConfig.buyTowerSlotsByFlower;
    _rentSlotPrrices = dataConfig.rentTowerSlotsByNectar;
    _ownedSlots = dataConfig.bougthSlotsTower;
    _rentSlots = dataConfig.hiredSlotsTower;
}

void BrekSlotTowerData::UpdateOwnedSlot(int value) {
    _ownedSlots = std::min(_ownedSlots + value, kMaxOwnedSlots);
    BrekDataManager::Instance()->GetUserData()->UpdateTowerSlot(_ownedSlots);
    BrekDataManager::Instance()->GetGameData()->UpdateTowerSlot(_ownedSlots);
}

}  // namespace game
