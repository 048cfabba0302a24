// What the push-token machine's steps and its store layer share: names for the log and the device record's edits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/named_enum.h"
#include "telemetry/push/logic/push_token_lifecycle.h"

namespace game::push_token_parts {

inline std::string Name(auto value) {
    return std::string(base::EnumName(value));
}

inline bool Pending(const std::optional<PushTokenDeviceRecord>& device) {
    return device && device->PendingDeleteReason != PushTokenDeleteReason::None;
}

inline PushTokenDeviceRecord WithPendingDelete(PushTokenDeviceRecord device, PushTokenDeleteReason reason) {
    device.PendingDeleteReason = reason;
    return device;
}

inline PushTokenDeviceRecord Stamped(PushTokenDeviceRecord device, std::int64_t utc) {
    device.UpdatedAtMs = utc;
    return device;
}

}  // namespace game::push_token_parts
