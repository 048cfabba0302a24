/*
 * Runs the shop and the inventory, two windows built on the same tabs, tiles and previews. Setup
 * fills each kind's tiles and records them in `_navigation`; showing the window then wires the
 * tabs and opens the one that is on, so setup has to come first. Opening a tab clicks its
 * remembered tile, or else its first, and the tile's handler calls back into OnBackToShowPreview.
 * From there the shop stores the choice and may play a track, while the inventory sends the item
 * to the scene.
 */
#include "minigames/hoopgrub/shell/item_windows.h"

#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "engine/scene/signals.h"
#include "engine/scene/templates.h"
#include "minigames/hoopgrub/shell/active_item.h"
#include "minigames/hoopgrub/shell/logic/tile_navigation.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hoopgrub/shell/shell_records.h"
#include "minigames/hub/framework/global_service.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(ShopDetailsMenu, HGShopDetailsMenu);
REGISTER_COMPONENT_AS(InventoryMenu, HGInventoryMenu);

namespace {

// The order of the tabs. It has to agree with the two index conversions below: setup fills the
// tabs in this order, while the tab handlers turn the index into a type by its enum value.
constexpr ItemType kTypes[kItemTabs] = {ItemType::OutFit, ItemType::Ball, ItemType::Background, ItemType::Music};
constexpr std::string_view kMainMenuTrack = "MainMenu";

ProfileManager& Profile() {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) throw std::runtime_error("the scene has no Hoopgrub profile");
    return *profile;
}

// Collects the tiles in child order, which is the order the remote's grid is worked out from. A
// child's own active flag is tested, so leftover tiles that were hidden are passed over.
std::vector<engine::Toggle*> TilesIn(Node* content, bool enabledOnly) {
    std::vector<engine::Toggle*> tiles;
    if (!content) return tiles;
    for (Node* child : content->Children()) {
        auto* toggle = child->Get<engine::Toggle>();
        if (!toggle || !child->IsActiveSelf()) continue;
        if (enabledOnly && !toggle->IsEnabled()) continue;
        tiles.push_back(toggle);
    }
    return tiles;
}

// Turns the tile on so that it reacts as a tap would, even when it was on already.
void Click(engine::Toggle& tile) {
    tile.SetIsOnWithoutNotify(false);
    tile.SetIsOn(true);
}

}  // namespace

ItemType getItemTypeFromIndex(int index) {
    // Index 0 and anything outside 1 to 3 mean outfits, so the cast never sees a value out of that
    // range.
    return index >= 1 && index <= 3 ? static_cast<ItemType>(index) : ItemType::OutFit;
}

int getIndexFromItemType(ItemType itemType) {
    // The way back: a type outside 1 to 3 gives tab 0, so the result can index the per-tab arrays.
    const int index = static_cast<int>(itemType);
    return index >= 1 && index <= 3 ? index : 0;
}

// ---- What the two windows share ----

Node* ItemTabsWindow::Content(ItemType type) const {
    switch (type) {
        case ItemType::Ball: return contentBall.Get();
        case ItemType::Background: return contentBg.Get();
        case ItemType::Music: return contentMusic.Get();
        default: return contentOutFit.Get();
    }
}

Node* ItemTabsWindow::TileAt(ItemType type, int index) {
    Node* content = Content(type);
    // Tiles are reused by position and cloned only when the content runs out: with 3 children,
    // index 2 returns the third and index 3 adds a fourth. Callers therefore count up from 0
    // without gaps. A background comes from the masked template, the other kinds from the common
    // one.
    if (index < content->ChildCount()) return content->Child(index);
    Node* original = type == ItemType::Background ? itemMaskTemplate.Get() : itemTemplate.Get();
    Node* tile = engine::Clone(*original, content);
    tile->SetName(original->Name() + " " + std::to_string(index));
    return tile;
}

ItemPreview& ItemTabsWindow::PreviewFor(ItemType type) {
    return type == ItemType::Background ? *previewMask : *preview;
}

void ItemTabsWindow::HidePreviews() {
    preview->GetNode()->SetActive(false);
    previewMask->GetNode()->SetActive(false);
}

void ItemTabsWindow::ShowOnlyPage(int tab) {
    for (int i = 0; i < static_cast<int>(listContent.size()); ++i) {
        if (listContent[i]) listContent[i]->SetActive(i == tab);
    }
}

void ItemTabsWindow::WireTabs(std::function<void(int tab, bool on)> onChange) {
    for (int tab = 0; tab < static_cast<int>(tabShop.size()); ++tab) {
        engine::Toggle* toggle = tabShop[tab].Get();
        // The window can be shown more than once; without this, each showing would add another
        // handler to the tab.
        toggle->onValueChanged.Clear();
        toggle->onValueChanged.Subscribe(this, [onChange, tab](bool on) { onChange(tab, on); });
        // A track may be playing as a preview on the music tab, so leaving that tab brings the
        // menu music back.
        if (tab == getIndexFromItemType(ItemType::Music)) {
            toggle->onValueChanged.Subscribe(this, [this](bool on) {
                if (!on) ResetDefaultMusic();
            });
        }
    }
    // A tab that is already on sends no change, so its page is opened by hand, once all the tabs
    // have their handlers.
    for (int tab = 0; tab < static_cast<int>(tabShop.size()); ++tab) {
        if (tabShop[tab]->IsOn()) onChange(tab, true);
    }
}

void ItemTabsWindow::UnwireTabs() {
    for (const Ref<engine::Toggle>& tab : tabShop) {
        if (tab) tab->onValueChanged.Clear();
    }
}

void ItemTabsWindow::ResetDefaultMusic() {
    // Asked first, so that menu music already playing does not start over.
    if (!IsPlayingMusicNamed(kMainMenuTrack)) PlayMusicNamed(kMainMenuTrack, true, true);
}

// Links the tabs in a column with the back button above the first. It reads the first tile of each
// tab from `_navigation`, so SetTileNavigation must have run for the tabs before.
void ItemTabsWindow::SetTabNavigation() {
    using minigame::CommonUtils::CreateNavigation;
    using minigame::CommonUtils::SetNavigation;
    const int count = static_cast<int>(tabShop.size());
    for (int tab = 0; tab < count; ++tab) {
        engine::Selectable* up = tab == 0 ? static_cast<engine::Selectable*>(backBtn.Get()) : tabShop[tab - 1].Get();
        engine::Selectable* down = tab + 1 < count ? tabShop[tab + 1].Get() : nullptr;
        const auto& tiles = _navigation[tab];
        // The order is up, down, right, left: the tiles lie to the left of their tab, and an empty
        // tab leads nowhere on that side.
        SetNavigation(*tabShop[tab], CreateNavigation(up, down, nullptr, tiles.empty() ? nullptr : tiles.front()));
    }
    if (backBtn && count > 0) SetNavigation(*backBtn, CreateNavigation(nullptr, tabShop[0].Get(), nullptr, nullptr));
}

void ItemTabsWindow::SetTileNavigation(ItemType type, const std::vector<engine::Toggle*>& tiles, bool inventoryGrid) {
    const int tab = getIndexFromItemType(type);
    _navigation[tab] = tiles;
    const int count = static_cast<int>(tiles.size());
    // The table holds one entry a tile, in the order of `tiles`, and names its targets by kind and
    // index. The two windows lay their grids out differently, hence two tables.
    const auto table = inventoryGrid ? InventoryGridNavigation(count) : ShopGridNavigation(count);
    // Turns a target of the table into the control itself; a direction with no target becomes
    // null.
    const auto resolve = [&](const TileTarget& target) -> engine::Selectable* {
        switch (target.kind) {
            case TileTarget::Tile: return tiles[target.index];
            case TileTarget::Tab: return tabShop[tab].Get();
            case TileTarget::Back: return backBtn.Get();
            default: return nullptr;
        }
    };
    for (int k = 0; k < count; ++k) {
        const TileNavigation& way = table[k];
        minigame::CommonUtils::SetNavigation(
            *tiles[k], minigame::CommonUtils::CreateNavigation(resolve(way.up), resolve(way.down), resolve(way.right),
                                                               resolve(way.left)));
    }
    if (tab < static_cast<int>(tabShop.size()) && tabShop[tab]) {
        // The tab's left arrow leads into its first tile.
        if (auto* navigation = tabShop[tab]->GetNode()->Get<engine::Navigation>()) {
            navigation->left = tiles.empty() ? nullptr : tiles.front();
        }
    }
}

// ---- Shop window ----

void ShopDetailsMenu::OnSetup(const std::any&) {
    SetupData();
    // After SetupData, which collects the tiles that the tabs point to.
    if (IsTv()) SetTabNavigation();
}

void ShopDetailsMenu::SetupData() {
    ConfigShopDetails& table = ConfigManager::Instance()->ConfigShopDetails();
    for (int tab = 0; tab < kItemTabs; ++tab) {
        _rows[tab] = table.GetConfigByType(kTypes[tab]);
        outStockItemType[tab] = SetupByItemType(kTypes[tab], _rows[tab], listToggleGroup[tab].Get());
    }
    // Done at the first setup only, so a later one keeps what the player chose. The first row may
    // be an item already owned, which has no tile; OnToggleChange then falls back to the first
    // tile there is.
    if (!isSetDefaultSelected) {
        // A kind with nothing for sale has nothing to remember.
        for (const auto& rows : _rows) {
            if (!rows.empty()) Profile().updateItemSelected(rows.front());
        }
        isSetDefaultSelected = true;
        _focusFirstTile = true;
    }
    minigame::CommonUtils::ProceedAndroidTvBackButton(backBtn.Get(), true);
}

bool ShopDetailsMenu::SetupByItemType(ItemType type, const std::vector<ConfigShopDetailsRecord>& rows,
                                      engine::ToggleGroup* group) {
    const OwnedItems& owned = Profile().GetDictOwnedItem();
    // Counts tiles, not rows, so owned items leave no gap: of rows A, B and C with B owned, A
    // takes tile 0 and C takes tile 1.
    int shown = 0;
    for (const ConfigShopDetailsRecord& row : rows) {
        if (IsOwned(owned, type, row.name)) continue;
        Node* tile = TileAt(type, shown++);
        auto* details = tile->Get<ItemShopDetails>();
        // A reused tile may have been switched off by the loop below in an earlier setup.
        details->SetEnabled(true);
        details->btnItem->SetEnabled(true);
        details->SetupData(row, group, [this](const ConfigShopDetailsRecord& chosen) { OnBackToShowPreview(chosen); });
        tile->SetActive(true);
    }
    if (shown == 0) return true;  // the earlier tiles stay: the tab shows the out-of-stock sign over nothing
    Node* content = Content(type);
    // An earlier setup may have needed more tiles: with 5 children and 3 items, children 3 and 4
    // are put away. This comes before the navigation is built, so the remote cannot reach them.
    for (int i = shown; i < content->ChildCount(); ++i) {
        Node* extra = content->Child(i);
        extra->SetActive(false);
        if (auto* details = extra->Get<ItemShopDetails>()) details->SetEnabled(false);
        if (auto* toggle = extra->Get<engine::Toggle>()) toggle->SetEnabled(false);
    }
    SetTileNavigation(type, TilesIn(content, true), false);
    return false;
}

void ShopDetailsMenu::OnShow() {
    WireTabs([this](int tab, bool on) { OnToggleChange(tab, on); });
    // The exchange clears the flag, so the focus is placed at the first showing after the defaults
    // were set and left alone later.
    if (tvFirstSelection && std::exchange(_focusFirstTile, false)) {
        // With no outfit for sale the remote starts on the back button, or, where the back key has taken its place,
        // on the outfits' tab: never on a button that is gone.
        const auto& first = _navigation[0];
        // The list alone is not enough: when a kind runs out, SetupByItemType returns before
        // renewing it, and it may still hold the earlier tiles.
        engine::Selectable* start = first.empty() || outStockItemType[0] ? nullptr : first.front();
        if (!start)
            start =
                backBtn && backBtn->CanBeUsed() ? backBtn.Get() : static_cast<engine::Selectable*>(tabShop[0].Get());
        tvFirstSelection->SetSelectionTo(start);
    }
}

void ShopDetailsMenu::OnBack() {
    PlayClickSound();
    ResetDefaultMusic();
    Close();
}

void ShopDetailsMenu::OnToggleChange(int tab, bool on) {
    // Only the tab that is on now may change the page; the change of the tab being left ends here.
    if (!on || !tabShop[tab]->IsOn()) return;
    imgOutOfStock->SetActive(false);
    const int pos = tab;
    const ItemType type = getItemTypeFromIndex(tab);
    // Nothing is left to choose, so no tile is clicked and the remembered item stays as it was.
    if (outStockItemType[pos]) {
        imgOutOfStock->SetActive(true);
        HidePreviews();
        itemTemplate->SetActive(false);
        itemMaskTemplate->SetActive(false);
        for (const Ref<Node>& page : listContent) {
            if (page) page->SetActive(false);
        }
        if (IsTv()) {
            // There is no tile to take the focus, so it goes to the tab.
            if (tvFirstSelection) tvFirstSelection->SetSelectionTo(tabShop[tab].Get());
            if (pos < static_cast<int>(imgOutline.size()) && imgOutline[pos]) imgOutline[pos]->SetActive(true);
        }
        return;
    }
    const auto& tiles = _navigation[pos];
    if (!tiles.empty()) {
        // There may be no remembered id, or its item may have been bought since and have no tile;
        // the first tile is taken then.
        const std::optional<int> remembered = Profile().getItemIdSelectBefore(type);
        engine::Toggle* chosen = tiles.front();
        for (engine::Toggle* tile : tiles) {
            if (remembered && tile->GetNode()->Get<ItemShopDetails>()->config.id == *remembered) {
                chosen = tile;
                break;
            }
        }
        // The click runs the tile's own handler, which comes back through OnBackToShowPreview:
        // that stores the choice and fills the preview, as a tap would.
        Click(*chosen);
    }
    ShowOnlyPage(pos);
}

void ShopDetailsMenu::OnBackToShowPreview(const ConfigShopDetailsRecord& row) {
    Profile().updateItemSelected(row);
    // Backgrounds have a preview of their own, so both are hidden before the right one is shown.
    HidePreviews();
    ItemPreview& shown = PreviewFor(row.type);
    shown.GetNode()->SetActive(true);
    shown.SetupData(row);
    if (IsTv()) {
        using minigame::CommonUtils::CreateNavigation;
        const auto& tiles = _navigation[getIndexFromItemType(row.type)];
        engine::Selectable* firstTile = tiles.empty() ? nullptr : tiles.front();
        // The two price buttons lead to each other up and down, and right from either goes to the
        // kind's first tile.
        minigame::CommonUtils::SetNavigation(*shown.adsBtn,
                                             CreateNavigation(nullptr, shown.nectarBtn.Get(), firstTile, nullptr));
        minigame::CommonUtils::SetNavigation(*shown.nectarBtn,
                                             CreateNavigation(shown.adsBtn.Get(), nullptr, firstTile, nullptr));
        // Tested after SetupData, which hides the button for an owned item; the focus then stays
        // where it is.
        if (shown.nectarBtn->GetNode()->IsActive()) shown.nectarBtn->Select();
    }
    // A music row whose skin name is no known track leaves the current music playing.
    if (row.type == ItemType::Music && IsMusicTrackName(row.skinName)) PlayMusicNamed(row.skinName, true, true);
}

// ---- Inventory ----

void InventoryMenu::OnSetup(const std::any&) {
    if (auto* services = minigame::GlobalService::Instance()) cachedItem = services->GetService<CachedItemService>();
    SetupData();
    if (IsTv()) SetTabNavigation();
}

void InventoryMenu::SetupData() {
    ProfileManager& profile = Profile();
    const OwnedItems& owned = profile.GetDictOwnedItem();
    for (int tab = 0; tab < kItemTabs; ++tab) {
        const ItemType type = kTypes[tab];
        const auto list = owned.find(type);
        // A kind missing from the profile counts as an empty list, so the loop below still hides
        // the tiles it had before.
        const std::vector<InventoryItemData> items =
            list == owned.end() ? std::vector<InventoryItemData>{} : list->second;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            Node* tile = TileAt(type, i);
            tile->Get<ItemInventory>()->SetupData(items[i], listToggleGroup[tab].Get(),
                                                  [this](const InventoryItemData& item) { OnBackToShowPreview(item); });
            tile->SetActive(true);
        }
        // Items given back (a refund) leave tiles behind: they must not be worn as if still owned.
        Node* content = Content(type);
        for (int i = static_cast<int>(items.size()); i < content->ChildCount(); ++i) {
            Node* extra = content->Child(i);
            // Leaving the group keeps a hidden tile out of the choice among those still shown.
            if (auto* tile = extra->Get<ItemInventory>()) tile->btnItem->SetGroup(nullptr);
            extra->SetActive(false);
        }
        // Spare tiles are hidden here but not disabled, so being active is enough to count as a
        // tile.
        SetTileNavigation(type, TilesIn(content, false), true);
    }
    // Gives each kind a stored choice before a tab is opened, so OnToggleChange has a name to look
    // for.
    if (!profile.isInitInventory()) {
        // A kind the player owns nothing of has nothing to choose.
        for (const ItemType type : kTypes) {
            const auto list = owned.find(type);
            if (list != owned.end() && !list->second.empty()) profile.updateItemInventorySelected(list->second.front());
        }
        profile.initInventory();
    }
    minigame::CommonUtils::ProceedAndroidTvBackButton(backBtn.Get(), true);
}

void InventoryMenu::OnShow() {
    // Next frame, so that the bar lies over the window that is being shown now.
    After(0, [] {
        // The frame is looked up when the callback runs, a frame later, and the bar is shown only
        // if the scene has that panel.
        if (auto* frame = Frame(); frame && frame->Panel(ScreenID::PanelCurrency)) {
            frame->ShowPanel(ScreenID::PanelCurrency,
                             PanelCurrencyProperties(Tr("HG_INVENTORY"), std::string(ScreenID::MainMenu), false));
        }
    });
    WireTabs([this](int tab, bool on) { OnToggleChange(tab, on); });
}

void InventoryMenu::OnHiding() {
    // While the window is hidden, a change of tab must not click a tile and so apply an item.
    // OnShow wires the tabs again.
    UnwireTabs();
    if (auto* frame = Frame()) frame->HidePanel(ScreenID::PanelCurrency);
}

void InventoryMenu::OnToggleChange(int tab, bool on) {
    PlayClickSound();
    if (!on || !tabShop[tab]->IsOn()) return;
    const ItemType type = getItemTypeFromIndex(tab);
    const auto& tiles = _navigation[tab];
    if (!tiles.empty()) {
        // The stored choice is matched by item name here, where the shop matches by id. A name
        // that fits no tile leaves the first one chosen.
        const std::string chosenName = Profile().getItemIdInventorySelectBefore(type);
        engine::Toggle* chosen = tiles.front();
        for (engine::Toggle* tile : tiles) {
            if (tile->GetNode()->Get<ItemInventory>()->itemData.itemName == chosenName) {
                chosen = tile;
                break;
            }
        }
        // Goes through ItemInventory::OnClickedItem and on to OnBackToShowPreview, so opening a
        // tab already applies its item to the scene, without a further tap.
        Click(*chosen);
        if (IsTv() && tvFirstSelection) tvFirstSelection->SetSelectionTo(chosen);
    }
    ShowOnlyPage(tab);
}

void InventoryMenu::OnBackToShowPreview(const InventoryItemData& item) {
    HidePreviews();
    ItemPreview& shown = PreviewFor(item.itemType);
    shown.GetNode()->SetActive(true);
    shown.SetupData(item);
    // Sent for a click made by the window as well as for the player's own, so receivers may get
    // the item they already wear.
    engine::SendMessage(kOnApplyActiveItem, ActiveItem{item.itemType, item.skinName});
}

}  // namespace game::hoopgrub
