/*
 * Hands out four tables through one shared loader, which creates and reads a table at its first
 * request and returns the same object from then on.
 */
#include "minigames/hoopgrub/shell/config_manager.h"

#include "engine/scene/register.h"

namespace game::hoopgrub {

template <class Table>
Table& ConfigManager::Load(std::unique_ptr<Table>& table, std::string_view name) {
    // An empty pointer is the sign that a table is still unread. A filled one is not replaced
    // here, so callers may keep the reference while the manager lives.
    if (!table) {
        table = std::make_unique<Table>();
        table->LoadFromAssetPath(std::string(CONF_PATH) + std::string(name), true);
    }
    return *table;
}

game::ConfigEvents& ConfigManager::ConfigEvents() {
    return Load(_events, "ConfigEvents");
}

hoopgrub::ConfigShop& ConfigManager::ConfigShop() {
    return Load(_shop, "ConfigShopHG");
}

game::ConfigShopDetails& ConfigManager::ConfigShopDetails() {
    return Load(_shopDetails, "ConfigShopDetails");
}

game::ConfigInventory& ConfigManager::ConfigInventory() {
    return Load(_inventory, "ConfigInventory");
}

REGISTER_COMPONENT_AS(ConfigManager, HGConfigManager);

}  // namespace game::hoopgrub
