// Hoopgrub's own tables: the tiles of its shop menu, the outfits, balls, backgrounds and music for sale, the ones every
// player owns from the start, and the seasons. Each is read on first use, from the data folder when a file of that
// path is there, else from the built-in table, and lives as long as the scene's manager.
#pragma once

#include <memory>
#include <string>

#include "core/config/config_events.h"
#include "core/config/hoopgrub_tables.h"
#include "minigames/hub/framework/singletons.h"

namespace game::hoopgrub {

// What a tile of the shop menu opens.
NAMED_ENUM(ShopType, Item, Nectar, Bundle);

struct ConfigShopRecord {
    int id = 0;
    ShopType type{};
    std::string name;
    std::string image;
    FIELDS(id, type, name, image);
};

class ConfigShop : public ConfigDataReader<ConfigShopRecord> {
public:
    const std::vector<ConfigShopRecord>& GetAllRecords() const { return _records; }
};

class ConfigManager final : public minigame::MonoSingleton<ConfigManager> {
public:
    static constexpr std::string_view CONF_PATH = "Configs/";

    ConfigManager() { dontDestroyOnLoad = false; }

    game::ConfigEvents& ConfigEvents();
    hoopgrub::ConfigShop& ConfigShop();  // "Configs/ConfigShopHG": the main game's shop has "Configs/ConfigShop"
    game::ConfigShopDetails& ConfigShopDetails();
    game::ConfigInventory& ConfigInventory();

private:
    template <class Table>
    Table& Load(std::unique_ptr<Table>& table, std::string_view name);

    std::unique_ptr<game::ConfigEvents> _events;
    std::unique_ptr<hoopgrub::ConfigShop> _shop;
    std::unique_ptr<game::ConfigShopDetails> _shopDetails;
    std::unique_ptr<game::ConfigInventory> _inventory;
};

}  // namespace game::hoopgrub
