/*
 * Reads the shell's profile from the preference store once, at construction, and afterwards
 * answers from memory. An operation that changes a stored part writes that part back in the same
 * call, the maps as JSON text. The choice made in the inventory points to an owned item by name,
 * not by id, so names have to change in both places together. Where a stored text gives nothing,
 * owned items start from the inventory table, while the choices and ad progress start empty.
 */
#include "minigames/hoopgrub/shell/profile.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"
#include "base/progress_log.h"
#include "engine/preferences/preferences.h"
#include "minigames/hub/framework/player_pref_key.h"

namespace game::hoopgrub {

namespace prefs = engine::Preferences;
using namespace minigame;

namespace {

template <class T>
std::optional<T> ReadStored(std::string_view text, std::string_view what) {
    // Empty text is the normal state of a first start and passes without a warning; only text that
    // fails to parse is logged.
    if (text.empty()) return std::nullopt;
    try {
        return base::FromJsonText<T>(text);
    } catch (const std::exception& error) {
        base::LogWarning("Hoopgrub: the stored {} cannot be read ({}); starting afresh", what, error.what());
        return std::nullopt;
    }
}

// Passes a table row's name on to the first owned item of its kind that wears the same skin, and the choice made
// under the old name with it, so that a renamed item stays chosen. Says whether a choice was renamed.
template <class Row>
bool Rename(OwnedItems& owned, std::map<ItemType, std::string>& chosen, const std::vector<Row>& rows) {
    bool renamedChoice = false;
    for (const Row& row : rows) {
        const auto list = owned.find(row.type);
        if (list == owned.end()) continue;
        // The skin is the fixed point between table and save. An owned item "A" with skin "s"
        // meets a row "B" with skin "s" and becomes "B"; a choice of "A" for that kind becomes "B"
        // too.
        const auto item = std::ranges::find(list->second, row.skinName, &InventoryItemData::skinName);
        if (item == list->second.end() || item->itemName == row.name) continue;
        // The choice is compared with the old name, so this must come before the item's own name
        // is overwritten.
        if (const auto choice = chosen.find(row.type); choice != chosen.end() && choice->second == item->itemName) {
            choice->second = row.name;
            renamedChoice = true;
        }
        item->itemName = row.name;
    }
    return renamedChoice;
}

}  // namespace

std::optional<OwnedItems> ReadOwnedItems(std::string_view text) {
    return ReadStored<OwnedItems>(text, "owned items");
}

std::optional<WatchAdsProgress> ReadWatchAds(std::string_view text) {
    return ReadStored<WatchAdsProgress>(text, "ad progress");
}

std::optional<std::map<ItemType, std::string>> ReadSelection(std::string_view text) {
    return ReadStored<std::map<ItemType, std::string>>(text, "inventory selection");
}

// Names are compared, not ids, and a kind without a list counts as not owned.
bool IsOwned(const OwnedItems& owned, ItemType type, std::string_view name) {
    const auto list = owned.find(type);
    return list != owned.end() &&
           std::ranges::find(list->second, name, &InventoryItemData::itemName) != list->second.end();
}

// Both tables are held by reference and must outlive the controller.
ProfileController::ProfileController(const ConfigInventory& inventory, const ConfigShopDetails& shop)
    : _inventory(inventory), _shop(shop) {
    Load();
}

void ProfileController::Load() {
    _data.Nectar = prefs::GetInt(ProfileKeys::Nectar);
    _data.Nickname = prefs::GetString(ProfileKeys::NickName);
    _data.isInitInventory = prefs::GetInt(ProfileKeys::InitInventory) == 1;
    prefs::SetString(ProfileKeys::NickName, _data.Nickname);

    if (auto owned = ReadOwnedItems(prefs::GetString(ProfileKeys::OwnedItems))) {
        _data.DictOwnedItem = std::move(*owned);
        // The choices must be in memory before the renaming, which corrects them along with the
        // items.
        LoadSelection();
        // The inventory's result is kept in a variable and the shop's call stands first in the
        // condition. Joined the other way round, a renamed choice here would short-circuit the ||
        // and skip the shop's renames.
        const bool renamedByInventory = Rename(_data.DictOwnedItem, _data.inventorySelected, _inventory.GetAllConfig());
        if (Rename(_data.DictOwnedItem, _data.inventorySelected, _shop.GetAllConfig()) || renamedByInventory) {
            PlayerPrefKey::SetCachedStringData(ProfileKeys::InventorySelected,
                                               base::ToJsonText(_data.inventorySelected));
        }
    } else {
        // Reached on a first start and also when the stored text is unreadable. Stored choices are
        // not read here; LoadSelection fetches them when first needed.
        _data.DictOwnedItem = _inventory.GetListDefaultData();
        base::LogProgressAtErrorLevel("Hoopgrub: first start, owned items {}", base::ToJsonText(_data.DictOwnedItem));
    }
    // Written on both paths, so that new names as well as the starting items reach the store.
    PlayerPrefKey::SetCachedStringData(ProfileKeys::OwnedItems, base::ToJsonText(_data.DictOwnedItem));

    if (auto progress = ReadWatchAds(prefs::GetString(ProfileKeys::WatchAds))) {
        _data.DictWatchAdsData = std::move(*progress);
        for (const ConfigShopDetailsRecord& row : _shop.GetAllConfig()) {
            const auto list = _data.DictWatchAdsData.find(row.type);
            if (list == _data.DictWatchAdsData.end()) continue;
            // Ad records are matched by row id, so a renamed row keeps its count. The new name
            // stays in memory until the next ad update stores the whole map.
            const auto record = std::ranges::find(list->second, row.id, &WatchAdsData::id);
            if (record != list->second.end()) record->name = row.name;
        }
    }
}

void ProfileController::UpdateNickname(const std::string& name) {
    _data.Nickname = name;
    prefs::SetString(ProfileKeys::NickName, name);  // the nickname popup saves
}

void ProfileController::UpdateNectar(int delta) {
    _data.Nectar += delta;
    PlayerPrefKey::SetCachedIntData(ProfileKeys::Nectar, _data.Nectar);
}

// The snapshot is what RefundIAP goes back to, so only single additions refresh it. Add one ball,
// then grant the bundle, then refund: the ball stays and the bundle's items go.
void ProfileController::StoreOwned(bool saveSnapshot) {
    const std::string text = base::ToJsonText(_data.DictOwnedItem);
    PlayerPrefKey::SetCachedStringData(ProfileKeys::OwnedItems, text);
    if (saveSnapshot) PlayerPrefKey::SetCachedStringData(ProfileKeys::ItemPurchase, text);
}

void ProfileController::UpdateDictItemData(ItemType type, const InventoryItemData& item) {
    _data.DictOwnedItem[type].push_back(item);
    StoreOwned(true);
}

void ProfileController::UpdateBuyAllItemByItemType(ItemType type) {
    // The list is rebuilt and replaces the old one, so a second call adds no duplicates. The
    // inventory table's items come first, which matters to EquippedSkin when it falls back to the
    // front.
    std::vector<InventoryItemData> items = _inventory.GetDefaultDataByItemType(type);
    for (const ConfigShopDetailsRecord& row : _shop.GetConfigByType(type)) {
        items.push_back({row.id, row.type, row.name, row.image, row.skinName});
    }
    _data.DictOwnedItem[type] = std::move(items);
    StoreOwned(false);
}

void ProfileController::UpdateUseBundleItem() {
    // Music is not part of the bundle and keeps its list.
    for (const ItemType type : {ItemType::OutFit, ItemType::Ball, ItemType::Background}) {
        UpdateBuyAllItemByItemType(type);
    }
    PlayerPrefKey::SetCachedIntData(ProfileKeys::PurchasedBundle, 1);
}

void ProfileController::RefundIAP() {
    auto snapshot = ReadOwnedItems(prefs::GetString(ProfileKeys::ItemPurchase));
    // Without a readable snapshot only the inventory table's items remain. The choices are left
    // alone: one that names an item no longer owned makes EquippedSkin use the first owned item.
    _data.DictOwnedItem = snapshot ? std::move(*snapshot) : _inventory.GetListDefaultData();
    StoreOwned(false);
    PlayerPrefKey::SetCachedIntData(ProfileKeys::PurchasedBundle, 0);
}

void ProfileController::UpdateDictWatchAdsData(ItemType type, const WatchAdsData& data) {
    auto& list = _data.DictWatchAdsData[type];
    const auto record = std::ranges::find(list, data.id, &WatchAdsData::id);
    if (record != list.end()) {
        record->name = data.name;
        // The count passed in is an increment: 2 stored and 1 passed gives 3. An id not seen
        // before starts with the count it brings.
        record->count += data.count;
    } else {
        list.push_back(data);
    }
    PlayerPrefKey::SetCachedStringData(ProfileKeys::WatchAds, base::ToJsonText(_data.DictWatchAdsData));
}

std::optional<int> ProfileController::getItemIdSelectBefore(ItemType type) const {
    const auto found = _data.shopSelected.find(type);
    if (found == _data.shopSelected.end()) return std::nullopt;
    return found->second;
}

void ProfileController::LoadSelection() {
    // Choices already in memory win over the stored ones, so the store is read only while there
    // are none.
    if (!_data.inventorySelected.empty()) return;
    if (auto stored = ReadSelection(prefs::GetString(ProfileKeys::InventorySelected))) {
        _data.inventorySelected = std::move(*stored);
    }
}

void ProfileController::updateItemInventorySelected(const InventoryItemData& item) {
    // The whole map is stored below, so the other kinds must be loaded first; otherwise choosing a
    // ball could wipe the stored outfit.
    LoadSelection();
    _data.inventorySelected[item.itemType] = item.itemName;
    PlayerPrefKey::SetCachedStringData(ProfileKeys::InventorySelected, base::ToJsonText(_data.inventorySelected));
}

std::string ProfileController::getItemIdInventorySelectBefore(ItemType type) {
    LoadSelection();
    const auto found = _data.inventorySelected.find(type);
    return found == _data.inventorySelected.end() ? std::string() : found->second;
}

void ProfileController::initInventory() {
    _data.isInitInventory = true;
    PlayerPrefKey::SetCachedIntData(ProfileKeys::InitInventory, 1);
}

std::string ProfileController::EquippedSkin(ItemType type) {
    const auto list = _data.DictOwnedItem.find(type);
    if (list == _data.DictOwnedItem.end() || list->second.empty()) return {};
    const std::string chosen = getItemIdInventorySelectBefore(type);
    const auto item = std::ranges::find(list->second, chosen, &InventoryItemData::itemName);
    // No choice, or one that is not among the owned items, gives the first owned item's skin; the
    // empty result above is for a kind with nothing owned.
    return item != list->second.end() ? item->skinName : list->second.front().skinName;
}

}  // namespace game::hoopgrub
