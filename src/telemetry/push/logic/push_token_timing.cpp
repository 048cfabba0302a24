/*
 * Works out when retries are due, settles each outside call once, and holds the rules for
 * uploading and deleting a token. It starts no timers: callers pass in the time, and nothing
 * expires until they ask. A call goes through Track, the launch, MarkLaunched and then Answer,
 * while Tick delivers held answers and timeouts. Settling is atomic and the tracker's list is
 * locked, so answers may come from other threads; the backoff, policy and clock guards have no
 * such protection and need one thread at a time.
 */
#include "telemetry/push/logic/push_token_timing.h"

#include "base/strings.h"
#include "telemetry/push/logic/push_token_ports.h"
#include "telemetry/push/logic/push_token_text.h"

namespace game {
namespace {

constexpr std::int64_t kMaxMs = std::numeric_limits<std::int64_t>::max();

// Stops at the maximum instead of overflowing. Testing now > 0 first keeps the subtraction in
// range, and both callers pass a delay that is not negative.
std::int64_t SaturatingAdd(std::int64_t now, std::int64_t delay) {
    return now > 0 && delay > kMaxMs - now ? kMaxMs : now + delay;
}

}  // namespace

std::int64_t PushTokenBackoff::DelayAfterAttempt(int attempt) {
    constexpr std::int64_t kDelays[] = {5000, 15000, 30000, 60000, 120000};
    if (attempt < 1) return 0;
    // Attempts count from 1: the first reads 5000, the fifth 120000, and from the sixth on the
    // maximum applies.
    return attempt <= 5 ? kDelays[attempt - 1] : MaxDelayMs;
}

std::int64_t PushTokenBackoff::RecordFailure(std::int64_t nowMs, bool networkReachable) {
    // A failure while offline repeats the current wait from the new time: after two counted
    // failures it is 15000 again. With none counted yet the wait is still 5000, not 0.
    if (networkReachable && _attempts < std::numeric_limits<int>::max()) ++_attempts;
    const std::int64_t delay = _attempts < 1 ? 5000 : DelayAfterAttempt(_attempts);
    _lastFailureAtMs = nowMs;
    _nextAttemptAtMs = SaturatingAdd(nowMs, delay);
    _hasFailed = true;
    return delay;
}

bool PushTokenBackoff::IsDue(std::int64_t nowMs) const {
    // After a failure at 100000 with a 5000 wait this is true from 105000 on, and also at 99999,
    // since a clock that went back must not stretch the wait.
    return !_hasFailed || nowMs >= _nextAttemptAtMs || nowMs < _lastFailureAtMs;
}

// Zero exactly when IsDue is true.
std::int64_t PushTokenBackoff::RemainingMs(std::int64_t nowMs) const {
    return _hasFailed && nowMs < _nextAttemptAtMs && nowMs >= _lastFailureAtMs ? _nextAttemptAtMs - nowMs : 0;
}

std::shared_ptr<PushTokenSettleOnce> PushTokenSettleOnce::Begin(std::int64_t nowMs, std::int64_t capMs) {
    auto settle = std::make_shared<PushTokenSettleOnce>();
    settle->_startedAtMs = nowMs;
    // A negative cap counts as 0, so the call is past its cap from the start.
    settle->_deadlineMs = SaturatingAdd(nowMs, capMs < 0 ? 0 : capMs);
    return settle;
}

bool PushTokenSettleOnce::TryComplete() {
    int pending = 0;
    // Only one caller can move the state away from 0, so an answer and a timeout cannot both win.
    // The cap is not checked: a late answer still counts if no Tick has expired the call. The
    // values follow the order of PushTokenSettleState, to which State casts them.
    return _state.compare_exchange_strong(pending, 1, std::memory_order_acq_rel);
}

bool PushTokenSettleOnce::TryExpire(std::int64_t nowMs) {
    int pending = 0;
    return IsPastCap(nowMs) && _state.compare_exchange_strong(pending, 2, std::memory_order_acq_rel);
}

// The constructing thread is taken as the main thread, so build the tracker on the thread that
// calls Tick.
PushTokenCallTracker::PushTokenCallTracker(IPushTokenLog* log, std::string tag)
    : _mainThreadId(std::this_thread::get_id()), _log(log), _tag(std::move(tag)) {}

// Call this before launching: Tick looks only at listed calls, so an answer held on an unlisted
// one would never run. A null settle gives a null call, which MarkLaunched and Answer ignore.
std::shared_ptr<PushTokenCallTracker::Call> PushTokenCallTracker::Track(std::shared_ptr<PushTokenSettleOnce> settle,
                                                                        std::function<void()> onTimedOut) {
    if (!settle) return nullptr;
    auto call = std::make_shared<Call>(Call{std::move(settle), onTimedOut ? std::move(onTimedOut) : [] {}});
    const std::lock_guard lock(_lock);
    _calls.push_back(call);
    return call;
}

// Until this is set, even an answer on the main thread is held, so the callback cannot run in the
// middle of the code that launches the call.
void PushTokenCallTracker::MarkLaunched(const std::shared_ptr<Call>& call) {
    if (!call) return;
    const std::lock_guard lock(_lock);
    call->Launched = true;
}

// True means this answer settled the call, though its delivery may still wait for Tick. A second
// answer, or one after the timeout, returns false and is dropped.
bool PushTokenCallTracker::Answer(const std::shared_ptr<Call>& call, std::function<void()> deliver) {
    if (!call || !call->Settle->TryComplete()) return false;
    if (!deliver) deliver = [] {};
    bool now = false;
    {
        const std::lock_guard lock(_lock);
        if (call->Launched && std::this_thread::get_id() == _mainThreadId) {
            std::erase(_calls, call);
            now = true;
        } else {
            call->Held = std::move(deliver);
        }
    }
    // Run after the lock is released, because the callback may track or answer another call and
    // the mutex is not recursive.
    if (now) Run(deliver);
    return true;
}

void PushTokenCallTracker::Tick(std::int64_t nowMs) {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(_lock);
        std::erase_if(_calls, [&](const std::shared_ptr<Call>& call) {
            if (call->Held) return due.push_back(std::move(call->Held)), true;
            // If another thread has completed the call but not yet stored Held, TryExpire fails
            // and the call stays listed, so the next Tick delivers the answer.
            if (call->Settle->TryExpire(nowMs)) return due.push_back(call->OnTimedOut), true;
            return false;
        });
    }
    // Outside the lock for the same reason as in Answer.
    for (const auto& action : due) Run(action);
}

// Includes answered calls whose delivery still waits for Tick.
std::size_t PushTokenCallTracker::InFlightCount() const {
    const std::lock_guard lock(_lock);
    return _calls.size();
}

// Catching here keeps one throwing callback from stopping the others that the same Tick has
// collected.
void PushTokenCallTracker::Run(const std::function<void()>& action) const {
    try {
        action();
    } catch (const std::exception& error) {
        if (_log) _log->Warn(_tag + "callback threw " + PushTokenLogText::Fault(error));
    }
}

PushTokenFetchResult PushTokenFetchResult::Fetched(const std::string& token) {
    return base::IsBlank(token) ? Failed() : PushTokenFetchResult{PushTokenCallStatus::Succeeded, token};
}

// The first reason that applies is returned, so a guest who is not allowed gets GuestNotAllowed
// even with no token.
PushTokenUploadDecision PushTokenUploadPolicy::Decide(const std::string& accountKey, bool hasSession, bool isGuest,
                                                      const std::string& token) const {
    if (base::IsBlank(accountKey) || !hasSession) return PushTokenUploadDecision::NoSession;
    if (isGuest && !GuestAllowed) return PushTokenUploadDecision::GuestNotAllowed;
    const std::string hash = PushTokenHash::Of(token);
    if (hash.empty()) return PushTokenUploadDecision::NoToken;
    // Both must match: a token acknowledged for A still has to be uploaded for B.
    if (accountKey == AckedAccountKey && hash == AckedTokenHash) return PushTokenUploadDecision::AlreadyAcked;
    return PushTokenUploadDecision::Upload;
}

void PushTokenUploadPolicy::MarkAcked(const std::string& accountKey, const std::string& token) {
    const std::string hash = PushTokenHash::Of(token);
    if (base::IsBlank(accountKey) || hash.empty()) return;
    // Only the last pair is remembered, so after an acknowledgement for B, going back to A uploads
    // again.
    AckedAccountKey = accountKey;
    AckedTokenHash = hash;
}

// Moves the acknowledgement to the new key, so a renamed account does not upload the same token
// again.
void PushTokenUploadPolicy::Rekey(const std::string& oldAccountKey, const std::string& newAccountKey) {
    if (!base::IsBlank(oldAccountKey) && !base::IsBlank(newAccountKey) && oldAccountKey == AckedAccountKey)
        AckedAccountKey = newAccountKey;
}

// Success is read only for Body. NoResponse takes the default and becomes Transient, while a call
// that hit its cap is kept apart as NoAnswer.
PushTokenUploadVerdict PushTokenUploadClassifier::Classify(const PushTokenUploadAnswer& answer) {
    switch (answer.Kind) {
        case PushTokenUploadAnswerKind::Body:
            return answer.Success ? PushTokenUploadVerdict::Acked : PushTokenUploadVerdict::Rejected;
        case PushTokenUploadAnswerKind::ErrorBody: return PushTokenUploadVerdict::Rejected;
        case PushTokenUploadAnswerKind::CapHit: return PushTokenUploadVerdict::NoAnswer;
        default: return PushTokenUploadVerdict::Transient;
    }
}

bool PushTokenDeletePolicy::DependsOnRecord(PushTokenDeleteEvent event) {
    return event == PushTokenDeleteEvent::Boot || event == PushTokenDeleteEvent::SessionStarted;
}

PushTokenDeleteReason PushTokenDeletePolicy::ExplicitReason(PushTokenDeleteEvent event) {
    switch (event) {
        case PushTokenDeleteEvent::LoggingOut: return PushTokenDeleteReason::Logout;
        case PushTokenDeleteEvent::AccountDeleted: return PushTokenDeleteReason::Delete;
        case PushTokenDeleteEvent::EnvironmentReset: return PushTokenDeleteReason::Env;
        default: return PushTokenDeleteReason::None;
    }
}

PushTokenDeleteReason PushTokenDeletePolicy::Decide(PushTokenDeleteEvent event, bool deviceRecordPresent,
                                                    bool deletePending, const std::string& boundAccountKey,
                                                    const std::string& startingAccountKey) {
    // Logout, account deletion and environment reset give their reason whatever the record holds.
    if (!DependsOnRecord(event)) return ExplicitReason(event);
    if (!deviceRecordPresent) return PushTokenDeleteReason::Upgrade;
    // None means no new reason here: a delete already pending keeps the one it has.
    if (deletePending || event == PushTokenDeleteEvent::Boot) return PushTokenDeleteReason::None;
    // With A bound, B starting gives Switch; A starting again, or nothing bound, gives None.
    if (base::IsBlank(startingAccountKey) || base::IsBlank(boundAccountKey) || startingAccountKey == boundAccountKey)
        return PushTokenDeleteReason::None;
    return PushTokenDeleteReason::Switch;
}

PushTokenDeleteDecision PushTokenDeletePolicy::Decide(PushTokenDeleteEvent event,
                                                      const PushTokenRead<PushTokenDeviceRecord>& device,
                                                      const std::string& startingAccountKey) {
    // A failed read must stop here, or it would pass for an absent record below and cause an
    // Upgrade delete. Events that do not need the record are still decided.
    if (DependsOnRecord(event) && device.IsFailed()) return PushTokenDeleteDecision::NotDecided();
    if (device.IsFound())
        return PushTokenDeleteDecision::Decided(Decide(event, true,
                                                       device.Value->PendingDeleteReason != PushTokenDeleteReason::None,
                                                       device.Value->BoundAccountKey, startingAccountKey));
    return PushTokenDeleteDecision::Decided(Decide(event, false, false, {}, startingAccountKey));
}

bool PushTokenTickPacer::TryTick(std::int64_t nowMs) {
    // With an interval of 1000 and the last tick at 5000, 5999 is refused and 6000 accepted. 4000
    // is accepted too, so a clock that went back does not stall the ticks.
    if (_started && nowMs - _lastTickMs >= 0 && nowMs - _lastTickMs < IntervalMs) return false;
    _started = true;
    _lastTickMs = nowMs;
    return true;
}

std::int64_t PushTokenMonotonicGuard::FromSeconds(double seconds) {
    const double ms = seconds * 1000.0;
    // The upper bound is 2 to the 63rd, from which the cast would be undefined. NaN fails the
    // comparisons and returns the last value; 1.5 gives 1500, and a later 1.2 still gives 1500.
    if (ms < 9223372036854775808.0 && ms > static_cast<double>(LastMs)) LastMs = static_cast<std::int64_t>(ms);
    return LastMs;
}

PushTokenNetworkChange PushTokenNetworkEdge::Observe(bool reachable) {
    const bool had = std::exchange(HasReading, true);
    const bool was = std::exchange(IsReachable, reachable);
    // The first reading only sets the baseline, so starting online is not reported as Restored.
    if (!had || was == reachable) return PushTokenNetworkChange::None;
    return reachable ? PushTokenNetworkChange::Restored : PushTokenNetworkChange::Lost;
}

}  // namespace game
