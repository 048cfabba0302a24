/*
 * Fills a rent card from the tower's config and the player's record, and starts it without a
 * highlight, which the owner of the cards sets later.
 */
#include "battle/prep_results/loadout/rent/rent_tower_comp_avatar.h"

#include "core/player/data_manager.h"
#include "core/player/tower_data.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/units/tower_display.h"

namespace game {

REGISTER_COMPONENT(RentTowerCompAvatar);

void RentTowerCompAvatar::SetupData(std::shared_ptr<BrekTower> config) {
    _config = std::move(config);
    const auto record = BrekDataManager::Instance()->GetTowerData()->GetRentTowerDataByCode(_config->towerCode);
    GetNode()->SetName(_config->towerCode);
    ToggleHighlight(false);
    _portrait->Show(*_config);
    // A tower without a record just shows no icon.
    _iconNoti->SetActive(record && record->IsEnoughtAnyResouceToUpgrade());
}

}  // namespace game
