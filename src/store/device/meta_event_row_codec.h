// A Meta app event to and from its row in the outbox.
#pragma once

#include "store/device/device_rows.h"
#include "store/logic/meta_event.h"

namespace game::MetaEventRowCodec {

inline constexpr int KindAppEvent = 1;
inline constexpr int KindPurchase = 2;
inline constexpr const char* EmptyParamsJson = "{}";

// None for an activation, which is never stored.
std::optional<MetaOutboxRow> TryToRow(const MetaEvent& metaEvent, std::int64_t createdAtMs);
// None for a row that no longer makes a valid event.
std::optional<MetaEvent> TryFromRow(const MetaOutboxRow& row);

}  // namespace game::MetaEventRowCodec
