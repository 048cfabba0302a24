/*
 * Saves the drop of a killed elite at once and then asks the game to refresh what it shows.
 * GrantBounty checks the game mode and the store, then passes the drop to GrantFlower or
 * GrantPowerUp; each writes first and runs its refresh hook last. WouldMutate applies the same
 * conditions without writing, so the two must be changed together.
 */
#include "offline/rewards/elite_bounty_service.h"

#include <fmt/format.h>

#include "base/global.h"
#include "offline/currency/currency_service.h"
#include "offline/logic/elite_bounty.h"
#include "offline/logic/powerup_catalog.h"
#include "offline/powerups/powerup_service.h"
#include "store/logic/clamped_math.h"
#include "store/user/snapshot_store.h"

namespace game {

std::string EliteBountyGrantResult::ToString() const {
    return fmt::format("EliteBountyGrantResult(Code={})", base::EnumName(Code));
}

// Keeps the order of the candidates: A, B, A with both buyable gives A, B.
std::vector<std::string> EliteBountyPool::BuildBuyablePool(const std::vector<std::string>& candidateCodes) {
    std::vector<std::string> pool;
    for (const std::string& code : candidateCodes) {
        if (PowerupCatalog::IsBuyable(code) && std::ranges::count(pool, code) == 0) pool.push_back(code);
    }
    return pool;
}

namespace EliteBountyService {
namespace {

using enum EliteBountyGrantCode;

bool IsOfflineGame() {
    const auto& provider = InstalledHooks().OfflineModeEnabledProvider;
    // An empty std::function throws when called, so a provider that is not installed is read as
    // the game not being offline.
    return provider && provider();
}

void RunIfInstalled(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

Hooks& InstalledHooks() {
    return base::Global<Hooks>();
}

bool WouldMutate(const EliteBountyResult& bounty) {
    if (!IsOfflineGame() || !SnapshotStore::IsOpen()) return false;
    if (bounty.Outcome == EliteBountyOutcome::PowerUp) return PowerupCatalog::Get(bounty.PowerUpId) != nullptr;
    return bounty.Outcome == EliteBountyOutcome::Flower && bounty.FlowerAmount > 0;
}

EliteBountyGrantResult GrantBounty(const EliteBountyResult& bounty) {
    // Tested before the mode and the store, so an elite that dropped nothing gives OK_NONE even
    // when neither would allow a grant.
    if (bounty.Outcome == EliteBountyOutcome::None) return {OK_NONE};
    if (!IsOfflineGame()) return {SKIPPED_OFFLINE_DISABLED};
    if (!SnapshotStore::IsOpen()) return {STORE_NOT_OPEN};
    if (bounty.Outcome == EliteBountyOutcome::PowerUp) return GrantPowerUp(bounty.PowerUpId);
    if (bounty.Outcome == EliteBountyOutcome::Flower) return GrantFlower(bounty.FlowerAmount);
    return {OK_NONE};
}

// The mode and the store are checked in GrantBounty, not here, so a direct caller must check them
// first. An amount of 0 or less is refused before any write.
EliteBountyGrantResult GrantFlower(int amount) {
    if (amount < 1) return {INVALID_AMOUNT};
    // What the player won in the battle they play: refused, they are told, and it is not theirs.
    SnapshotStore::MutateProperty(WriteKind::PlayersAction,
                                  [&](auto& row) { row.Flower = AddClamped(row.Flower, amount); });
    CurrencyService::LogCreditEvent(BrekConstant::CurrencyType::FLOWER, amount, Reason);
    RunIfInstalled(InstalledHooks().RefreshCurrencyHeaderInMemory);
    return {OK_FLOWER};
}

EliteBountyGrantResult GrantPowerUp(const std::string& powerUpId) {
    // AddUsesToStore takes any code, so this lookup is what keeps an unknown one out of the save.
    // It asks only that the power-up exists, not that it is buyable; BuildBuyablePool applies that
    // rule.
    if (!PowerupCatalog::Get(powerUpId)) return {UNKNOWN_POWERUP};
    PowerupService::AddUsesToStore(WriteKind::PlayersAction, powerUpId, 1);
    RunIfInstalled(InstalledHooks().RefreshPowerupsInMemory);
    return {OK_POWERUP};
}

}  // namespace EliteBountyService
}  // namespace game
