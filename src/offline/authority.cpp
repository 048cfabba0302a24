#include "offline/authority.h"

#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "offline/currency/currency_service.h"
#include "offline/save/save_loading.h"
#include "store/logic/tolerate.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"

namespace game::OfflineAuthority {
namespace {

void RunOrRestore(const std::function<void()>& work, void (*restoreMemory)()) {
    try {
        SnapshotStore::RunInTransaction(work);
    } catch (...) {
        Tolerate("[OfflineAuthority] the player's state could not be read again after a failed write: ", restoreMemory);
        throw;
    }
}

}  // namespace

bool IsActive() {
    return BrekOfflineModeGate::IsEnabled() && SnapshotStore::IsOpen();
}

std::shared_ptr<BrekUserData> UserInMemory() {
    const BrekDataManager* data = BrekDataManager::Instance();
    return data ? data->GetUserData() : nullptr;
}

std::shared_ptr<BrekTowerData> TowersInMemory() {
    const BrekDataManager* data = BrekDataManager::Instance();
    return data ? data->GetTowerData() : nullptr;
}

void AllOrNothing(const std::function<void()>& work) {
    RunOrRestore(work, CurrencyService::ReloadHeaderFromSnapshot);
}

void AllOrNothingWithReload(const std::function<void()>& work) {
    RunOrRestore(work, SaveLoading::HydrateFromStore);
}

void OfferEvent(std::string_view eventType, const base::JsonObject& payload) {
    if (IsActive()) OfflineEventQueue::Enqueue(eventType, base::JsonText(payload));
}

}  // namespace game::OfflineAuthority
