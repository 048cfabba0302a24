// The last shop configuration that the back end sent to this account. It stays on the device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/fields.h"

namespace game::ShopConfigCacheStore {

struct Row {
    static constexpr const char* kTable = "shop_config_cache";

    int Id = 1;
    std::string PayloadJson;
    std::int64_t ServerTimeUtcMs = 0;
    std::int64_t DeviceUtcAtSaveMs = 0;
    std::int64_t SavedAtMs = 0;

    FIELDS(Id, PayloadJson, ServerTimeUtcMs, DeviceUtcAtSaveMs, SavedAtMs);
};

// While the store is closed these answer false or none.
bool Save(const std::string& payloadJson, std::int64_t serverTimeUtcMs, std::int64_t deviceUtcAtSaveMs,
          std::int64_t savedAtMs);
std::optional<Row> TryLoad();
bool Clear();

}  // namespace game::ShopConfigCacheStore
