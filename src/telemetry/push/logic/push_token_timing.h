// When the push token's work is retried, when a call counts as answered or timed out, and the small guards through
// which the host reads its clock, the network and the app's comings and goings. Times are monotonic milliseconds.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/named_enum.h"
#include "store/logic/push_token_store.h"

namespace game {

class IPushTokenLog;

// 5, 15, 30, 60, 120 s, then 300 s. A failure while the network is down does not lengthen the schedule.
class PushTokenBackoff {
public:
    static constexpr std::int64_t MaxDelayMs = 300000;

    static std::int64_t DelayAfterAttempt(int attempt);
    std::int64_t RecordFailure(std::int64_t nowMs, bool networkReachable);
    bool IsDue(std::int64_t nowMs) const;
    std::int64_t RemainingMs(std::int64_t nowMs) const;
    void Reset() { *this = {}; }

    int Attempts() const { return _attempts; }
    bool HasFailed() const { return _hasFailed; }
    std::int64_t NextAttemptAtMs() const { return _nextAttemptAtMs; }

private:
    std::int64_t _lastFailureAtMs = 0;
    int _attempts = 0;
    bool _hasFailed = false;
    std::int64_t _nextAttemptAtMs = 0;
};

NAMED_ENUM(PushTokenSettleState, Pending, Completed, TimedOut);

// One call settles once: by its answer or by its cap, whichever comes first. A clock that went back counts as past.
class PushTokenSettleOnce {
public:
    static std::shared_ptr<PushTokenSettleOnce> Begin(std::int64_t nowMs, std::int64_t capMs);

    bool TryComplete();
    bool TryExpire(std::int64_t nowMs);
    bool IsPastCap(std::int64_t nowMs) const { return nowMs >= _deadlineMs || nowMs < _startedAtMs; }
    bool HasExpired(std::int64_t nowMs) const { return State() == PushTokenSettleState::Pending && IsPastCap(nowMs); }
    PushTokenSettleState State() const {
        return static_cast<PushTokenSettleState>(_state.load(std::memory_order_acquire));
    }
    bool IsSettled() const { return State() != PushTokenSettleState::Pending; }
    std::int64_t StartedAtMs() const { return _startedAtMs; }
    std::int64_t DeadlineMs() const { return _deadlineMs; }

private:
    std::atomic<int> _state{0};
    std::int64_t _startedAtMs = 0;
    std::int64_t _deadlineMs = 0;
};

// Runs each outside call's answer exactly once and on the main thread: at once when it comes there after the call
// was launched, else at the next Tick. A call that never answers times out at its first Tick past the cap.
class PushTokenCallTracker {
public:
    struct Call {
        std::shared_ptr<PushTokenSettleOnce> Settle;
        std::function<void()> OnTimedOut;
        bool Launched = false;
        std::function<void()> Held;
    };

    PushTokenCallTracker(IPushTokenLog* log, std::string tag);

    std::shared_ptr<Call> Track(std::shared_ptr<PushTokenSettleOnce> settle, std::function<void()> onTimedOut);
    void MarkLaunched(const std::shared_ptr<Call>& call);
    bool Answer(const std::shared_ptr<Call>& call, std::function<void()> deliver);
    void Tick(std::int64_t nowMs);
    std::size_t InFlightCount() const;

private:
    void Run(const std::function<void()>& action) const;

    mutable std::mutex _lock;
    std::vector<std::shared_ptr<Call>> _calls;
    std::thread::id _mainThreadId;
    IPushTokenLog* _log;
    std::string _tag;
};

NAMED_ENUM(PushTokenUploadDecision, NoSession, GuestNotAllowed, NoToken, AlreadyAcked, Upload);
NAMED_ENUM(PushTokenUploadVerdict, Transient, Acked, Rejected, NoAnswer);
NAMED_ENUM(PushTokenNetworkChange, None, Lost, Restored);
NAMED_ENUM(PushTokenDeleteEvent, Boot, SessionStarted, LoggingOut, AccountDeleted, EnvironmentReset);
NAMED_ENUM(PushTokenCallStatus, Failed, Succeeded, TimedOut);
NAMED_ENUM(PushTokenUploadAnswerKind, NoResponse, Body, ErrorBody, CapHit);

struct PushTokenFetchResult {
    PushTokenCallStatus Status = PushTokenCallStatus::Failed;
    std::string Token;

    static PushTokenFetchResult Fetched(const std::string& token);  // Failed for a blank one
    static PushTokenFetchResult Failed() { return {}; }
    static PushTokenFetchResult TimedOut() { return {PushTokenCallStatus::TimedOut, {}}; }
    bool Succeeded() const { return Status == PushTokenCallStatus::Succeeded; }
};

struct PushTokenUploadAnswer {
    PushTokenUploadAnswerKind Kind = PushTokenUploadAnswerKind::NoResponse;
    bool Success = false;

    static PushTokenUploadAnswer NoResponse() { return {}; }
    static PushTokenUploadAnswer Body(bool success) { return {PushTokenUploadAnswerKind::Body, success}; }
    static PushTokenUploadAnswer ErrorBody() { return {PushTokenUploadAnswerKind::ErrorBody, false}; }
    static PushTokenUploadAnswer CapHit() { return {PushTokenUploadAnswerKind::CapHit, false}; }
};

// Whether the held token must go to the back end. What the back end acknowledged is known only in memory.
class PushTokenUploadPolicy {
public:
    explicit PushTokenUploadPolicy(bool guestAllowed) : GuestAllowed(guestAllowed) {}

    PushTokenUploadDecision Decide(const std::string& accountKey, bool hasSession, bool isGuest,
                                   const std::string& token) const;
    void MarkAcked(const std::string& accountKey, const std::string& token);
    void ForgetAck() { AckedAccountKey.clear(), AckedTokenHash.clear(); }
    void Rekey(const std::string& oldAccountKey, const std::string& newAccountKey);

    const bool GuestAllowed;
    std::string AckedAccountKey;
    std::string AckedTokenHash;
};

namespace PushTokenUploadClassifier {
PushTokenUploadVerdict Classify(const PushTokenUploadAnswer& answer);
}

struct PushTokenDeleteDecision {
    static PushTokenDeleteDecision Decided(PushTokenDeleteReason reason) { return {true, reason}; }
    static PushTokenDeleteDecision NotDecided() { return {}; }
    bool Undecided() const { return !_decided; }

    bool _decided = false;
    PushTokenDeleteReason Reason = PushTokenDeleteReason::None;
};

namespace PushTokenDeletePolicy {
bool DependsOnRecord(PushTokenDeleteEvent event);
PushTokenDeleteReason ExplicitReason(PushTokenDeleteEvent event);
PushTokenDeleteReason Decide(PushTokenDeleteEvent event, bool deviceRecordPresent, bool deletePending,
                             const std::string& boundAccountKey, const std::string& startingAccountKey);
PushTokenDeleteDecision Decide(PushTokenDeleteEvent event, const PushTokenRead<PushTokenDeviceRecord>& device,
                               const std::string& startingAccountKey);
}  // namespace PushTokenDeletePolicy

class PushTokenTickPacer {
public:
    explicit PushTokenTickPacer(std::int64_t intervalMs) : IntervalMs(intervalMs < 0 ? 0 : intervalMs) {}
    bool TryTick(std::int64_t nowMs);

    const std::int64_t IntervalMs;

private:
    bool _started = false;
    std::int64_t _lastTickMs = 0;
};

// Seconds since start-up to milliseconds that never go back.
struct PushTokenMonotonicGuard {
    std::int64_t FromSeconds(double seconds);
    std::int64_t LastMs = 0;
};

struct PushTokenNetworkEdge {
    PushTokenNetworkChange Observe(bool reachable);
    bool HasReading = false;
    bool IsReachable = false;
};

// Pause and focus both say the app has gone, and both say it is back: one leave, one return.
struct PushTokenResumeGate {
    bool Leave() { return !std::exchange(IsAway, true); }
    bool TryResume() { return std::exchange(IsAway, false); }
    bool IsAway = false;
};

}  // namespace game
