// The tables of Hoopgrub's outfits, balls, backgrounds and music.
#pragma once

#include "core/config/config_data_reader.h"
#include "core/util/lists.h"

namespace game {

// GetListDefaultData makes one entry per value, so a new value here shows up in its map too.
NAMED_ENUM(HoopgrubItemType, OutFit, Ball, Background, Music);

// GetDefaultDataByItemType fills this by position, so reordering the members would put values in
// the wrong ones, and the three neighbouring strings would still compile.
struct InventoryItemData {
    int id = 0;
    HoopgrubItemType itemType{};
    std::string itemName;
    std::string itemImage;
    std::string skinName;
    FIELDS(id, itemType, itemName, itemImage, skinName);
};

struct ConfigInventoryRecord {
    int id = 0;
    HoopgrubItemType type{};
    std::string name;
    std::string image;
    std::string skinName;
    FIELDS(id, type, name, image, skinName);
};

class ConfigInventory : public ConfigDataReader<ConfigInventoryRecord> {
public:
    // Only the id is indexed; lookups by type go through all rows.
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const std::vector<ConfigInventoryRecord>& GetAllConfig() const { return _records; }
    std::vector<InventoryItemData> GetDefaultDataByItemType(HoopgrubItemType type) const {
        std::vector<InventoryItemData> items;
        for (const auto& row : _records) {
            // The row's own id is not carried over: a Ball row with id 7 comes out with id 0.
            // Callers cannot use the id to find the row again.
            if (row.type == type) items.push_back({0, type, row.name, row.image, row.skinName});
        }
        return items;
    }
    std::map<HoopgrubItemType, std::vector<InventoryItemData>> GetListDefaultData() const {
        std::map<HoopgrubItemType, std::vector<InventoryItemData>> byType;
        // A type without rows still gets an entry with an empty list. The table is gone through
        // once for each type.
        for (const auto type : base::EnumValues<HoopgrubItemType>()) byType[type] = GetDefaultDataByItemType(type);
        return byType;
    }
};

struct ConfigShopDetailsRecord {
    int id = 0;
    HoopgrubItemType type{};
    std::string name;
    std::string image;
    std::string skinName;
    int nectarPrice = 0;
    int adsPrice = 0;
    FIELDS(id, type, name, image, skinName, nectarPrice, adsPrice);
};

class ConfigShopDetails : public ConfigDataReader<ConfigShopDetailsRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const std::vector<ConfigShopDetailsRecord>& GetAllConfig() const { return _records; }
    // Returns copies, so the result stays good after the table is loaded again. No match gives an
    // empty list.
    std::vector<ConfigShopDetailsRecord> GetConfigByType(HoopgrubItemType type) const {
        return Filtered(_records, [&](const auto& row) { return row.type == type; });
    }
};

}  // namespace game
