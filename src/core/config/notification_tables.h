// The tables of the reminders that the device shows while the game is closed.
#pragma once

#include "core/config/config_data_reader.h"
#include "core/util/lists.h"

namespace game {

// Several rows may share a notificationType, which is why GetByType returns a list.
struct ConfigLocalNotificationRecord {
    int localNotificationId = 0;
    std::string notificationType;
    int rewardNotificationId = 0;
    FIELDS(localNotificationId, notificationType, rewardNotificationId);
};

class ConfigLocalNotification : public ConfigDataReader<ConfigLocalNotificationRecord> {
public:
    // Compares the type exactly, including case, and returns copies; an unknown type gives an
    // empty list.
    std::vector<ConfigLocalNotificationRecord> GetByType(std::string_view type) const {
        return Filtered(_records, [&](const auto& row) { return row.notificationType == type; });
    }
};

struct ConfigRewardNotificationRecord {
    int notificationId = 0;
    std::string type;
    int dailyId = 0;
    FIELDS(notificationId, type, dailyId);
};

class ConfigRewardNotification : public ConfigDataReader<ConfigRewardNotificationRecord> {
public:
    // Searches the rows themselves, as this table builds no index. The pointer refers to a row of
    // the table, so don't keep it across a reload.
    const ConfigRewardNotificationRecord* GetById(int id) const {
        return FindBy(_records, &ConfigRewardNotificationRecord::notificationId, id);
    }
    // Both conditions must hold: a row of the right type with dailyId 2 is not returned for
    // dailyId 3. Rows that share both values are the variants.
    std::vector<ConfigRewardNotificationRecord> GetVariants(std::string_view type, int dailyId) const {
        return Filtered(_records, [&](const auto& row) { return row.type == type && row.dailyId == dailyId; });
    }
};

struct ConfigRewardNotificationTextRecord {
    int notificationId = 0;
    std::string title;
    std::string body;
    FIELDS(notificationId, title, body);
};

class ConfigRewardNotificationText : public ConfigDataReader<ConfigRewardNotificationTextRecord> {
public:
    // Searches by notificationId, the same field that ConfigRewardNotification::GetById uses, so
    // one id can be tried in both tables.
    const ConfigRewardNotificationTextRecord* GetById(int id) const {
        return FindBy(_records, &ConfigRewardNotificationTextRecord::notificationId, id);
    }
};

}  // namespace game
