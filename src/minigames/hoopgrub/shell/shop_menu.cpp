/*
 * Fills the shop's first screen with a tile for each row of the shop config whenever the window is
 * set up, then wires how a TV remote moves between them. The tiles' buttons are kept in row order
 * in one list, which the first TV selection and the navigation both work from, so the list has to
 * be rebuilt before either is set.
 */
#include "minigames/hoopgrub/shell/shop_menu.h"

#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "minigames/hoopgrub/shell/logic/tile_navigation.h"
#include "minigames/hoopgrub/shell/shell_records.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(ShopMenu, HGShopMenu);

void ShopMenu::OnSetup(const std::any& properties) {
    const auto* record = std::any_cast<ShopMenuProperties>(&properties);
    // A missing record, or one of another type, makes the cast null, and the screen then leaves
    // the back key alone.
    _hasBackFunction = record && record->hasBackFunction;
    SetupData();
}

void ShopMenu::SetupData() {
    _buttons.clear();
    const auto& rows = ConfigManager::Instance()->ConfigShop().GetAllRecords();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        // Tiles already under the parent are reused by position and only the shortfall is copied:
        // with 2 children and 5 rows, rows 0 and 1 refill them and rows 2 to 4 get copies.
        Node* tile = i < tsContent->ChildCount() ? tsContent->Child(i) : engine::Clone(*itemShop, tsContent.Get());
        auto* item = tile->Get<ItemShop>();
        item->SetupData(rows[i]);
        tile->SetActive(true);
        _buttons.push_back(item->itemBtn.Get());
    }
    // The steps below need a first and a last tile, which an empty config does not give.
    if (_buttons.empty()) return;
    if (tvFirstSelection) tvFirstSelection->SetSelectionTo(_buttons.front());
    if (IsTv()) SetNavigation();
    minigame::CommonUtils::ProceedAndroidTvBackButton(backBtn.Get(), true);
}

void ShopMenu::SetNavigation() {
    using minigame::CommonUtils::CreateNavigation;
    const auto table = ShopMenuRowNavigation(static_cast<int>(_buttons.size()));
    const auto resolve = [&](const TileTarget& target) -> engine::Selectable* {
        if (target.kind == TileTarget::Tile) return _buttons[target.index];
        if (target.kind == TileTarget::Back) return backBtn.Get();
        return nullptr;
    };
    for (size_t k = 0; k < _buttons.size(); ++k) {
        const TileNavigation& way = table[k];
        minigame::CommonUtils::SetNavigation(
            *_buttons[k], CreateNavigation(resolve(way.up), resolve(way.down), resolve(way.right), resolve(way.left)));
    }
    engine::Selectable* last = _buttons.back();
    // The arguments run up, down, right, left, so from the back button both down and left lead to
    // the last tile.
    minigame::CommonUtils::SetNavigation(*backBtn, CreateNavigation(nullptr, last, nullptr, last));
}

}  // namespace game::hoopgrub
