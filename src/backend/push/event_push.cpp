/*
 * Sends queued offline events to the back end, one batch at a time, and settles the queue by the
 * answer. SendBatch records the ids and the save they came from in _batch; Land closes that batch
 * and says which ids may still be touched. An accepted batch is removed and a failed one is
 * marked.
 */
#include "backend/push/event_push.h"

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"

namespace game {

constexpr char kAccepted[] = "SUCCESS";

void EventPush::SendBatch() {
    // An open batch blocks the next, so the same events are not sent twice at once.
    if (_batch) return;
    // Purged before the read, so disallowed events do not get into the batch.
    OfflineEventQueue::PurgeDisallowedEvents();
    const std::vector<EventQueueRow> rows = OfflineEventQueue::ReadBatch();
    if (rows.empty()) return;

    Batch& batch = _batch.emplace();
    batch.dbName = SnapshotStore::OpenDbName();
    UserStateEventsBatchRequest request{.DeviceId = APIUtils::GetDeviceId()};
    for (const EventQueueRow& row : rows) {
        request.Events.push_back({row.EventId, row.EventType, row.EventPayload, row.ClientTimestamp});
        batch.eventIds.push_back(row.EventId);
    }

    // Any other status leaves the events for the next tick, without counting against them.
    const auto onAnswer = [this](const UserStateEventsBatchResponse& answer) {
        const std::vector<std::string> ids = Land();
        if (!ids.empty() && answer.Status == kAccepted) OfflineEventQueue::RemoveBatch(ids);
    };
    // Takes whatever arguments come, because it serves as both failure callbacks of PostAPI.
    const auto onFailure = [this](auto&&...) {
        if (const std::vector<std::string> ids = Land(); !ids.empty()) OfflineEventQueue::MarkBatchFailed(ids);
    };
    APIUtils::PostAPI<UserStateEventsBatchResponse>(
        &batch, request, APIConfig::Instance()->GetURI(RequestString::USER_STATE_SAVE_EVENTS), onAnswer, onFailure,
        onFailure);
}

// Gives no ids when the batch's save is no longer the open one.
std::vector<std::string> EventPush::Land() {
    // Emptied first, so sending can resume whatever the outcome. It must run once per batch, since
    // value() throws when none is open.
    const Batch batch = std::exchange(_batch, {}).value();
    // If the batch came from save A and B is open when the answer arrives, the list is empty and
    // B's queue stays untouched.
    return batch.dbName == SnapshotStore::OpenDbName() ? batch.eventIds : std::vector<std::string>();
}

}  // namespace game
