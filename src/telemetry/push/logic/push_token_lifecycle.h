// Keeps the device's push token registered with the back end for the signed-in account, and deletes it at the
// messaging service when the device changes hands (logout, a deleted account, another account, a new environment, and
// once on an install that had no record yet). Each step does the one next thing: delete, fetch, upload or wait. One
// operation runs at a time, each has a cap, failures wait on a backoff, and answers of an earlier session are
// dropped. Only hashes and tails of tokens are stored. Main thread only; the host ticks it about once a second.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/named_enum.h"
#include "telemetry/push/logic/push_token_ports.h"

namespace game {

// The Waiting states name an outside condition that is missing, and the Backoff states a delay
// after a failure. Ready means a token is held but no account is signed in; Acked means the policy
// reports this token as already acknowledged for the account.
NAMED_ENUM(PushTokenLifecycleState, Starting, WaitingForStore, WaitingForFirebase, Deleting, Fetching, Ready, Uploading,
           Acked, Idle, DeleteBackoff, FetchBackoff, UploadBackoff, WaitingForNetwork, WaitingForSession);

// Store names only the store's backoff.
NAMED_ENUM(PushTokenOpKind, None, Delete, Fetch, Upload, Store);

// Holds references, raw-pointer callbacks and unguarded state, so it must stay in place and
// outlive its running operations.
class PushTokenLifecycle {
public:
    // Caps are measured on the monotonic clock and checked only during a step, so an operation
    // ends at the first step that finds it past its cap, not at the exact millisecond.
    static constexpr std::int64_t DeleteCapMs = 20000;
    static constexpr std::int64_t FetchCapMs = 20000;
    static constexpr std::int64_t UploadCapMs = 12000;
    // Applies to deletes and fetches, and only when the network is reachable at the moment of
    // failure.
    static constexpr int BreadcrumbAfterFailures = 3;
    // Bounds the passes of one outer Step call, each of which may start or settle an operation.
    static constexpr int MaxStepsPerCall = 16;

    PushTokenLifecycle(IPushTokenStore& store, IPushTokenProvider& provider, IPushTokenApi& api, IPushTokenClock& clock,
                       IPushTokenNetwork& network, IPushTokenLog* log, bool guestsAllowed);

    // Events. Each is handled and then steps.
    void Boot();
    void SessionStarted(const std::string& accountKey, const std::string& userCode, bool isGuest);
    // An ignored refresh does not step: a blank key with nobody signed in, or a key that arrives
    // without an active session.
    void SessionTokenRefreshed(const std::string& accountKey);
    void LoggingOut(const std::string& accountKey);
    void AccountDeleted(const std::string& accountKey);
    void EnvironmentReset();
    void AccountRekeyed(const std::string& oldAccountKey, const std::string& newAccountKey);
    void TokenReceived(const std::string& token);
    void Tick();
    void OnResume();
    void OnNetworkRestored();

    PushTokenLifecycleState State() const { return _state; }
    std::int64_t Epoch() const { return _epoch; }
    // Tells an unknown row from a known one; PendingDeleteReason and BoundAccountKey give None and
    // an empty string for both an unknown row and a row without those values.
    bool IsDeviceKnown() const { return Current().has_value(); }
    std::optional<PushTokenDeviceRecord> Device() const { return Current(); }
    PushTokenDeleteReason PendingDeleteReason() const;
    std::string BoundAccountKey() const;
    const std::string& SessionAccountKey() const { return _sessionKey; }
    std::string TokenTail() const;
    int DeleteAttempts() const { return _deleteBackoff.Attempts(); }
    int FetchAttempts() const { return _fetchBackoff.Attempts(); }
    int UploadAttempts() const { return _uploadBackoff.Attempts(); }
    bool HasUnsavedWrite() const { return _unsaved.has_value(); }

private:
    using OpKind = PushTokenOpKind;

    // One attempt at a delete, fetch or upload. It is shared between _inFlight and the port's
    // callback, so a late answer still finds its own data after a newer operation has begun.
    struct Operation {
        OpKind Kind = OpKind::None;
        std::shared_ptr<PushTokenSettleOnce> Settle;
        // The lifecycle's epoch when the operation began; fetch and upload answers are dropped if
        // it has moved on since.
        std::int64_t Epoch = 0;
        // The backoff's attempt count before this operation, so the first try shows whatever count
        // the backoff starts from.
        int Attempt = 0;
        // Token and account are filled in for uploads only.
        std::string Token;
        std::string AccountKey;
    };
    using Op = std::shared_ptr<Operation>;

    // Stepping.
    void Step(const std::string& cause);
    // Returns a cause when an operation was expired and another pass should follow at once,
    // otherwise nothing.
    std::optional<std::string> StepOnce(const std::string& cause);
    void Gate(OpKind kind, bool sdkReady, bool reachable, const std::string& cause);
    void Begin(OpKind kind, const std::string& cause);
    // With force the change is logged even if the state stays the same.
    void Enter(PushTokenLifecycleState next, const std::string& cause, OpKind kind, bool force = false);
    PushTokenBackoff& BackoffOf(OpKind kind);
    std::string Expire(const Op& op);

    // Answers.
    void OnDeleteAnswer(const Op& op, PushTokenCallStatus status);
    void OnFetchAnswer(const Op& op, const PushTokenFetchResult& result);
    void OnUploadAnswer(const Op& op, const PushTokenUploadAnswer& answer);
    void SettleDelete(const Op& op, PushTokenCallStatus status);
    void SettleFetch(const Op& op, const PushTokenFetchResult& result);
    void SettleUpload(const Op& op, const PushTokenUploadAnswer& answer);
    void TakeToken(const std::string& token, bool refetch);
    void SaveAck(const Op& op);
    void RecordFailure(OpKind kind, const std::string& what);
    std::int64_t ElapsedMs(const Op& op);

    // Events' handling.
    void StartSession(const std::string& accountKey, const std::string& userCode, bool isGuest);
    bool RefreshSession(const std::string& accountKey);
    void Teardown(PushTokenDeleteEvent event, const std::string& accountKey);
    void Rekey(const std::string& oldAccountKey, const std::string& newAccountKey);
    void ReceiveToken(const std::string& token);
    void EndSession();
    void DropToken();
    void ResetAllBackoffs();
    template <class Handling>
    void Handle(const char* name, Handling handling, bool step = true);

    // The store.
    bool StoreReady();
    bool SaveUnsaved();
    bool EnsureLoaded();
    bool ReadDevice();
    bool LoadAccounts();
    void ReadFailed(const std::string& what, const std::string& fault);
    bool CreateDevice();
    void LogBootSummary();
    bool DecideSession();
    // Callers pass mustLand as true for teardowns, rekeys and finished deletes, and false for
    // token hashes and acknowledgements.
    bool Save(PushTokenWrite write, bool mustLand, const std::string& what);
    bool Commit(const PushTokenWrite& write, const std::string& what);
    void Saved(const PushTokenWrite& write);
    std::optional<PushTokenAccountRecord> Account(const std::string& key) const;
    std::string UserCodeFor(const std::string& key) const;
    PushTokenAccountRecord OwedRecord(const std::string& key, bool owed, std::int64_t utc) const;
    std::optional<PushTokenAccountRecord> NoLongerOwed(const std::string& key, std::int64_t utc);
    bool OwedButAcked(const std::string& hash) const;
    bool UploadOwed(bool deletePending) const;
    std::optional<PushTokenDeviceRecord> Current() const;
    PushTokenDeviceRecord Blank(std::int64_t utc) const;

    // Guarded port calls.
    std::int64_t MonotonicNow();
    std::int64_t UtcNow();
    bool IsReachable();
    bool IsSdkReady();
    bool HasSession();
    void Info(const std::string& message);
    void Warn(const std::string& message);
    void Breadcrumb(const std::string& message);
    void Faulted(const std::string& name, const std::exception& error);

    IPushTokenStore& _store;
    IPushTokenProvider& _provider;
    IPushTokenApi& _api;
    IPushTokenClock& _clock;
    IPushTokenNetwork& _network;
    // May be null, in which case messages are dropped.
    IPushTokenLog* _log;
    PushTokenUploadPolicy _policy;
    // Each kind of operation waits on its own delay, so a failing upload does not hold back a
    // delete.
    PushTokenBackoff _deleteBackoff, _fetchBackoff, _uploadBackoff, _storeBackoff;

    std::optional<PushTokenDeviceRecord> _device;
    std::optional<std::map<std::string, PushTokenAccountRecord>> _accounts;
    std::optional<PushTokenWrite> _unsaved;
    // An empty key means no session; blank keys are turned into empty ones when a session starts.
    std::string _sessionKey, _sessionUserCode;
    bool _sessionIsGuest = false;
    bool _sessionDecisionPending = false;
    // Blocks uploads but not fetches or deletes. Cleared by a refresh with the session's key and
    // by the start or end of a session.
    bool _awaitingSessionRefresh = false;
    // The full token lives here in memory; the device row gets its hash and tail.
    std::string _token;
    // Asks for a fetch even though a token may still be held, as after a rejected upload.
    bool _refetchPending = false;
    // Hash of the last token event seen during the running fetch; empty if there was none.
    std::string _eventHashDuringFetch;
    // Set when a teardown arrives during a delete, whose success then does not clear the newer
    // request.
    bool _teardownDuringDelete = false;
    // Null when nothing runs. While it is set, no other operation can begin.
    Op _inFlight;
    // Clock reading shared by one pass, refreshed at the start of StepOnce.
    std::int64_t _now = 0;
    std::int64_t _lastMonotonicMs = 0;
    // The first flag keeps the initial reading from being taken for a restored network.
    bool _networkSeen = false, _networkWasReachable = false;
    // Guard against nested steps: a call made during a step only sets the second flag, and the
    // running loop picks it up.
    bool _stepping = false, _stepAgain = false;
    std::string _stepAgainCause;
    bool _bootLogged = false, _readFailing = false, _commitFailing = false;
    PushTokenLifecycleState _state = PushTokenLifecycleState::Starting;
    // Only ever increases. A rekey leaves it unchanged, so operations in progress stay valid
    // across one.
    std::int64_t _epoch = 0;
};

}  // namespace game
