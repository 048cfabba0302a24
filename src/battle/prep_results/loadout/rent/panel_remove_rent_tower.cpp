/*
 * Shows a hired tower with its description and waits for yes or no. SetupData stores the callback
 * and opens the container; yes runs the callback, and either answer closes the container.
 */
#include "battle/prep_results/loadout/rent/panel_remove_rent_tower.h"

#include "core/config/config_manager.h"
#include "core/config/unit_tables.h"
#include "core/units/tower.h"
#include "engine/scene/register.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/container.h"
#include "progression/widgets/owned_tower_comp.h"
#include "ui/units/tower_display.h"

namespace game {
namespace {

// Passive P, ultimate U and description D give P, U, a blank line and D; without U, the blank line
// follows P directly. An unknown code gives an empty text.
std::string TableDescription(const std::string& towerCode) {
    const auto* row = ConfigManager::Instance()->ConfigTowerInfo().GetTowerInfoByCode(towerCode);
    if (!row) return {};
    if (row->passive.empty()) return row->ultimate + "\n";
    return row->passive + "\n" + (row->ultimate.empty() ? "" : row->ultimate + "\n") + "\n" + row->desc;
}

}  // namespace

REGISTER_COMPONENT(PanelRemoveRentTower);

void PanelRemoveRentTower::OnCreate() {
    _btnYes->onClick.Subscribe(this, [this] { OnClickedBtn(true); });
    _btnNo->onClick.Subscribe(this, [this] { OnClickedBtn(false); });
}

void PanelRemoveRentTower::SetupData(std::shared_ptr<BrekTower> config, Action callBack) {
    _callBack = std::move(callBack);
    _txtTowerDesc->SetText(DressAbilities(TableDescription(config->towerCode), "#FFFFFF", "#C9EC7F"));
    // The config is moved away last, because the description above still reads its code.
    _tower->Setup(std::move(config));
    _uIContainer->Show();
}

void PanelRemoveRentTower::OnClickedBtn(bool isYes) {
    if (isYes && _callBack) _callBack();
    _uIContainer->Hide();
}

}  // namespace game
