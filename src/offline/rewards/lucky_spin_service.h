// Grants the lucky wheel's spins in the offline game. A reward reaches only the store, so that the balances on screen
// do not give it away while the wheel turns; the price of a paid spin leaves them at once. A refusal changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/reward_records.h"
#include "base/named_enum.h"
#include "base/written.h"
#include "offline/logic/free_spin_source.h"

namespace game::LuckySpinService {

NAMED_ENUM(LuckySpinResultCode, SUCCESS, FREE_NOT_AVAILABLE, ADS_COOLDOWN, INSUFFICIENT, SPEND_FAILED);

struct Result {
    LuckySpinResultCode code = LuckySpinResultCode::SPEND_FAILED;
    int slot = 0;  // from 1; 0 after a refusal
    FreeSpinSource source = FreeSpinSource::None;
};

Result TrySpinFree();
Result TrySpinByAds();
Result TrySpinByNectar();

// The time of the last ad spin, as the wheel waits on it: one that the clock's going back left more than a cooldown
// ahead becomes now, in the store too. None when no ad spin was made. Kept as the wheel is looked at, it is aside; kept
// as the player spins, it is the spin's, which is judged by it.
std::optional<std::int64_t> KeepAdsSpinWait(base::WriteKind kind, std::int64_t nowMs);
// The daily free spin waits at most for the coming UTC midnight: one that the clock's going back left taken on a day
// still to come is kept, in the store, as taken at the start of today. Its kind as above.
void KeepDailySpinWait(base::WriteKind kind, std::int64_t nowMs);
// Whether the day that starts at `startOfTodayMs` (UTC) has its free spin: none taken since its start, and none given
// on it, whatever day the clock showed in between (store/user/daily_given_store.h).
bool IsDailySpinAvailable(std::int64_t startOfTodayMs);

// The wheel's slots as the offline game has them, in slot order.
std::vector<SpinConfig> GetWheelConfig();

}  // namespace game::LuckySpinService
