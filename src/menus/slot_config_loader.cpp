#include "menus/slot_config_loader.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/records/player_records.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/slot_tower_data.h"
#include "menus/menu_common.h"

namespace game {
namespace {

void Apply(BrekGamePlayDataConfig config) {
    BrekDataManager* data = BrekDataManager::Instance();
    data->GetGameData()->gamePlayDataConfig = config;
    data->UpdateSlotData(config);
    Menus::Player()->UpdateTowerSlot(config.bougthSlotsTower);
    Menus::Player()->UpdateRentSlot(config.hiredSlotsTower);
    Menus::Player()->UpdateDoneGetSlotData(true);
}

}  // namespace

void SlotConfigLoader::Load() {
    Menus::Player()->UpdateDoneGetSlotData(false);
    if (BrekOfflineModeGate::IsEnabled()) return Apply(BrekGamePlayDataConfig::BuildLocal());
    // Every player owns slots, so a record without any has never been filled.
    const BrekGamePlayDataConfig& held = BrekDataManager::Instance()->GetGameData()->gamePlayDataConfig;
    if (held.bougthSlotsTower > 0) return Apply(held);
    if (!_isFetchingSlotTowerInfo) Fetch();
}

void SlotConfigLoader::Fetch() {
    _isFetchingSlotTowerInfo = true;
    APIUtils::GetAPI<BrekGamePlayDataConfig>(
        this, nullptr, APIConfig::Instance()->GetURI(RequestString::GET_PURCHASE_SLOT_TOWET_INFO),
        [this](BrekGamePlayDataConfig config) {
            _isFetchingSlotTowerInfo = false;
            Apply(config);
        },
        [this] { _isFetchingSlotTowerInfo = false; },
        [this](ErrorResponse error) {
            _isFetchingSlotTowerInfo = false;
            base::LogError("{}{}", _logPrefix, error.error);
        });
}

}  // namespace game
