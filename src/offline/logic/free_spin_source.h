// Where a free spin of the lucky wheel comes from: the day's own first, then a ticket.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/math.h"
#include "base/named_enum.h"

namespace game {

NAMED_ENUM(FreeSpinSource, None, Daily, Ticket);

namespace FreeSpinSourceResolver {

inline bool IsDailyAvailable(std::optional<std::int64_t> lastFreeSpinAtMs, std::int64_t startOfTodayUtcMs) {
    return !lastFreeSpinAtMs || *lastFreeSpinAtMs < startOfTodayUtcMs;
}

inline int AvailableCount(bool dailyAvailable, std::int64_t ticketCount) {
    const std::int64_t tickets = std::max(base::ClampToInt(ticketCount), 0);
    return base::ClampToInt(tickets + (dailyAvailable ? 1 : 0));
}

inline FreeSpinSource Resolve(bool dailyAvailable, std::int64_t ticketCount) {
    if (dailyAvailable) return FreeSpinSource::Daily;
    return ticketCount > 0 ? FreeSpinSource::Ticket : FreeSpinSource::None;
}

}  // namespace FreeSpinSourceResolver
}  // namespace game
