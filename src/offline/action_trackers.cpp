/*
 * Records player actions as events in the offline queue, one for each Emit that succeeds. An Emit
 * hands Track the event's type and a callback that writes its payload; Track makes the id, runs
 * the callback with it and queues the result. The callbacks run before Track returns, which is why
 * they can capture the caller's arguments by reference.
 */
#include "offline/action_trackers.h"

#include "core/player/user_data.h"
#include "offline/authority.h"
#include "offline/logic/reward_portal_play_session.h"
#include "store/logic/compact_guid.h"
#include "store/logic/tolerate.h"
#include "store/user/offline_event_queue.h"
#include "store/user/snapshot_store.h"

namespace game {
namespace {

// Returns the queued id, or an empty string when the store is closed or the block fails before
// queuedId is assigned.
std::string Track(std::string_view tracker, std::string_view eventType,
                  const std::function<std::string(const std::string& eventId)>& buildPayload) {
    if (!SnapshotStore::IsOpen()) return {};
    std::string queuedId;
    TolerateDescribed(fmt::format("[{}] Emit failed — ", tracker), [&] {
        // Made before the payload, because the purchase and reward portal payloads carry the same
        // id as their queue entry.
        const std::string eventId = NewCompactGuid();
        queuedId = OfflineEventQueue::EnqueueWithId(eventId, eventType, buildPayload(eventId));
    });
    return queuedId;
}

}  // namespace

std::string NonIapPurchaseTracker::Emit(const std::string& itemType, const std::string& itemCode, int quantity,
                                        BrekConstant::CurrencyType deductCurrency, int price) {
    return Track("NonIapPurchaseTracker", OfflineEventTypes::NonIapPurchase, [&](const std::string& eventId) {
        return NonIapPurchasePayloadBuilder::BuildJson(
            eventId, itemType, itemCode, quantity, NonIapPurchasePayloadBuilder::ItemTypeProperty,
            base::EnumName(deductCurrency), price, ResolveCurrentLevelId(), base::UtcNow());
    });
}

// Level 0 stands for no user in memory.
int NonIapPurchaseTracker::ResolveCurrentLevelId() {
    const auto user = OfflineAuthority::UserInMemory();
    return user ? user->CurrentLevel() : 0;
}

std::string DailyMissionActionTracker::Emit(int missionId, const std::string& actionCode) {
    return Track("DailyMissionActionTracker", OfflineEventTypes::DailyMissionAction, [&](const std::string&) {
        // Read once, so the action's time and the fallback date below cannot fall on two sides of
        // midnight.
        const base::DateTime now = base::UtcNow();
        const std::string checkin =
            SnapshotStore::ReadSingleton<UserInfoLocal>().value_or(UserInfoLocal()).LastCheckinDate;
        // Without a stored check-in date the current UTC date is sent in its place.
        return DailyMissionActionPayloadBuilder::BuildJson(missionId, actionCode, now,
                                                           checkin.empty() ? base::DateText(now) : checkin);
    });
}

std::string AlchemyActionTracker::Emit(int potId, const std::string& actionCode) {
    return Track("AlchemyActionTracker", OfflineEventTypes::AlchemyAction, [&](const std::string&) {
        return AlchemyActionPayloadBuilder::BuildJson(potId, actionCode, base::UtcNow());
    });
}

std::string RewardPortalPlayTracker::EmitFromMiniGameResult(const std::string& ticketType,
                                                            const std::string& currencyCode, int rewardAmount,
                                                            const std::string& minigameCode) {
    // The ad flag comes from the play session and not from the caller, so the session must still
    // describe this play when the result is emitted.
    return Emit(RewardPortalPlayEmitMapper::MapToEmitArgs(ticketType, currencyCode, rewardAmount, minigameCode,
                                                          RewardPortalPlaySession::StartRewardAdWatched(),
                                                          IsNoadsActive()));
}

std::string RewardPortalPlayTracker::Emit(const RewardPortalPlayEmitMapper::EmitArgs& play) {
    return Track("RewardPortalPlayTracker", OfflineEventTypes::RewardPortalPlay, [&](const std::string& eventId) {
        // A session with no start time reports the present moment as its start.
        return RewardPortalPlayPayloadBuilder::BuildJson(
            eventId, play, RewardPortalPlaySession::ElapsedSeconds(),
            RewardPortalPlaySession::StartedAtUtc().value_or(base::UtcNow()));
    });
}

// With no user in memory, ads count as not removed.
bool RewardPortalPlayTracker::IsNoadsActive() {
    const auto user = OfflineAuthority::UserInMemory();
    return user && user->IsRemovedAds();
}

}  // namespace game
