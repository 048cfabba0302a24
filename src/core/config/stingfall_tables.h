// The tables of Stingfall's items and tutorial.
#pragma once

#include "core/config/config_data_reader.h"
#include "core/util/lists.h"

namespace game {

// A member's number doubles as the row id that ConfigItem looks up, so changing the numbering
// changes which row an item gets.
NAMED_ENUM(StingfallItemType, UltimateShield, HeartCapacity, HealthPack, TimeSlow, Shield, Drone, DoubleNectar, Magnet,
           TaroTuber, Collector);

struct ItemData {
    std::string name;
    int level = 0;
    int nectar = 0;
    bool locked = false;
    std::string conditionUnlock;
    std::string icon;
    std::string desc;
    FIELDS(name, level, nectar, locked, conditionUnlock, icon, desc);
};

// The shape of the itemData cell: a JSON object with the list under "items", not a bare array.
struct ListItemData {
    std::vector<ItemData> items{};
    FIELDS(items);
};

struct ItemDataInGame {
    int level = 0;
    int capacity = 0;
    float duration = 0;
    bool ultiMagnet = false;
    bool removeBadStat = false;
    FIELDS(level, capacity, duration, ultiMagnet, removeBadStat);
};

// The shape of the dataInGame cell; here the list is under "data".
struct ListItemDataInGame {
    std::vector<ItemDataInGame> data{};
    FIELDS(data);
};

struct ConfigItemRecord {
    int id = 0;
    StingfallItemType type{};
    // Kept as JSON text. The record holds no parsed copy, so this text is the only source for
    // ParseItemData.
    std::string itemData;
    bool available = false;
    StingfallItemType unlockDepend{};
    std::string dataInGame;
    bool unlockedDefault = false;
    FIELDS(id, type, itemData, available, unlockDepend, dataInGame, unlockedDefault);

    // Parses the cell again on each call, so keep the result when it is needed repeatedly. Edits
    // to the returned list reach the record only through UpdateJsonItemData.
    std::vector<ItemData> ParseItemData() const { return ParseJsonCell<ListItemData>(itemData).items; }
    std::vector<ItemDataInGame> ParseItemDataInGame() const {
        return ParseJsonCell<ListItemDataInGame>(dataInGame).data;
    }
    // Wraps the list in ListItemData before writing, so that ParseItemData can read it back. It
    // replaces the whole cell; pass the full list, not just the changed items.
    void UpdateJsonItemData(std::vector<ItemData> items) {
        itemData = base::ToJsonText(ListItemData{std::move(items)});
    }
};

class ConfigItem : public ConfigDataReader<ConfigItemRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const ConfigItemRecord* GetConfigById(int id) const { return GetRecordByIndex("id", id); }
    // Finds the row by id, using the type's number, and doesn't look at the row's own type field.
    // The id column must therefore follow the enum. A missing row gives an empty list, just as a
    // row without items does.
    std::vector<ItemData> ListItemByType(StingfallItemType type) const {
        const auto* row = GetConfigById(static_cast<int>(type));
        return row ? row->ParseItemData() : std::vector<ItemData>();
    }
    std::vector<ItemDataInGame> ListItemInGameByType(StingfallItemType type) const {
        const auto* row = GetConfigById(static_cast<int>(type));
        return row ? row->ParseItemDataInGame() : std::vector<ItemDataInGame>();
    }
};

struct ConfigTutorialRecord {
    int id = 0;
    std::string title;
    std::string image;
    std::string desc1;
    std::string desc2;
    FIELDS(id, title, image, desc1, desc2);
};

class ConfigTutorial : public ConfigDataReader<ConfigTutorialRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const ConfigTutorialRecord* GetConfigById(int id) const { return GetRecordByIndex("id", id); }
    const std::vector<ConfigTutorialRecord>& GetAllRecords() const { return _records; }
};

struct ConfigUltimateShieldRecord {
    int id = 0;
    int level = 0;
    // A list of integers in one cell; entries pair by position with those of duration.
    std::string capacity;
    std::string duration;
    FIELDS(id, level, capacity, duration);

    std::vector<int> Capacities() const { return ParseIntListCell(capacity); }
    std::vector<int> Durations() const { return ParseIntListCell(duration); }
    // The shortest duration in the list, so 3 for 3, 5 and 8. The empty test is needed because
    // std::ranges::min must not be given an empty range.
    int GetDuration() const { return Durations().empty() ? 0 : std::ranges::min(Durations()); }
    // The duration and capacity of the highest step that this much energy reaches.
    std::pair<int, int> GetDuration(int currentEnergy) const {
        if (currentEnergy < GetDuration()) return {};
        const std::vector<int> capacities = Capacities();
        const std::vector<int> durations = Durations();
        // Walks down from the last step that has both values and stops at the first one reached,
        // which is the highest only if the capacities are in ascending order. With capacities 10,
        // 20, 30, durations 3, 5, 8 and energy 25, it passes over 30 and returns {5, 20}.
        for (size_t i = std::min(capacities.size(), durations.size()); i-- > 0;) {
            if (currentEnergy >= capacities[i]) return {durations[i], capacities[i]};
        }
        // No step was reached, so both numbers are 0.
        return {};
    }
};

class ConfigUltimateShield : public ConfigDataReader<ConfigUltimateShieldRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    // Searches by level, which the index on id does not cover.
    const ConfigUltimateShieldRecord* GetConfigByLevel(int level) const {
        return FindBy(_records, &ConfigUltimateShieldRecord::level, level);
    }
};

}  // namespace game
