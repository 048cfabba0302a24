// The tiles of Hoopgrub's item screens and the large preview beside them: a tile of the shop menu (items, nectar or
// the bundle), a tile of an item for sale with its two prices, a tile of an owned item, and the preview that shows
// the chosen one with its prices, or as purchased.
#pragma once

#include <functional>

#include "core/text/language.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "minigames/hoopgrub/shell/config_manager.h"
#include "minigames/hoopgrub/shell/profile.h"

namespace game::hoopgrub {

// "1,500": a price with its thousands grouped as the language groups them, never fewer than two digits. Without a
// language, in the texts' own.
std::string NectarText(int price, Language language);
std::string NectarText(int price);
// "2/5": the ads watched towards an item and the ads it takes.
std::string AdsProgressText(int watched, int adsPrice);
// The picture of an owned item: the basic outfit wears its festive look while the TET season lasts.
std::string ItemPicture(const InventoryItemData& item);
// Shows an item's name: a name of the tables is a text key, one of an older save may be plain.
void ShowItemName(engine::Label& label, const std::string& name);

class ItemShop final : public engine::Component {
public:
    Ref<engine::Image> imgItem;
    Ref<engine::Label> txtName;
    Ref<engine::Button> itemBtn;
    FIELDS(imgItem, txtName, itemBtn);

    ConfigShopRecord config;
    void SetupData(const ConfigShopRecord& row);

private:
    void OnClickedNectar() {}
    void OnClickedItem() {}
    void OnClickedBundle() {}
};

class ItemShopDetails final : public engine::Component {
public:
    Ref<engine::Image> imgItem;
    Ref<engine::Label> txtName, txtAdsCost, txtNectarCost;
    Ref<engine::Toggle> btnItem;
    Ref<Node> tsSelected, imgOutline;
    FIELDS(imgItem, txtName, txtAdsCost, txtNectarCost, btnItem, tsSelected, imgOutline);

    ConfigShopDetailsRecord config;
    std::function<void(const ConfigShopDetailsRecord&)> callBack;

    void SetupData(const ConfigShopDetailsRecord& row, engine::ToggleGroup* group,
                   std::function<void(const ConfigShopDetailsRecord&)> callback);

private:
    void Clear();
    void OnClickedItem(bool on);
};

class ItemInventory final : public engine::Component {
public:
    Ref<engine::Image> imgItem;
    Ref<engine::Label> txtName;
    Ref<engine::Toggle> btnItem;
    Ref<Node> tsSelected, imgOutline;
    FIELDS(imgItem, txtName, btnItem, tsSelected, imgOutline);

    InventoryItemData itemData;
    std::function<void(const InventoryItemData&)> callBack;

    void SetupData(const InventoryItemData& item, engine::ToggleGroup* group,
                   std::function<void(const InventoryItemData&)> callback);
    void OnClickedItem(bool on);
};

class ItemPreview final : public engine::Component {
public:
    Ref<engine::Image> imgItem, adsIcon;
    Ref<engine::Label> txtName, txtAdsCost, txtNectarCost;
    Ref<engine::Button> adsBtn, nectarBtn;
    Ref<Node> txtPurchased;
    int defaultFontSize = 72;
    FIELDS(imgItem, adsIcon, txtName, txtAdsCost, txtNectarCost, adsBtn, nectarBtn, txtPurchased, defaultFontSize);

    ConfigShopDetailsRecord config;

    void SetupData(const ConfigShopDetailsRecord& row);  // an item for sale
    void SetupData(const InventoryItemData& item);       // an owned item
    void DisableAds();
    void OnClickedWatchAdsDone();
    // What a watched ad would do: count it towards the item. Nothing starts it yet.
    void DelayedActionAfterAds(const WatchAdsData& data);

private:
    void OnClickedWatchAds() {}
    void OnPurchaseByNectar() {}
};

}  // namespace game::hoopgrub
