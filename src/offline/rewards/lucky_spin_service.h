// Grants the lucky wheel's spins in the offline game. A reward reaches only the store, so that the balances on screen
// do not give it away while the wheel turns; the price of a paid spin leaves them at once. A refusal changes nothing.
#pragma once

#include <string>
#include <vector>

#include "backend/records/reward_records.h"
#include "offline/logic/free_spin_source.h"

namespace game::LuckySpinService {

inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* ERR_FREE_NOT_AVAILABLE = "FREE_NOT_AVAILABLE";
inline constexpr const char* ERR_ADS_COOLDOWN = "ADS_COOLDOWN";
inline constexpr const char* ERR_INSUFFICIENT = "INSUFFICIENT";
inline constexpr const char* ERR_SPEND_FAILED = "SPEND_FAILED";

struct Result {
    std::string code;
    int slot = 0;  // from 1; 0 after a refusal
    FreeSpinSource source = FreeSpinSource::None;
};

Result TrySpinFree();
Result TrySpinByAds();
Result TrySpinByNectar();

// The wheel's slots as the offline game has them, in slot order.
std::vector<SpinConfig> GetWheelConfig();

}  // namespace game::LuckySpinService
