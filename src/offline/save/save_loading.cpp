/*
 * Copies the save into the player's state section by section. HydrateFromStore checks the mode,
 * the store and the data manager once, then runs a fixed series of steps through SafeHydrate,
 * typically a SaveReader read followed by a SaveApplier or EconomyApplier write. Where an optional
 * read answers nothing, the player's state is left as it was.
 */
#include "offline/save/save_loading.h"

#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/economy_applier.h"
#include "core/player/mini_game_plays.h"
#include "core/player/offline_mode_gate.h"
#include "core/player/save_applier.h"
#include "offline/levels/enemy_service.h"
#include "offline/levels/level_service.h"
#include "offline/minigames/mini_game_service.h"
#include "offline/save/save_reader.h"
#include "store/user/snapshot_store.h"

namespace game::SaveLoading {
namespace {

void HydrateLuckySpinInfo() {
    SafeHydrate("LuckySpin", [] { EconomyApplier::Apply(SaveReader::LuckyWheel()); });
}

}  // namespace

// A section that throws halfway keeps what it had already written, since nothing is undone here.
// Only std::exception and the types derived from it are caught; anything else leaves the function
// and ends the load.
void SafeHydrate(std::string_view section, const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        base::LogWarning("[BrekDataManager] HydrateFromStore: '{}' failed — {}: {}", section,
                         detail::ClassName(typeid(error)), error.what());
    }
}

void HydrateFromStore() {
    if (!BrekOfflineModeGate::IsEnabled() || !SnapshotStore::IsOpen() || !BrekDataManager::Instance()) return;
    SafeHydrate("UpgradeTowerData (baseline)", SaveApplier::ApplyBaselinePrices);
    // An empty optional means that the save has no such row; applying defaults instead would
    // overwrite the balances in memory.
    SafeHydrate("Property", [] {
        if (const auto balances = SaveReader::Balances()) SaveApplier::ApplyBalances(*balances);
    });
    SafeHydrate("UserInfo", [] {
        if (const auto profile = SaveReader::Profile()) SaveApplier::ApplyProfile(*profile);
    });
    SafeHydrate("LevelProgression", [] {
        if (const auto progress = SaveReader::Progress()) SaveApplier::ApplyProgress(*progress);
    });
    SafeHydrate("LevelMapInfo", [] { SaveApplier::ApplyLevelMap(LevelService::GetLocalLevelMapInfo()); });
    SafeHydrate("Enemies", [] { SaveApplier::ApplyEnemies(EnemyService::GetLocalEnemyConfigs()); });
    SafeHydrate("DailyReward", [] {
        if (const auto day = SaveReader::DailyRewardDay()) SaveApplier::ApplyDailyRewardDay(*day);
    });
    // The row's mere presence marks the reward as paid; its contents are not looked at.
    SafeHydrate("ComeBackReward", [] {
        if (SaveReader::HoldsComeBackReward()) SaveApplier::ApplyComeBackRewardPaid();
    });
    SafeHydrate("TutorialProgress", SaveApplier::ApplyTutorialProgress);
    HydrateLuckySpinInfo();
    SafeHydrate("Flags", [] {
        if (const auto rated = SaveReader::RatedApp()) SaveApplier::ApplyRatedApp(*rated);
    });
    // The read sits inside the lambda with the write, so a read that throws is caught as well.
    SafeHydrate("Towers", [] { SaveApplier::ApplyTowers(SaveReader::Towers()); });
    SafeHydrate("Powerups", [] { EconomyApplier::ApplyHeldPowerUps(SaveReader::PowerUps()); });
    SafeHydrate("AlchemyPots", [] { EconomyApplier::Apply(SaveReader::AlchemistPots()); });
    // Their own services build these two lists; reading them here brings a broken table to light.
    SafeHydrate("Missions", [] { SnapshotStore::ReadAll<UserMissionLocal>(); });
    SafeHydrate("LevelCompleted", [] { SnapshotStore::ReadAll<UserLevelCompletedLocal>(); });
    SafeHydrate("MiniGames", [] { MiniGamePlays::Hold(MiniGameService::GetAllRemainingPlaysLocal()); });
}

}  // namespace game::SaveLoading
