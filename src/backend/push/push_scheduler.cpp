/*
 * Pushes the open save to the back end whenever its local revision is ahead of the synced one, or
 * when the referral configuration is wanted. The timer, the flushes and the coordinated pushes all
 * come through Tick, which sends the snapshot and then a batch of events. Send puts everything the
 * answer will need into _flight, and Land takes it out again before success or failure is recorded
 * in the save's meta. A claim waits in _pendingClaimCallback until Send moves it into the flight,
 * or in _parkedClaimCallback while another push is on its way.
 */
#include "backend/push/push_scheduler.h"

#include <fmt/format.h>

#include "backend/client/api_config.h"
#include "backend/client/api_utils.h"
#include "backend/exchange/user_state_records.h"
#include "backend/push/referral_session.h"
#include "backend/push/user_state_appliers.h"
#include "base/calendar.h"
#include "base/log.h"
#include "core/player/data_manager.h"
#include "core/player/offline_mode_gate.h"
#include "engine/scene/register.h"
#include "store/user/endgame_history_store.h"
#include "store/user/offline_event_queue.h"
#include "store/user/save_copies.h"
#include "store/user/snapshot_store.h"
#include "telemetry/push/logic/push_token_text.h"

namespace game {
namespace {

bool CanPush() {
    return BrekOfflineModeGate::IsEnabled() && SnapshotStore::IsOpen();
}

// The second version of the call also carries the referral configuration and the rewards that are owed.
bool UsesVersion2() {
    return APIConfig::Instance()->ReferralConfigCacheFlow;
}

// Pushes from the timer carry no claim, and calling an empty std::function would throw, so
// emptiness is checked here for every caller.
void Answer(const PushScheduler::ClaimCallback& claim, bool accepted) {
    if (claim) base::Guarded("PushScheduler/ClaimCallback", [&] { claim(accepted); });
}

// A section counts as content when it is a non-empty array or not an array at all, so only empty
// arrays count for nothing. Applied purchase ids are enough on their own, even if every section is
// empty.
bool HasPayload(const UserStatePushRequest& request) {
    const auto hasContent = [](const auto& section) {
        const base::JsonArray* rows = section.value().if_array();
        return !rows || !rows->empty();
    };
    return !request.AppliedIapTxIds.empty() ||
           std::ranges::any_of(base::ToJson(request.Sections).as_object(), hasContent);
}

UserStatePushV2Request CaptureRequest(const SnapshotMetaLocal& meta) {
    UserStatePushV2Request request;
    request.Sections = CapturePushSections();
    request.SchemaVersion = meta.SchemaVersion;
    request.DeviceId = APIUtils::GetDeviceId();
    // The offset is literal text in the pattern, so the time passed in has to be UTC.
    request.ClientUpdatedAt = base::FormatTime(base::UtcNow(), "yyyy-MM-ddTHH:mm:ss.fffffff+00:00");
    request.AppliedIapTxIds = SnapshotStore::ReadAppliedIapTxIds();
    return request;
}

}  // namespace

REGISTER_COMPONENT(PushScheduler);

PushScheduler* PushScheduler::EnsureInstance() {
    if (!Instance()) base::Log("[PushScheduler] EnsureInstance created the scheduler");
    return InstanceOrNew();
}

// A call while the timer runs changes nothing: the old interval stays and the failure count is not
// reset.
void PushScheduler::StartTicking(float intervalSeconds) {
    if (!BrekOfflineModeGate::IsEnabled() || IsTicking()) return;
    _consecutiveFailures = 0;
    if (SnapshotStore::IsOpen()) {
        EndgameHistoryStore::PromoteAllToQueue();
        if (const int purged = OfflineEventQueue::PurgeDisallowedEvents()) {
            base::Log("[PushScheduler] StartTicking purged {} legacy non-allow-listed event_queue rows", purged);
        }
    }
    _timer = Repeat(intervalSeconds, intervalSeconds, [this] { Tick(); });
    base::Log("[PushScheduler] StartTicking interval={}s", intervalSeconds);
}

void PushScheduler::StopTicking() {
    if (!IsTicking()) return;
    _timer.Stop();
    base::Log("[PushScheduler] StopTicking");
}

// A snapshot already on its way holds back the events too. One started by this very tick does not:
// the batch follows it without waiting for its answer. With the gate off, the timer stops itself
// here.
void PushScheduler::Tick() {
    base::Log("[PushScheduler] Tick fired gate={} storeOpen={} pushInFlight={} eventsInFlight={} consecFails={}",
              BrekOfflineModeGate::IsEnabled(), SnapshotStore::IsOpen(), _flight != nullptr, _events.IsInFlight(),
              _consecutiveFailures);
    if (!BrekOfflineModeGate::IsEnabled()) return StopTicking();
    if (!SnapshotStore::IsOpen() || _flight) return;
    TickSnapshotPush();
    _events.SendBatch();
}

void PushScheduler::OnTokenRejected() {
    StopTicking();
    _events.Abandon();
    _rePushPending = false;
    // The flight, the flags and all three claims are taken out before the first claim is answered,
    // so a claim that calls back into the scheduler finds nothing on its way.
    const Flight lost = _flight ? *_flight : Flight();
    _flight.reset();
    // The lost push had used up the request for the configuration, so it is armed again for a
    // later one.
    if (lost.askedForReferral) ReferralConfigRefreshRequest::Arm();
    for (const auto& claim : {lost.claim, TakeClaimCallback(), std::exchange(_parkedClaimCallback, {})})
        Answer(claim, false);
}

// Works whether or not the timer runs. The check comes first because Tick would stop the timer if
// the gate were off.
void PushScheduler::ForceFlush() {
    if (CanPush()) Tick();
}

void PushScheduler::OnApplicationPause(bool paused) {
    if (paused) ForceFlush();
}

void PushScheduler::SendCoordinatedPush() {
    if (!CanPush()) return;
    if (!_flight) return Tick();
    // Several calls during one flight end in a single follow-up push.
    _rePushPending = true;
}

void PushScheduler::SendCoordinatedPushWithCallback(ClaimCallback onDone) {
    // Only one claim can be parked; a second one during the same flight is refused at once.
    if (!CanPush() || (_flight && _parkedClaimCallback)) return Answer(onDone, false);
    if (_flight) {
        _parkedClaimCallback = std::move(onDone);
        _rePushPending = true;
    } else {
        _pendingClaimCallback = std::move(onDone);
        TickForClaim();
    }
}

// A push that is sent takes the claim along; one that is still here had nothing to ride on.
void PushScheduler::TickForClaim() {
    // Send empties _pendingClaimCallback when it takes the claim. If the save was unchanged, empty
    // or still waiting for the back end's copy, the claim is still there and is answered with
    // false.
    Tick();
    Answer(TakeClaimCallback(), false);
}

void PushScheduler::TickSnapshotPush() {
    // A garden begun anew after a loss would go over the back end's copy, which may hold the lost one's progress.
    if (SaveCopies::AwaitsBackEndCopy(SnapshotStore::OpenDbName())) {
        return base::Log(
            "[PushScheduler] TickSnapshotPush the garden began anew and the back end's copy is not yet seen — "
            "skipping");
    }
    const SnapshotMetaLocal meta = SnapshotStore::LoadSnapshotMeta();
    // If a push asked at 60 s, a tick at 120 s finds 60 s gone and does nothing, while one at 180
    // s finds the full 120 and arms the request. ShouldRearm also ends the cycle, so it answers
    // true once until the next push that asks.
    if (UsesVersion2() && ReferralConfigRefreshCycle::ShouldRearm(engine::RealTime())) {
        base::Log("[PushScheduler] referral configuration asked for again at {}s",
                  ReferralConfigRefreshCycle::Format(engine::RealTime()));
        ReferralConfigRefreshRequest::Arm();
    }
    const bool latch = UsesVersion2() && ReferralConfigRefreshRequest::IsArmed();
    const bool dirty = meta.SyncedRev < meta.LocalRev;
    if (!dirty && !latch)
        return base::Log("[PushScheduler] TickSnapshotPush no local changes since last sync — skipping");

    UserStatePushV2Request request = CaptureRequest(meta);
    const bool hasPayload = HasPayload(request);
    // The label and the value turn round together: an empty request reads hasPayload=false with
    // the second version and allEmpty=true with the first.
    base::Log("[PushScheduler] TickSnapshotPush sections {}={} towers={} powerups={} missions={} appliedIaps={}",
              UsesVersion2() ? "hasPayload" : "allEmpty", UsesVersion2() ? hasPayload : !hasPayload,
              request.Sections.Towers.size(), request.Sections.Powerups.size(), request.Sections.Missions.size(),
              request.AppliedIapTxIds.size());
    // A skip leaves the latch armed, since only Send consumes it, so the request waits for a push
    // that has something to carry.
    if (ReferralPushSendRule::Decide(dirty, latch, hasPayload) == PushSendDecision::Skip) {
        if (!UsesVersion2()) return base::Log("[PushScheduler] TickSnapshotPush nothing to push — skipping");
        return base::Log("[PushScheduler] TickSnapshotPush nothing to push — skipping dirty={} latch={}", dirty, latch);
    }
    Send(std::move(request), meta.LocalRev);
}

void PushScheduler::Send(UserStatePushV2Request request, std::int64_t revision) {
    // From here on Tick returns early, which keeps a second snapshot from starting.
    _flight = std::make_unique<Flight>();
    Flight& flight = *_flight;
    flight.dbName = SnapshotStore::OpenDbName();
    // With revision 8 sent and the save at 10 when the answer comes, SyncedRev becomes 8, and 8 <
    // 10 keeps the save dirty for the next tick.
    flight.revAtSend = revision;
    flight.claim = TakeClaimCallback();
    if (UsesVersion2()) {
        // The latch is consumed by whichever push goes out, one sent for local changes as much as
        // one sent only for the configuration.
        flight.askedForReferral = ReferralConfigRefreshRequest::TryConsume();
        flight.referralEpoch = ReferralSessionEpoch::Current();
        flight.referralSequence = ReferralConfigAcceptGate::IssueSequence();
    }
    if (flight.askedForReferral) {
        ReferralConfigRefreshCycle::MarkConsumed(engine::RealTime());
        request.IncludeReferralConfig = true;
    }

    const std::string url = APIConfig::Instance()->GetURI(UsesVersion2() ? RequestString::USER_STATE_SAVE_SNAPSHOT_V2
                                                                         : RequestString::USER_STATE_SAVE_SNAPSHOT);
    const std::string referral =
        UsesVersion2() ? fmt::format(" includeReferralData={} seq={}", flight.askedForReferral, flight.referralSequence)
                       : "";
    base::Log("[PushScheduler] TickSnapshotPush POST {} schemaVer={} deviceId={} appliedIapIds={} towersInBody={}{}",
              url, request.SchemaVersion, PushTokenRedaction::Tail(request.DeviceId), request.AppliedIapTxIds.size(),
              request.Sections.Towers.size(), referral);
    // The flight is the request's owner, so destroying it silences all three handlers. Land moves
    // only the pointer, so the flight keeps its address while an answer is being handled.
    APIUtils::PostAPI<UserStatePushV2Response>(
        &flight, request, url, [this](const UserStatePushV2Response& answer) { OnPushSucceeded(answer); },
        [this] { OnPushFailure("timeout"); }, [this](const ErrorResponse&) { OnPushFailure("error"); });
}

// Ends the flight and starts the push that waited for it. Gives null when the flight's save is no longer the open one.
std::unique_ptr<PushScheduler::Flight> PushScheduler::Land() {
    // _flight must be empty before the follow-up starts; otherwise Tick would return at once and
    // the parked claim would be refused.
    std::unique_ptr<Flight> flight = std::move(_flight);
    if (std::exchange(_rePushPending, false)) {
        _pendingClaimCallback = std::exchange(_parkedClaimCallback, {});
        TickForClaim();
    }
    // The player may have switched saves meanwhile, and this answer's revision must not be written
    // into another save's meta.
    if (flight->dbName != SnapshotStore::OpenDbName()) return nullptr;
    return flight;
}

void PushScheduler::OnPushSucceeded(const UserStatePushV2Response& answer) {
    const std::unique_ptr<Flight> flight = Land();
    if (!flight) return;
    _consecutiveFailures = 0;
    base::Log("[PushScheduler] TickSnapshotPush SUCCESS — server currentVersion={}", answer.CurrentVersion);
    SnapshotStore::UpdateSnapshotMeta([&](SnapshotMetaLocal& meta) {
        meta.CurrentVersion = answer.CurrentVersion;
        meta.LastSyncSuccessAt = base::UnixNowMs();
        meta.ConsecutiveSyncFailures = 0;
        meta.SyncedRev = flight->revAtSend;  // what has changed since goes with the next push
    });
    // Answered after the meta is written, so the claim already sees the save as synced.
    Answer(flight->claim, true);

    if (!UsesVersion2()) return;
    if (UserStateAppliers::ApplyPendingRewards(answer.PendingRewards).AnyApplied()) UserStateAppliers::ReloadPlayer();
    // The epoch and number are those of the sending, not of now, so the answer can be judged by
    // the login it was asked under.
    if (answer.ReferralConfig)
        ReferralConfigIngest::Accept(*answer.ReferralConfig, flight->referralEpoch, flight->referralSequence);
}

// SyncedRev stays as it was, so a save with local changes is still dirty and goes again with the
// next tick.
void PushScheduler::OnPushFailure(std::string_view reason) {
    const std::unique_ptr<Flight> flight = Land();
    if (!flight) return;
    base::Log("[PushScheduler] TickSnapshotPush {}", base::ToUpper(reason));
    ++_consecutiveFailures;
    SnapshotStore::UpdateSnapshotMeta([&](SnapshotMetaLocal& meta) {
        meta.LastSyncAttemptAt = base::UnixNowMs();
        meta.ConsecutiveSyncFailures = _consecutiveFailures;
    });
    base::LogWarning("[PushScheduler] push {} — consecutive failures: {}", reason, _consecutiveFailures);
    if (_consecutiveFailures >= MaxConsecutiveFailures) {
        base::LogError(
            "[PushScheduler] hit MaxConsecutiveFailures ({}) — stopping ticks. Will restart on next StartTicking().",
            MaxConsecutiveFailures);
        StopTicking();
    }
    Answer(flight->claim, false);
    // Without this the configuration would not be asked for again until the 120 s cycle ran out.
    if (flight->askedForReferral) ReferralConfigRefreshRequest::Arm();
}

}  // namespace game
