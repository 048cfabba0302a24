// Saving what a killed elite dropped, a flower or one use of a power-up, in the middle of a battle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/named_enum.h"

namespace game {

struct EliteBountyResult;

NAMED_ENUM(EliteBountyGrantCode, OK_NONE, OK_FLOWER, OK_POWERUP, SKIPPED_OFFLINE_DISABLED, STORE_NOT_OPEN,
           INVALID_AMOUNT, UNKNOWN_POWERUP);

struct EliteBountyGrantResult {
    EliteBountyGrantCode Code = EliteBountyGrantCode::OK_NONE;

    bool Mutated() const { return Code == EliteBountyGrantCode::OK_FLOWER || Code == EliteBountyGrantCode::OK_POWERUP; }
    bool IsOk() const { return Mutated() || Code == EliteBountyGrantCode::OK_NONE; }
    std::string ToString() const;
};

namespace EliteBountyPool {

// Those of the equipped power-ups that may be dropped, each once.
std::vector<std::string> BuildBuyablePool(const std::vector<std::string>& candidateCodes);

}  // namespace EliteBountyPool

namespace EliteBountyService {

inline constexpr const char* Reason = "ELITE_BOUNTY";

// The game installs these at start-up. Without the first, nothing is ever granted.
struct Hooks {
    std::function<bool()> OfflineModeEnabledProvider;
    std::function<void()> RefreshCurrencyHeaderInMemory;
    std::function<void()> RefreshPowerupsInMemory;
};

Hooks& InstalledHooks();

// Whether granting it now would change the save, and so whether it is worth showing.
bool WouldMutate(const EliteBountyResult& bounty);
EliteBountyGrantResult GrantBounty(const EliteBountyResult& bounty);
EliteBountyGrantResult GrantFlower(int amount);
EliteBountyGrantResult GrantPowerUp(const std::string& powerUpId);

}  // namespace EliteBountyService

}  // namespace game
