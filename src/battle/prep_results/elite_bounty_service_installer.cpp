// Connects the offline service that pays elites' bounties to the player's state in memory.
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "engine/scene/frame.h"
#include "offline/currency/currency_service.h"
#include "offline/rewards/elite_bounty_service.h"

namespace game {
namespace {

void RefreshPowerUps() {
    BrekDataManager* player = BrekDataManager::Instance();
    if (!player) return;
    player->HydrateFromStore();
    player->RefreshUpgradeNoti();
}

void Install() {
    EliteBountyService::InstalledHooks() = {
        .OfflineModeEnabledProvider = &BrekOfflineModeGate::IsEnabled,
        .RefreshCurrencyHeaderInMemory = &CurrencyService::ReloadHeaderFromSnapshot,
        .RefreshPowerupsInMemory = &RefreshPowerUps,
    };
}

const engine::StartUpHook kInstall(engine::StartUp::AfterFirstScene, "EliteBountyServiceInstaller", &Install);

}  // namespace
}  // namespace game
