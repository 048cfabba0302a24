/*
 * Keeps one profile component reachable through a global reference and builds its controller on
 * first use from the inventory and shop tables. Access goes through Controller(), so a call that
 * comes before Start still finds a working controller. EquippedSkin also works without an
 * instance, reading the stored preferences itself.
 */
#include "minigames/hoopgrub/shell/profile_manager.h"

#include "base/global.h"
#include "core/text/texts.h"
#include "engine/preferences/preferences.h"
#include "engine/scene/register.h"
#include "minigames/hoopgrub/shell/config_manager.h"

namespace game::hoopgrub {

REGISTER_COMPONENT_AS(ProfileManager, HGProfileManager);
REGISTER_COMPONENT_AS(CachedItemService, HGCachedItemService);
REGISTER_COMPONENT_AS(IAPManager, HGIAPManager);

namespace {
Ref<ProfileManager>& TheInstance() {
    return base::Global<Ref<ProfileManager>>();
}
}  // namespace

ProfileManager* ProfileManager::Instance() {
    return TheInstance().Get();
}

void ProfileManager::OnCreate() {
    // A second component created while one is registered leaves the reference alone, so Instance()
    // keeps returning the first.
    if (!TheInstance()) TheInstance() = this;
}

void ProfileManager::Start() {
    Controller();
}

void ProfileManager::OnDestroy() {
    // The check keeps a duplicate's destruction from unregistering the instance that callers still
    // use.
    if (TheInstance().Get() == this) TheInstance() = nullptr;
}

ProfileController& ProfileManager::Controller() {
    if (!_controller) {
        ConfigManager& tables = *ConfigManager::Instance();
        _controller = std::make_unique<ProfileController>(tables.ConfigInventory(), tables.ConfigShopDetails());
    }
    return *_controller;
}

std::string ProfileManager::Nickname() {
    const std::string& name = Controller().Nickname();
    return name.empty() ? Tr("HG_DEFAULT_NICKNAME") : name;
}

std::string EquippedSkin(ItemType type) {
    if (ProfileManager* profile = ProfileManager::Instance()) return profile->Controller().EquippedSkin(type);
    namespace prefs = engine::Preferences;
    auto owned = ReadOwnedItems(prefs::GetString(ProfileKeys::OwnedItems));
    // With no readable record of owned items, the table's defaults for the kind stand in.
    const std::vector<InventoryItemData> items =
        owned ? (*owned)[type] : ConfigManager::Instance()->ConfigInventory().GetDefaultDataByItemType(type);
    if (items.empty()) return {};
    const auto selection = ReadSelection(prefs::GetString(ProfileKeys::InventorySelected));
    if (selection && selection->contains(type)) {
        // A stored choice that is not among the items falls through to the first item.
        const auto item = std::ranges::find(items, selection->at(type), &InventoryItemData::itemName);
        if (item != items.end()) return item->skinName;
    }
    return items.front().skinName;
}

}  // namespace game::hoopgrub
