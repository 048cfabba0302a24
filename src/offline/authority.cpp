/*
 * Passes the offline services' shared needs on to the mode gate, the data manager, the snapshot
 * store's transactions and the event queue.
 */
#include "offline/authority.h"

#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"

namespace game::OfflineAuthority {

bool IsActive() {
    return BrekOfflineModeGate::IsEnabled() && SnapshotStore::IsOpen();
}

std::shared_ptr<BrekUserData> UserInMemory() {
    const BrekDataManager* data = BrekDataManager::Instance();
    return data ? data->GetUserData() : nullptr;
}

void AllOrNothing(WriteKind kind, const std::function<void()>& work) {
    SnapshotStore::RunInTransaction(kind, work);
}

void AllOrNothing(WriteKind kind, const std::function<void(const SaveTransaction&)>& work) {
    SnapshotStore::RunInTransaction(kind, work);
}

void OfferEvent(std::string_view eventType, const base::JsonObject& payload) {
    // Outside the offline game, or with no store open, the event is dropped and the caller is not
    // told.
    if (IsActive()) OfflineEventQueue::Enqueue(eventType, base::JsonText(payload));
}

}  // namespace game::OfflineAuthority
