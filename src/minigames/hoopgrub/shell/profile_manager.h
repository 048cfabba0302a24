// The scene's face of Hoopgrub's profile: the shell's screens ask it for the nickname, the nectar and the items. It
// makes its controller on its first frame, from the scene's tables, and the first one of a scene stays the instance.
// A new scene has a new one that reads everything from the store again.
#pragma once

#include <memory>

#include "minigames/hoopgrub/shell/profile.h"
#include "minigames/hub/framework/global_service.h"

namespace game::hoopgrub {

class ProfileManager final : public engine::Component {
public:
    static ProfileManager* Instance();

    std::string Nickname();  // "Game Player" until one is chosen
    void UpdateNickname(const std::string& name) { Controller().UpdateNickname(name); }
    int Nectar() { return Controller().Nectar(); }
    void UpdateNectar(int delta) { Controller().UpdateNectar(delta); }

    const OwnedItems& GetDictOwnedItem() { return Controller().GetDictItemData(); }
    void UpdateDictOwnedItem(ItemType type, const InventoryItemData& item) {
        Controller().UpdateDictItemData(type, item);
    }
    void UpdateBuyAllItemByItemType(ItemType type) { Controller().UpdateBuyAllItemByItemType(type); }
    void UpdateUseBundleItem() { Controller().UpdateUseBundleItem(); }
    void refundIAP() { Controller().RefundIAP(); }

    const WatchAdsProgress& GetDictWatchAdsData() { return Controller().GetDictWatchAdsData(); }
    void UpdateDictWatchAds(ItemType type, const WatchAdsData& data) {
        Controller().UpdateDictWatchAdsData(type, data);
    }

    void updateItemSelected(const ConfigShopDetailsRecord& row) { Controller().updateItemSelected(row); }
    std::optional<int> getItemIdSelectBefore(ItemType type) { return Controller().getItemIdSelectBefore(type); }
    void updateItemInventorySelected(const InventoryItemData& item) { Controller().updateItemInventorySelected(item); }
    std::string getItemIdInventorySelectBefore(ItemType type) {
        return Controller().getItemIdInventorySelectBefore(type);
    }

    bool isInitInventory() { return Controller().isInitInventory(); }
    void initInventory() { Controller().initInventory(); }
    bool IsRelaunchInventory() { return Controller().IsRelaunchInventory(); }
    void UpdateRelaunchInventory() { Controller().UpdateRelaunch(); }

    ProfileController& Controller();

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ProfileController> _controller;
};

// What the player has chosen to wear, throw, play before and hear (a skin, a background's or a track's name), read
// from the scene's profile, or from the store when the scene has none; empty when the kind has no item at all.
std::string EquippedSkin(ItemType type);

// Registered with the scene's services; the inventory finds it and has no use for it yet.
class CachedItemService final : public minigame::BaseService {};

// The store purchases of Hoopgrub: there are none.
class IAPManager final : public engine::Component {};

}  // namespace game::hoopgrub
