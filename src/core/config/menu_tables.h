// The tables behind the menus: shop offers, daily rewards, avatars and facts.
#pragma once

#include "backend/records/reward_records.h"
#include "core/config/config_data_reader.h"
#include "core/constants.h"
#include "core/util/lists.h"

namespace game {

// One shop offer, found by id through GetDataById or grouped by type through GetListDataByType.
struct ConfigShopRecord {
    int id = 0;
    int itemIndex = 0;
    BrekConstant::ShopType type{};
    std::string productId;
    std::string name;
    std::string image;
    std::string price;
    float cost = 0;
    int value = 0;
    int disCount = 0;
    std::string desc;
    FIELDS(id, itemIndex, type, productId, name, image, price, cost, value, disCount, desc);
};

class ConfigShop : public ConfigDataReader<ConfigShopRecord> {
public:
    // GetDataById looks up under the same field name that is indexed here, so the two strings must
    // change together.
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const ConfigShopRecord* GetDataById(int id) const { return GetRecordByIndex("id", id); }
    // Scans the whole table on each call and returns copies of the matching rows, so changing the
    // result leaves the table alone. A type without offers gives an empty list.
    std::vector<ConfigShopRecord> GetListDataByType(BrekConstant::ShopType type) const {
        return Filtered(_records, [&](const auto& row) { return row.type == type; });
    }
};

struct ConfigDailyRewardRecord {
    int id = 0;
    std::string day;
    std::string imgItem;
    int bonusValue = 0;
    FIELDS(id, day, imgItem, bonusValue);
};

// Adds no index and no lookup of its own, unlike the other tables here.
class ConfigDailyReward : public ConfigDataReader<ConfigDailyRewardRecord> {};

struct ConfigAvatarRecord {
    int id = 0;
    std::string imgName;
    FIELDS(id, imgName);
};

class ConfigAvatar : public ConfigDataReader<ConfigAvatarRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const ConfigAvatarRecord* GetConfigById(int id) const { return GetRecordByIndex("id", id); }
};

struct ConfigFactsRecord {
    int id = 0;
    std::string desc;
    FIELDS(id, desc);
};

class ConfigFacts : public ConfigDataReader<ConfigFactsRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const ConfigFactsRecord* GetDataById(int id) const { return GetRecordByIndex("id", id); }
};

struct ConfigLuckyWheelRecord {
    int id = 0;
    std::string dataConfig;
    FIELDS(id, dataConfig);
};

class ConfigLuckWheel : public ConfigDataReader<ConfigLuckyWheelRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    // Reads only the first row, so further rows have no effect. The whole wheel sits in that row's
    // dataConfig cell as JSON. An empty table hands an empty text to the parser instead of
    // touching a row that isn't there, and the optional return type lets callers see that there is
    // no wheel.
    std::optional<LuckyWheelInfoResponse> GetLuckWheelData() const {
        return ParseJsonCell<std::optional<LuckyWheelInfoResponse>>(_records.empty() ? ""
                                                                                     : _records.front().dataConfig);
    }
};

struct ConfigCategoryRecord {
    // A text here, where the other tables in this file use a number, so GetById takes a string.
    std::string id;
    std::string name;
    std::string description;
    std::string status;
    // The sort key of GetActive, lowest first.
    int display_order = 0;
    FIELDS(id, name, description, status, display_order);
};

class ConfigCategory : public ConfigDataReader<ConfigCategoryRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("id"); }
    const ConfigCategoryRecord* GetById(const std::string& id) const { return GetRecordByIndex("id", id); }
    // Refers to the table's own rows, in table order and whatever their status; copy them if they
    // must outlive a reload.
    const std::vector<ConfigCategoryRecord>& GetAll() const { return _records; }
    // The status must be exactly "ACTIVE"; "active" is left out. The sort works on the filtered
    // copy, so GetAll keeps the table's order. Being stable, it leaves categories with equal
    // display_order in the order the filter gave them: A with 2, B with 1 and C with 1 come out as
    // B, C, A.
    std::vector<ConfigCategoryRecord> GetActive() const {
        auto active = Filtered(_records, [](const auto& row) { return row.status == "ACTIVE"; });
        std::ranges::stable_sort(active, {}, &ConfigCategoryRecord::display_order);
        return active;
    }
};

}  // namespace game
