// Hoopgrub's two item windows, laid out alike: four tabs (outfits, balls, backgrounds, music), a grid of tiles for
// each and a large preview. The shop window lists what is for sale and not yet owned, with its prices; the inventory
// lists what the player owns, and choosing a tile dresses the thrower, the ball and the court in it.
#pragma once

#include <array>
#include <vector>

#include "minigames/hoopgrub/shell/item_tiles.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hoopgrub/shell/shell_window.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::hoopgrub {

inline constexpr int kItemTabs = 4;

// Tab i shows the items of kind i; any other number shows outfits.
ItemType getItemTypeFromIndex(int index);
int getIndexFromItemType(ItemType itemType);

class ItemTabsWindow : public ShellWindow {
public:
    std::vector<Ref<engine::Toggle>> tabShop;
    std::vector<Ref<Node>> listContent;  // the tab's page
    std::vector<Ref<engine::ToggleGroup>> listToggleGroup;
    Ref<Node> contentOutFit, contentBall, contentBg, contentMusic;  // the tiles' parents
    std::vector<Ref<Node>> imgOutline;                              // a tab's outline while the remote's focus is on it
    Ref<Node> itemTemplate, itemMaskTemplate;                       // the masked one for backgrounds
    Ref<ItemPreview> preview, previewMask;
    Ref<minigame::TvFirstSelection> tvFirstSelection;
    FIELDS_WITH_BASE(ShellWindow, tabShop, listContent, listToggleGroup, contentOutFit, contentBall, contentBg,
                     contentMusic, imgOutline, itemTemplate, itemMaskTemplate, preview, previewMask, tvFirstSelection);

protected:
    bool AnswersBackKey() const override { return true; }
    Node* Content(ItemType type) const;
    // The tile at that place among the kind's tiles, made from the template when there are not so many yet.
    Node* TileAt(ItemType type, int index);
    ItemPreview& PreviewFor(ItemType type);
    void HidePreviews();
    void ShowOnlyPage(int tab);
    // Each tab reacts when it turns on; then the tab that is on is told so, as the window opens on it.
    void WireTabs(std::function<void(int tab, bool on)> onChange);
    void UnwireTabs();
    void SetTabNavigation();
    void SetTileNavigation(ItemType type, const std::vector<engine::Toggle*>& tiles, bool inventoryGrid);
    void ResetDefaultMusic();

    std::array<std::vector<engine::Toggle*>, kItemTabs> _navigation;  // each kind's tiles, in order
};

class ShopDetailsMenu final : public ItemTabsWindow {
public:
    Ref<Node> imgOutOfStock;
    FIELDS_WITH_BASE(ItemTabsWindow, imgOutOfStock);

    bool IsOutOfStock(ItemType type) const { return outStockItemType[getIndexFromItemType(type)]; }

protected:
    void OnSetup(const std::any& properties) override;
    void OnShow() override;
    void OnHiding() override { UnwireTabs(); }
    void OnBack() override;  // the menu's music comes back

private:
    void SetupData();
    bool SetupByItemType(ItemType type, const std::vector<ConfigShopDetailsRecord>& rows, engine::ToggleGroup* group);
    void OnToggleChange(int tab, bool on);
    void OnBackToShowPreview(const ConfigShopDetailsRecord& row);

    std::array<bool, kItemTabs> outStockItemType{};
    std::array<std::vector<ConfigShopDetailsRecord>, kItemTabs> _rows;  // outfits, balls, backgrounds, music
    bool isSetDefaultSelected = false;
    bool _focusFirstTile = false;  // the first opening of the window gives the focus to its first tile
};

class InventoryMenu final : public ItemTabsWindow {
protected:
    void OnSetup(const std::any& properties) override;
    void OnShow() override;
    void OnHiding() override;

private:
    void SetupData();
    void OnToggleChange(int tab, bool on);
    void OnBackToShowPreview(const InventoryItemData& item);

    Ref<CachedItemService> cachedItem;
};

}  // namespace game::hoopgrub
