// The seasons in which the game dresses up.
#pragma once

#include "core/config/config_data_reader.h"
#include "core/util/lists.h"

namespace game {

NAMED_ENUM(EventType, NONE, CHRISTMAS, TET);

struct ConfigEventsRecord {
    int Id = 0;
    std::string type;
    std::string StartDate;
    std::string EndDate;
    bool Repeat = false;
    bool InUse = false;
    FIELDS(Id, type, StartDate, EndDate, Repeat, InUse);

    EventType Type() const { return base::ParseEnum<EventType>(type).value_or(EventType::NONE); }
    bool IsActive() const;  // a repeating one goes by month and day alone
};

class ConfigEvents : public ConfigDataReader<ConfigEventsRecord> {
public:
    void RebuildIndex() override { RebuildIndexByField("Id"); }
    const ConfigEventsRecord* GetConfigByType(EventType type) const;
    bool IsEventActive(EventType type) const { return GetConfigByType(type) && GetConfigByType(type)->IsActive(); }
};

}  // namespace game
