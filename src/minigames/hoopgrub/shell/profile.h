// The profile of Hoopgrub's own little shell, kept apart from the garden's player: a nickname, the shell's nectar, the
// outfits, balls, backgrounds and music the player owns, how far each ad-unlocked item has got, and which item of each
// kind is chosen. All of it lives in the preference store under bare keys. Every player owns the inventory table's
// items from the start; the shop's items become owned only through the operations here, which nothing in the game
// calls yet: the shop shows prices but takes no payment.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/config/hoopgrub_tables.h"

namespace game::hoopgrub {

using ItemType = HoopgrubItemType;

// How many ads the player has watched towards one shop item.
struct WatchAdsData {
    int id = 0;  // the shop row's id
    std::string name;
    int count = 0;
    FIELDS(id, name, count);
};

using OwnedItems = std::map<ItemType, std::vector<InventoryItemData>>;
using WatchAdsProgress = std::map<ItemType, std::vector<WatchAdsData>>;

namespace ProfileKeys {
inline constexpr std::string_view Nectar = "Nectar";
inline constexpr std::string_view NickName = "NickName";
inline constexpr std::string_view OwnedItems = "DictOwnedItemData";
inline constexpr std::string_view WatchAds = "DictWatchAdsData";
inline constexpr std::string_view InventorySelected = "InventoryConfig";
inline constexpr std::string_view InitInventory = "InitInventory";
inline constexpr std::string_view ItemPurchase = "CachedItemPurchase";  // the owned items at the last single addition
inline constexpr std::string_view PurchasedBundle = "CachedPurchasedBundle";
}  // namespace ProfileKeys

struct ProfileData {
    int Nectar = 0;
    std::string Nickname;
    OwnedItems DictOwnedItem;
    WatchAdsProgress DictWatchAdsData;
    std::map<ItemType, int> shopSelected;               // the shop row last looked at, per kind; not stored
    std::map<ItemType, std::string> inventorySelected;  // the owned item's name chosen in the inventory
    bool isInitInventory = false;
    bool relaunchInventory = false;  // the inventory has been opened once in this run of the app
};

// A stored text read back; an empty or unreadable one (a damaged save) gives nothing.
std::optional<OwnedItems> ReadOwnedItems(std::string_view text);
std::optional<WatchAdsProgress> ReadWatchAds(std::string_view text);
std::optional<std::map<ItemType, std::string>> ReadSelection(std::string_view text);

// True when the owned list of the row's kind holds an item of the row's name.
bool IsOwned(const OwnedItems& owned, ItemType type, std::string_view name);

// The profile itself, on the tables it was given. Loading reads the store, seeds the owned items from the inventory
// table on a first start, and passes a shop or inventory row's new name on to the owned items of the same skin.
class ProfileController {
public:
    ProfileController(const ConfigInventory& inventory, const ConfigShopDetails& shop);

    const std::string& Nickname() const { return _data.Nickname; }  // empty until chosen
    void UpdateNickname(const std::string& name);
    int Nectar() const { return _data.Nectar; }
    void UpdateNectar(int delta);  // any sign, no floor

    const OwnedItems& GetDictItemData() const { return _data.DictOwnedItem; }
    void UpdateDictItemData(ItemType type, const InventoryItemData& item);
    void UpdateBuyAllItemByItemType(ItemType type);
    void UpdateUseBundleItem();
    void RefundIAP();

    const WatchAdsProgress& GetDictWatchAdsData() const { return _data.DictWatchAdsData; }
    void UpdateDictWatchAdsData(ItemType type, const WatchAdsData& data);

    void updateItemSelected(const ConfigShopDetailsRecord& row) { _data.shopSelected[row.type] = row.id; }
    std::optional<int> getItemIdSelectBefore(ItemType type) const;
    void updateItemInventorySelected(const InventoryItemData& item);
    std::string getItemIdInventorySelectBefore(ItemType type);  // empty when none is chosen

    bool isInitInventory() const { return _data.isInitInventory; }
    void initInventory();
    bool IsRelaunchInventory() const { return _data.relaunchInventory; }
    void UpdateRelaunch() { _data.relaunchInventory = true; }

    // What the player wears, throws, plays before and hears: the chosen item's skin, else the first owned one's.
    std::string EquippedSkin(ItemType type);

private:
    void Load();
    void StoreOwned(bool saveSnapshot);
    void LoadSelection();

    const ConfigInventory& _inventory;
    const ConfigShopDetails& _shop;
    ProfileData _data;
};

}  // namespace game::hoopgrub
