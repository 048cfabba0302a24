/*
 * Fills the tiles and the preview from table rows or owned items and reports the player's choice.
 * Tiles are reused, so each tile's SetupData drops the old click handlers before it subscribes its
 * own; otherwise a refilled tile would answer twice. Turning on an item's toggle shows its
 * selected mark and hands the tile's own copy of the record to the callback given at setup.
 * Ownership and ad counts come from the scene's profile, which has to exist before an item for
 * sale is shown or a tile is clicked.
 */
#include "minigames/hoopgrub/shell/item_tiles.h"

#include "core/text/number_grouping.h"
#include "core/text/texts.h"
#include "engine/scene/register.h"
#include "minigames/hoopgrub/shell/profile_manager.h"
#include "minigames/hoopgrub/shell/shell_window.h"
#include "minigames/hoopgrub/top_bar.h"
#include "minigames/hub/framework/tv_focus.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(ItemShop, HGItemShop);
REGISTER_COMPONENT_AS(ItemShopDetails, HGItemShopDetails);
REGISTER_COMPONENT_AS(ItemInventory, HGItemInventory);
REGISTER_COMPONENT_AS(ItemPreview, HGItemPreview);

namespace {

constexpr float kMusicPreviewVolume = 0.5f;

bool IsTetSeason() {
    return ConfigManager::Instance()->ConfigEvents().IsEventActive(EventType::TET);
}

void ShowPicture(engine::Image* image, const std::string& name) {
    if (image) image->picture = name.empty() ? engine::Picture() : Sprite(name);
}

void Size(engine::Image* image, float side) {
    if (image) image->GetNode()->SetSize({side, side});
}

// The caller chooses how a record is recognised, since the tiles compare ids and the preview
// compares names. The first match gives the count; a kind or an item without a record counts as 0
// ads.
int AdsWatched(const WatchAdsProgress& progress, ItemType type, auto matches) {
    const auto list = progress.find(type);
    if (list == progress.end()) return 0;
    for (const WatchAdsData& record : list->second) {
        if (matches(record)) return record.count;
    }
    return 0;
}

// Throws instead of returning null, so the callers can use the profile without a check of their
// own.
ProfileManager& Profile() {
    ProfileManager* profile = ProfileManager::Instance();
    if (!profile) throw std::runtime_error("the scene has no Hoopgrub profile");
    return *profile;
}

}  // namespace

std::string NectarText(int price, Language language) {
    return GroupedCount(price, language);
}

std::string NectarText(int price) {
    return NectarText(price, TextLanguage());
}

std::string AdsProgressText(int watched, int adsPrice) {
    return std::to_string(watched) + "/" + std::to_string(adsPrice);
}

std::string ItemPicture(const InventoryItemData& item) {
    // Just the outfit whose skin is "Basic" changes with the season; any other item keeps the
    // picture stored with it.
    if (item.itemType == ItemType::OutFit && item.skinName == "Basic" && IsTetSeason()) return "img_TET";
    return item.itemImage;
}

void ShowItemName(engine::Label& label, const std::string& name) {
    if (HasText(name)) {
        label.SetKey(name);
    } else {
        label.SetPlainText(name);
    }
}

// ---- Shop menu tile ----

void ItemShop::SetupData(const ConfigShopRecord& row) {
    config = row;
    itemBtn->onClick.Clear();
    ShowPicture(imgItem.Get(), row.image);
    ShowItemName(*txtName, row.name);
    switch (row.type) {
        case ShopType::Nectar: itemBtn->onClick.Subscribe(this, [this] { OnClickedNectar(); }); break;
        case ShopType::Item: itemBtn->onClick.Subscribe(this, [this] { OnClickedItem(); }); break;
        // Takes the bundle, and any type that is neither nectar nor item.
        default: itemBtn->onClick.Subscribe(this, [this] { OnClickedBundle(); }); break;
    }
}

// ---- Tile of an item for sale ----

void ItemShopDetails::Clear() {
    // Labels that the template leaves out are skipped here, but SetupData writes to all three
    // without a check, so a tile that is filled needs them.
    for (engine::Label* label : {txtName.Get(), txtAdsCost.Get(), txtNectarCost.Get()}) {
        if (label) label->SetPlainText("");
    }
    ShowPicture(imgItem.Get(), "");
    btnItem->onValueChanged.Clear();
    if (tsSelected) tsSelected->SetActive(false);
}

void ItemShopDetails::SetupData(const ConfigShopDetailsRecord& row, engine::ToggleGroup* group,
                                std::function<void(const ConfigShopDetailsRecord&)> callback) {
    Clear();
    config = row;
    callBack = std::move(callback);
    btnItem->SetIsOnWithoutNotify(false);
    btnItem->SetGroup(group);
    ShowPicture(imgItem.Get(), row.image);
    // The picture is a square sized by kind: 300 for an outfit, 256 for a ball, 200 for music. A
    // background matches none of these and keeps the size it has in its template.
    if (row.type == ItemType::OutFit) Size(imgItem.Get(), 300);
    if (row.type == ItemType::Ball) Size(imgItem.Get(), 256);
    if (row.type == ItemType::Music) Size(imgItem.Get(), 200);
    ShowItemName(*txtName, row.name);
    const int watched = AdsWatched(Profile().GetDictWatchAdsData(), row.type,
                                   [&](const WatchAdsData& record) { return record.id == row.id; });
    txtAdsCost->SetPlainText(AdsProgressText(watched, row.adsPrice));
    txtNectarCost->SetPlainText(NectarText(row.nectarPrice));
    // Subscribed last, after the toggle has been reset and has joined its group, so the setup
    // itself cannot count as a click.
    btnItem->onValueChanged.Subscribe(this, [this](bool on) { OnClickedItem(on); });
}

void ItemShopDetails::OnClickedItem(bool on) {
    PlayClickSound();
    // Turning off only makes the sound; the choice is reported by the tile that turns on.
    if (!on) return;
    if (tsSelected) tsSelected->SetActive(true);
    if (callBack) callBack(config);
}

// ---- Tile of an owned item ----

void ItemInventory::SetupData(const InventoryItemData& item, engine::ToggleGroup* group,
                              std::function<void(const InventoryItemData&)> callback) {
    txtName->SetPlainText("");
    ShowPicture(imgItem.Get(), "");
    btnItem->onValueChanged.Clear();
    if (tsSelected) tsSelected->SetActive(false);
    itemData = item;
    callBack = std::move(callback);
    btnItem->SetIsOnWithoutNotify(false);
    btnItem->SetGroup(group);
    ShowPicture(imgItem.Get(), ItemPicture(item));
    ShowItemName(*txtName, item.itemName);
    if (item.itemType == ItemType::Music) txtName->size = 36;
    btnItem->onValueChanged.Subscribe(this, [this](bool on) { OnClickedItem(on); });
}

void ItemInventory::OnClickedItem(bool on) {
    PlayClickSound();
    ProfileManager& profile = Profile();
    const bool relaunch = profile.IsRelaunchInventory();
    if (!on) return;
    if (tsSelected) tsSelected->SetActive(true);
    // The window's opening clicks the chosen tile itself: that first click of the app's run keeps the stored choice.
    if (relaunch) {
        profile.updateItemInventorySelected(itemData);
    } else {
        profile.UpdateRelaunchInventory();
    }
    if (IsTv() && itemData.itemType == ItemType::Background && imgOutline) imgOutline->SetActive(true);
    // Runs on that first click too, so the window shows the item even when the choice was not
    // stored again.
    if (callBack) callBack(itemData);
}

// ---- Preview ----

void ItemPreview::SetupData(const ConfigShopDetailsRecord& row) {
    // Kept for DelayedActionAfterAds, which counts the ad towards this row.
    config = row;
    for (engine::Label* label : {txtName.Get(), txtAdsCost.Get(), txtNectarCost.Get()}) {
        if (label) label->SetPlainText("");
    }
    ShowPicture(imgItem.Get(), "");
    adsBtn->onClick.Clear();
    nectarBtn->onClick.Clear();
    ShowItemName(*txtName, row.name);
    // Set each time because one label serves several kinds: after a music track at 65, an outfit
    // has to get the default size back.
    txtName->size = static_cast<float>(row.type == ItemType::Music ? 65 : defaultFontSize);
    ShowPicture(imgItem.Get(), row.image);
    // An outfit is 490 a side, a ball or music 390; a background keeps its size.
    if (row.type == ItemType::OutFit) Size(imgItem.Get(), 490);
    if (row.type == ItemType::Ball || row.type == ItemType::Music) Size(imgItem.Get(), 390);

    ProfileManager& profile = Profile();
    // Ownership is looked up by name within the item's kind. It decides between the two price
    // buttons and the purchased sign, which never show together.
    const bool owned = IsOwned(profile.GetDictOwnedItem(), row.type, row.name);
    adsBtn->GetNode()->SetActive(!owned);
    nectarBtn->GetNode()->SetActive(!owned);
    txtPurchased->SetActive(owned);
    // For an owned item the prices stay blank and the buttons, cleared above, keep no handlers.
    if (owned) return;
    const int watched = AdsWatched(profile.GetDictWatchAdsData(), row.type,
                                   [&](const WatchAdsData& record) { return record.name == row.name; });
    txtAdsCost->SetPlainText(AdsProgressText(watched, row.adsPrice));
    txtNectarCost->SetPlainText(NectarText(row.nectarPrice));
    adsBtn->onClick.Subscribe(this, [this] { OnClickedWatchAds(); });
    nectarBtn->onClick.Subscribe(this, [this] { OnPurchaseByNectar(); });
}

// Changes only the name, its size and the picture. The price buttons, the purchased sign and
// `config` stay as they were, so `config` does not describe the item shown here.
void ItemPreview::SetupData(const InventoryItemData& item) {
    ShowItemName(*txtName, item.itemName);
    txtName->size = static_cast<float>(item.itemType == ItemType::Music ? 65 : defaultFontSize);
    ShowPicture(imgItem.Get(), ItemPicture(item));
}

void ItemPreview::DisableAds() {
    minigame::CommonUtils::GreyOut(*adsBtn->GetNode());
    if (adsIcon) minigame::CommonUtils::GreyOut(*adsIcon->GetNode());
}

void ItemPreview::OnClickedWatchAdsDone() {
    // On a TV the remote's focus is put on the ads button; elsewhere there is no focus to place.
    if (IsTv()) adsBtn->Select();
}

void ItemPreview::DelayedActionAfterAds(const WatchAdsData& data) {
    // Copied now because the count is made 0.2 seconds later: if another item is chosen meanwhile,
    // the ad still counts for the row shown when this was called.
    const ConfigShopDetailsRecord row = config;
    After(0.2f, [data, row] {
        SetMusicVolume(kMusicPreviewVolume);
        Profile().UpdateDictWatchAds(row.type, data);
        // A full count would grant the item; the shop grants nothing yet.
    });
}

}  // namespace game::hoopgrub
