// Events that wait in the account's database to be sent to the back end. Only the few kinds that tell something
// which the snapshot does not are kept; every other kind is dropped on arrival. Nothing here raises the revision.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "store/user/user_rows.h"

namespace game {

namespace OfflineEventTypes {

inline constexpr std::string_view EndgameHistory = "ENDGAME_HISTORY";
inline constexpr std::string_view NonIapPurchase = "NON_IAP_PURCHASE";
inline constexpr std::string_view AlchemyAction = "ALCHEMY_ACTION";
inline constexpr std::string_view RewardPortalPlay = "REWARD_PORTAL_PLAY";
inline constexpr std::string_view DailyMissionAction = "DAILY_MISSION_ACTION";
inline constexpr std::array PushAllowList = {EndgameHistory, NonIapPurchase, AlchemyAction, RewardPortalPlay,
                                             DailyMissionAction};

bool IsAllowed(std::string_view eventType);

}  // namespace OfflineEventTypes

struct OfflineEventDetails {
    std::string txId;
    std::string correlationMatchId;
    std::optional<std::int64_t> clientTimestamp;  // now, when none is given
};

namespace OfflineEventQueue {

inline constexpr int MaxSendAttempts = 20;
inline constexpr int DefaultBatchSize = 50;

// Both answer the event's id, whether it was kept or dropped. An id that is already queued keeps its first event.
std::string Enqueue(std::string_view eventType, const std::string& payload, const OfflineEventDetails& details = {});
std::string EnqueueWithId(const std::string& eventId, std::string_view eventType, const std::string& payload,
                          const OfflineEventDetails& details = {});

std::vector<EventQueueRow> ReadBatch(int limit = DefaultBatchSize);  // oldest first
int QueuedCount();

// These answer how many events they deleted.
int RemoveBatch(const std::vector<std::string>& eventIds);
int MarkBatchFailed(const std::vector<std::string>& eventIds);  // gives an event up at MaxSendAttempts
int PurgeDisallowedEvents();

}  // namespace OfflineEventQueue

}  // namespace game
