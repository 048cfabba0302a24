/*
 * Turns account, token and network events into at most one running delete, fetch or upload. Events
 * update the session and token fields and then normally call Step, which loops over StepOnce; that
 * looks first at a running operation, then a pending delete, then a missing token, then an upload
 * still to be made. Gate holds an operation back or passes it to Begin, and the port's answer
 * returns through a settle method that records the outcome, after which another step runs. The
 * epoch rises whenever a session starts or is torn down, so fetch and upload answers from an
 * earlier session can be recognised and dropped.
 */
#include "telemetry/push/logic/push_token_lifecycle.h"

#include <fmt/format.h>

#include "base/named_enum.h"
#include "base/strings.h"
#include "telemetry/push/logic/push_token_lifecycle_parts.h"
#include "telemetry/push/logic/push_token_text.h"

namespace game {
namespace {

using S = PushTokenLifecycleState;
using Reason = PushTokenDeleteReason;
namespace Text = PushTokenLogText;
using PushTokenRedaction::Tail;
using namespace push_token_parts;

// A port that throws answers the fallback.
template <class Call, class Value>
Value Quietly(Call call, Value fallback) {
    // Only exceptions derived from std::exception are caught here. The fallback also fixes the
    // return type, so the call's result must convert to it.
    try {
        return call();
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace

// No port is called here, so the state stays Starting until the first step. The ports are held by
// reference and must outlive this object; the log alone may be null.
PushTokenLifecycle::PushTokenLifecycle(IPushTokenStore& store, IPushTokenProvider& provider, IPushTokenApi& api,
                                       IPushTokenClock& clock, IPushTokenNetwork& network, IPushTokenLog* log,
                                       bool guestsAllowed)
    : _store(store),
      _provider(provider),
      _api(api),
      _clock(clock),
      _network(network),
      _log(log),
      _policy(guestsAllowed) {}

// ---- Events ----

template <class Handling>
void PushTokenLifecycle::Handle(const char* name, Handling handling, bool step) {
    // A handling that returns bool decides for itself whether a step follows. If it throws, the
    // step argument keeps the value passed in: void handlings still step after a fault, while a
    // faulted session refresh, which passes false, does not.
    try {
        if constexpr (std::is_same_v<decltype(handling()), bool>) {
            step = handling();
        } else {
            handling();
        }
    } catch (const std::exception& error) {
        Faulted(name, error);
    }
    if (step) Step(name);
}

// There is nothing to handle at boot: the step itself asks for the store through StoreReady.
void PushTokenLifecycle::Boot() {
    Step("Boot");
}

void PushTokenLifecycle::SessionStarted(const std::string& accountKey, const std::string& userCode, bool isGuest) {
    Handle("SessionStarted", [&] { StartSession(accountKey, userCode, isGuest); });
}

void PushTokenLifecycle::SessionTokenRefreshed(const std::string& accountKey) {
    Handle("SessionTokenRefreshed", [&] { return RefreshSession(accountKey); }, false);
}

void PushTokenLifecycle::LoggingOut(const std::string& accountKey) {
    // Raised outside Handle, so the running fetch or upload is already outdated even if the
    // teardown throws halfway.
    ++_epoch;
    Handle("LoggingOut", [&] { Teardown(PushTokenDeleteEvent::LoggingOut, accountKey); });
}

void PushTokenLifecycle::AccountDeleted(const std::string& accountKey) {
    ++_epoch;
    Handle("AccountDeleted", [&] { Teardown(PushTokenDeleteEvent::AccountDeleted, accountKey); });
}

void PushTokenLifecycle::EnvironmentReset() {
    ++_epoch;
    Handle("EnvironmentReset", [&] { Teardown(PushTokenDeleteEvent::EnvironmentReset, {}); });
}

// The epoch stays the same on purpose of the flow: the account is the same one under a new key, so
// a running upload's answer still counts.
void PushTokenLifecycle::AccountRekeyed(const std::string& oldAccountKey, const std::string& newAccountKey) {
    Handle("AccountRekeyed", [&] { Rekey(oldAccountKey, newAccountKey); });
}

void PushTokenLifecycle::TokenReceived(const std::string& token) {
    Handle("TokenReceived", [&] { ReceiveToken(token); });
}

void PushTokenLifecycle::Tick() {
    Step("Tick");
}

void PushTokenLifecycle::OnResume() {
    Handle("Resume", [&] { ResetAllBackoffs(); });
}

void PushTokenLifecycle::OnNetworkRestored() {
    Handle("NetworkRestored", [&] { ResetAllBackoffs(); });
}

// Makes failed operations eligible again without waiting out their delays. It does not cancel or
// restart the operation in flight.
void PushTokenLifecycle::ResetAllBackoffs() {
    _deleteBackoff.Reset();
    _fetchBackoff.Reset();
    _uploadBackoff.Reset();
    _storeBackoff.Reset();
}

void PushTokenLifecycle::StartSession(const std::string& accountKey, const std::string& userCode, bool isGuest) {
    // Answers to a fetch or upload begun before this point now carry an older epoch and are
    // dropped when they settle.
    ++_epoch;
    _sessionKey = base::IsBlank(accountKey) ? std::string() : accountKey;
    std::string code = base::IsBlank(userCode) ? std::string() : userCode;
    // A session without a user code, such as one started by RefreshSession, takes the code from
    // the stored account record if there is one. The lookup uses _sessionKey, so the key has to be
    // assigned first.
    if (code.empty()) {
        if (const auto record = Account(_sessionKey)) code = record->UserCode;
    }
    _sessionUserCode = code;
    _sessionIsGuest = isGuest;
    _awaitingSessionRefresh = false;
    // Only a keyed session leaves a decision pending. With a blank key the session counts as
    // absent, and a held token leads to Ready instead of an upload.
    _sessionDecisionPending = !_sessionKey.empty();
    _uploadBackoff.Reset();
    if (_sessionKey.empty()) Warn("session started without an account key; nothing to bind");
}

// Returns whether a step should follow. A blank key while signed in blocks uploads, the same key
// unblocks them, and a different key starts a new session; with nobody signed in the refresh is
// ignored.
bool PushTokenLifecycle::RefreshSession(const std::string& accountKey) {
    const bool signedIn = !_sessionKey.empty();
    if (base::IsBlank(accountKey)) {
        if (!signedIn) return Warn("session refreshed without an account key; ignored"), false;
        _awaitingSessionRefresh = true;
        Warn("session refreshed without an account key while account=" + Text::Account(_sessionKey) +
             "; uploads wait for a keyed refresh or a session start");
        return true;
    }
    if (accountKey == _sessionKey) {
        _awaitingSessionRefresh = false;
        return true;
    }
    if (!signedIn) {
        Warn("session refreshed for account=" + Text::Account(accountKey) + " with no active session; ignored");
        return false;
    }
    Info("session refreshed for account=" + Text::Account(accountKey) + " while account=" + Text::Account(_sessionKey) +
         ": new session");
    // The refresh carries neither a user code nor a guest flag, so the code is looked up from the
    // account record and the flag of the previous session is kept.
    StartSession(accountKey, {}, _sessionIsGuest);
    return true;
}

void PushTokenLifecycle::Teardown(PushTokenDeleteEvent event, const std::string& accountKey) {
    // Must be read before EndSession clears _sessionKey, since a blank argument means the current
    // session's account.
    const std::string key = base::IsBlank(accountKey) ? _sessionKey : accountKey;
    // An unknown device row is passed to the policy as a failed read, and a blank record takes its
    // place below, so the delete request is recorded even when the row was never loaded.
    const std::optional<PushTokenDeviceRecord> current = Current();
    const auto read = current ? PushTokenRead<PushTokenDeviceRecord>::Found(*current)
                              : PushTokenRead<PushTokenDeviceRecord>::Failed();
    const Reason reason = PushTokenDeletePolicy::Decide(event, read, {}).Reason;
    const std::int64_t stamp = UtcNow();
    PushTokenWrite write;
    write =
        PushTokenWrites::SetDevice(write, Stamped(WithPendingDelete(current.value_or(Blank(stamp)), reason), stamp));
    // The three events treat account records differently: logout keeps the record but clears its
    // debt, account deletion removes that one record, and an environment reset removes them all.
    if (event == PushTokenDeleteEvent::LoggingOut)
        write = PushTokenWrites::UpsertAccount(write, NoLongerOwed(key, stamp));
    if (event == PushTokenDeleteEvent::AccountDeleted) write = PushTokenWrites::RemoveAccount(write, key);
    if (event == PushTokenDeleteEvent::EnvironmentReset) write = PushTokenWrites::RemoveAllAccounts(write);
    // Session and token are cleared before the save, so a fault while saving cannot leave the old
    // account active in memory.
    EndSession();
    DropToken();
    _deleteBackoff.Reset();
    // A delete already running began before this request and so cannot satisfy it. The flag makes
    // SettleDelete keep the request pending and delete once more.
    if (_inFlight && _inFlight->Kind == OpKind::Delete) _teardownDuringDelete = true;
    Save(write, true, Name(event) + " delete");
}

void PushTokenLifecycle::Rekey(const std::string& oldAccountKey, const std::string& newAccountKey) {
    if (base::IsBlank(oldAccountKey) || base::IsBlank(newAccountKey) || oldAccountKey == newAccountKey)
        return Warn("rekey ignored old=" + Text::Account(oldAccountKey) + " new=" + Text::Account(newAccountKey));
    // The stored accounts, the device binding, the policy's acknowledgement, the session and the
    // running operation all have to move to the new key together. For example, if an upload for
    // key a is running while a becomes b, its acknowledgement is then recorded under b.
    PushTokenWrite write = PushTokenWrites::RekeyAccount({}, oldAccountKey, newAccountKey);
    if (auto current = Current(); current && current->BoundAccountKey == oldAccountKey) {
        current->BoundAccountKey = newAccountKey;
        write = PushTokenWrites::SetDevice(write, Stamped(*current, UtcNow()));
    }
    _policy.Rekey(oldAccountKey, newAccountKey);
    if (_sessionKey == oldAccountKey) _sessionKey = newAccountKey;
    if (_inFlight && _inFlight->AccountKey == oldAccountKey) _inFlight->AccountKey = newAccountKey;
    Save(write, true, "rekey");
}

void PushTokenLifecycle::ReceiveToken(const std::string& token) {
    if (base::IsBlank(token)) return Warn("blank token received; ignored");
    // While a delete is pending the token is about to be replaced, and a fresh fetch follows the
    // delete anyway because the token has been dropped by then.
    if (!Current() || Pending(Current()))
        return Info("token received while a delete is pending or the device row is unknown; ignored token=" +
                    Tail(token));
    if (token == _token) return;
    // The event's token is never adopted directly. It only shows that the held one is outdated,
    // and the provider is asked for the current one.
    Info("token event differs from the held one; fetching token=" + Tail(token) + " held=" + Tail(_token));
    if (!_token.empty()) _uploadBackoff.Reset();
    DropToken();
    // Has to come after DropToken, which clears this flag.
    _refetchPending = true;
    // A fetch already running may answer with the older token. The hash of the event's token lets
    // SettleFetch notice that and fetch again.
    if (_inFlight && _inFlight->Kind == OpKind::Fetch) _eventHashDuringFetch = PushTokenHash::Of(token);
}

void PushTokenLifecycle::EndSession() {
    _sessionKey.clear();
    _sessionUserCode.clear();
    _sessionIsGuest = false;
    _sessionDecisionPending = false;
    _awaitingSessionRefresh = false;
}

// Clears the token in memory only; the stored hash and any running operation are left alone. With
// an empty token the next free step asks for a fetch.
void PushTokenLifecycle::DropToken() {
    _token.clear();
    _refetchPending = false;
}

// ---- Stepping ----

void PushTokenLifecycle::Step(const std::string& cause) {
    // A port may answer before its call returns, which leads back here from inside StepOnce. The
    // nested call only leaves a note, and the outer loop makes the next pass, so steps never nest.
    // If several arrive in one pass, the last cause wins.
    if (_stepping) {
        _stepAgain = true;
        _stepAgainCause = cause;
        return;
    }
    _stepping = true;
    std::string passCause = cause;
    try {
        // With immediate answers one Tick can run through fetch, FetchDone, upload, UploadDone and
        // Acked in successive passes. The limit of 16 stops ports that keep answering at once from
        // holding the caller; whatever is left waits for the next event or tick.
        for (int pass = 0; pass < MaxStepsPerCall; ++pass) {
            _stepAgain = false;
            if (auto next = StepOnce(passCause)) {
                passCause = *next;
            } else if (_stepAgain) {
                passCause = _stepAgainCause;
            } else {
                break;
            }
        }
    } catch (const std::exception& error) {
        Faulted(passCause, error);
    }
    // Reached after a caught fault too; if the flag stayed set, every later step would only leave
    // a note and nothing would run.
    _stepping = false;
}

std::optional<std::string> PushTokenLifecycle::StepOnce(const std::string& cause) {
    // One reading serves the whole pass, so the cap check, the backoff check and the logged
    // remaining time agree with each other.
    _now = MonotonicNow();
    const bool reachable = IsReachable();
    // Only a change from unreachable to reachable counts. Readings of true, false, true reset the
    // backoffs on the third; a first reading of true resets nothing because no earlier reading
    // exists.
    if (reachable && _networkSeen && !_networkWasReachable) ResetAllBackoffs();
    _networkWasReachable = reachable;
    _networkSeen = true;

    const bool storeReady = StoreReady();
    if (_inFlight) {
        // A copy of the shared pointer keeps the operation alive, because settling clears
        // _inFlight.
        const Op op = _inFlight;
        // An operation past its cap is settled as timed out, and the returned cause makes Step run
        // another pass at once. Until then a running operation blocks every other one, including a
        // delete.
        if (op->Settle->IsPastCap(_now) && op->Settle->TryExpire(_now)) return Expire(op);
        const S running = op->Kind == OpKind::Delete  ? S::Deleting
                          : op->Kind == OpKind::Fetch ? S::Fetching
                                                      : S::Uploading;
        Enter(running, cause, op->Kind);
        return std::nullopt;
    }
    if (storeReady) {
        const bool sdkReady = IsSdkReady();
        // The delete comes first so that no token is fetched or uploaded while the old one is
        // still due for removal.
        if (Pending(Current())) {
            Gate(OpKind::Delete, sdkReady, reachable, cause);
        } else if (_token.empty() || _refetchPending) {
            Gate(OpKind::Fetch, sdkReady, reachable, cause);
        } else if (_sessionKey.empty()) {
            Enter(S::Ready, cause, OpKind::None);
        } else {
            switch (_policy.Decide(_sessionKey, HasSession(), _sessionIsGuest, _token)) {
                case PushTokenUploadDecision::NoSession:
                    // From here a session reappearing at the API is not enough: uploads stay
                    // blocked until a refresh with the session's key, or a new session start,
                    // clears the flag.
                    _awaitingSessionRefresh = true;
                    Enter(S::WaitingForSession, cause, OpKind::Upload);
                    break;
                case PushTokenUploadDecision::AlreadyAcked: Enter(S::Acked, cause, OpKind::None); break;
                case PushTokenUploadDecision::Upload:
                    if (_awaitingSessionRefresh) {
                        Enter(S::WaitingForSession, cause, OpKind::Upload);
                    } else {
                        // Uploads go through the API port and not the messaging provider, so the
                        // provider's readiness is passed as true.
                        Gate(OpKind::Upload, true, reachable, cause);
                    }
                    break;
                default: Enter(S::Idle, cause, OpKind::None); break;
            }
        }
    } else if (Pending(Current())) {
        // A store that is not ready holds back fetches and uploads but not a delete that is
        // already known to be pending.
        Gate(OpKind::Delete, IsSdkReady(), reachable, cause);
    } else {
        Enter(S::WaitingForStore, cause, OpKind::Store);
    }
    return std::nullopt;
}

// Checks run in a fixed order: provider, network, backoff. Waiting for the first two records no
// failure, so time spent offline before an attempt does not lengthen the delay.
void PushTokenLifecycle::Gate(OpKind kind, bool sdkReady, bool reachable, const std::string& cause) {
    if (!sdkReady) return Enter(S::WaitingForFirebase, cause, kind);
    if (!reachable) return Enter(S::WaitingForNetwork, cause, kind);
    if (BackoffOf(kind).IsDue(_now)) return Begin(kind, cause);
    Enter(kind == OpKind::Delete  ? S::DeleteBackoff
          : kind == OpKind::Fetch ? S::FetchBackoff
                                  : S::UploadBackoff,
          cause, kind);
}

void PushTokenLifecycle::Begin(OpKind kind, const std::string& cause) {
    auto op = std::make_shared<Operation>();
    op->Kind = kind;
    op->Epoch = _epoch;
    op->Attempt = BackoffOf(kind).Attempts();
    // Set before the port is called. If the port answers immediately, the settle method must find
    // this operation here to clear it; setting it afterwards would leave a finished operation in
    // flight.
    _inFlight = op;
    if (kind == OpKind::Upload) {
        op->Settle = PushTokenSettleOnce::Begin(_now, UploadCapMs);
        // Token and account are copied because a token event can replace the held token while the
        // upload runs, and the answer has to be credited to what was sent.
        op->Token = _token;
        op->AccountKey = _sessionKey;
        Enter(S::Uploading, cause, kind, true);
        Info(fmt::format("upload start token={} account={} attempt={} epoch={}", Tail(op->Token),
                         Text::Account(op->AccountKey), op->Attempt, op->Epoch));
        try {
            // The callback holds the operation alive but refers to this object by raw pointer, so
            // the lifecycle must outlive any answer still to come.
            _api.Upload(op->Token, [this, op](PushTokenUploadAnswer answer) { OnUploadAnswer(op, answer); });
        } catch (const std::exception& error) {
            Faulted("Upload", error);
            // A throwing port is treated as an answer, so the operation settles now and gets a
            // backoff instead of sitting in flight until its cap.
            OnUploadAnswer(op, PushTokenUploadAnswer::NoResponse());
        }
    } else if (kind == OpKind::Fetch) {
        op->Settle = PushTokenSettleOnce::Begin(_now, FetchCapMs);
        Enter(S::Fetching, cause, kind, true);
        try {
            _provider.Fetch([this, op](PushTokenFetchResult result) { OnFetchAnswer(op, result); });
        } catch (const std::exception& error) {
            Faulted("Fetch", error);
            OnFetchAnswer(op, PushTokenFetchResult::Failed());
        }
    } else {
        op->Settle = PushTokenSettleOnce::Begin(_now, DeleteCapMs);
        // Teardowns from now on concern this delete; earlier ones are already covered because it
        // starts after them.
        _teardownDuringDelete = false;
        Enter(S::Deleting, cause, kind, true);
        try {
            _provider.Delete([this, op](PushTokenCallStatus status) { OnDeleteAnswer(op, status); });
        } catch (const std::exception& error) {
            Faulted("Delete", error);
            OnDeleteAnswer(op, PushTokenCallStatus::Failed);
        }
    }
}

PushTokenBackoff& PushTokenLifecycle::BackoffOf(OpKind kind) {
    switch (kind) {
        case OpKind::Delete: return _deleteBackoff;
        case OpKind::Fetch: return _fetchBackoff;
        case OpKind::Upload: return _uploadBackoff;
        default: return _storeBackoff;
    }
}

void PushTokenLifecycle::Enter(S next, const std::string& cause, OpKind kind, bool force) {
    // Ticks that find the same state again log nothing. Begin forces the entry, so a new attempt
    // is logged even if the state was already, say, Fetching after a dropped answer.
    if (next == _state && !force) return;
    const S previous = std::exchange(_state, next);
    const std::optional<PushTokenDeviceRecord> current = Current();
    int attempt = 0;
    std::int64_t nextIn = 0;
    if (kind != OpKind::None) {
        attempt = BackoffOf(kind).Attempts();
        nextIn = BackoffOf(kind).RemainingMs(_now);
    }
    // Flag and reason show a question mark when the device row is unknown, which keeps that case
    // apart from a known row with no delete pending.
    Info(
        fmt::format("{} -> {} cause={} account={} user={} epoch={} token={} deletePending={} reason={} attempt={} "
                    "nextInMs={}",
                    Name(previous), Name(next), cause, Text::Account(_sessionKey), Text::Show(_sessionUserCode), _epoch,
                    Tail(_token), current ? Text::Flag(Pending(current)) : "?",
                    current ? Name(current->PendingDeleteReason) : "?", attempt, nextIn));
}

// TryExpire has already closed the operation, so this settles directly and skips the TryComplete
// check of the answer methods. It does not step either, since Step's loop is the caller.
std::string PushTokenLifecycle::Expire(const Op& op) {
    if (op->Kind == OpKind::Delete) return SettleDelete(op, PushTokenCallStatus::TimedOut), "DeleteCap";
    if (op->Kind == OpKind::Fetch) return SettleFetch(op, PushTokenFetchResult::TimedOut()), "FetchCap";
    SettleUpload(op, PushTokenUploadAnswer::CapHit());
    return "UploadCap";
}

// ---- Answers ----

std::int64_t PushTokenLifecycle::ElapsedMs(const Op& op) {
    return MonotonicNow() - op->Settle->StartedAtMs();
}

void PushTokenLifecycle::OnDeleteAnswer(const Op& op, PushTokenCallStatus status) {
    // An answer that TryComplete refuses, such as one arriving after the cap was applied, is only
    // logged; it neither settles nor steps.
    if (!op->Settle->TryComplete())
        return Info(fmt::format("late delete answer ignored ms={} status={}", ElapsedMs(op), Name(status)));
    try {
        SettleDelete(op, status);
    } catch (const std::exception& error) {
        Faulted("DeleteDone", error);
    }
    // Runs even when settling faulted, so the machine goes on to the next thing.
    Step("DeleteDone");
}

void PushTokenLifecycle::OnFetchAnswer(const Op& op, const PushTokenFetchResult& result) {
    if (!op->Settle->TryComplete())
        return Info(fmt::format("late fetch answer ignored ms={} status={}", ElapsedMs(op), Name(result.Status)));
    try {
        SettleFetch(op, result);
    } catch (const std::exception& error) {
        Faulted("FetchDone", error);
    }
    Step("FetchDone");
}

void PushTokenLifecycle::OnUploadAnswer(const Op& op, const PushTokenUploadAnswer& answer) {
    if (!op->Settle->TryComplete())
        return Info(fmt::format("late upload answer ignored ms={} kind={}", ElapsedMs(op), Name(answer.Kind)));
    try {
        SettleUpload(op, answer);
    } catch (const std::exception& error) {
        Faulted("UploadDone", error);
    }
    Step("UploadDone");
}

// There is no epoch check, unlike for fetch and upload: the device's token is gone whichever
// session asked for it. What matters is whether another teardown arrived meanwhile.
void PushTokenLifecycle::SettleDelete(const Op& op, PushTokenCallStatus status) {
    if (_inFlight == op) _inFlight = nullptr;
    const bool teardownCame = std::exchange(_teardownDuringDelete, false);
    const std::optional<PushTokenDeviceRecord> current = Current();
    const std::string reason = Name(current ? current->PendingDeleteReason : Reason::None);
    std::string line =
        fmt::format("delete done ms={} result={} reason={} epoch={}", ElapsedMs(op), Name(status), reason, op->Epoch);
    if (status == PushTokenCallStatus::Succeeded && !teardownCame) line += " bound=" + Text::Account(_sessionKey);
    Info(line);
    // On failure the device row is not touched, so the delete stays pending and is retried when
    // its backoff allows.
    if (status != PushTokenCallStatus::Succeeded) return RecordFailure(OpKind::Delete, "delete " + Name(status));
    if (teardownCame) return Info("delete began before the " + reason + " request; deleting again");
    const std::int64_t stamp = UtcNow();
    PushTokenDeviceRecord done = current.value_or(Blank(stamp));
    DropToken();
    // An acknowledgement for the deleted token must not suppress the upload of the next one.
    _policy.ForgetAck();
    _deleteBackoff.Reset();
    _uploadBackoff.Reset();
    // The row is bound to the session active now, which may have started while the delete ran; the
    // key is empty if nobody is signed in. The token hash and tail start out empty.
    done = PushTokenDeviceRecord(Reason::None, _sessionKey, {}, {}, stamp);
    Save(PushTokenWrites::SetDevice({}, done), true, "delete done");
}

void PushTokenLifecycle::SettleFetch(const Op& op, const PushTokenFetchResult& result) {
    if (_inFlight == op) _inFlight = nullptr;
    // Taken and cleared before any early return, so a hash noted during this fetch cannot affect a
    // later one.
    const std::string eventHash = std::exchange(_eventHashDuringFetch, {});
    if (op->Epoch != _epoch)
        return Info(fmt::format("fetch answer dropped ms={} outcome={} epoch={} current={}", ElapsedMs(op),
                                Name(result.Status), op->Epoch, _epoch));
    Info(fmt::format("fetch done ms={} result={} token={} epoch={}", ElapsedMs(op), Name(result.Status),
                     Tail(result.Token), op->Epoch));
    if (!Current() || Pending(Current())) return Info("fetch answer dropped: a delete is pending");
    if (!result.Succeeded()) return RecordFailure(OpKind::Fetch, "fetch " + Name(result.Status));
    if (base::IsBlank(result.Token)) return RecordFailure(OpKind::Fetch, "fetch returned no token");
    _fetchBackoff.Reset();
    // Suppose an event named token B during the fetch. If the answer is A the hashes differ, so A
    // is held but fetched again; if the answer is B no further fetch is needed.
    TakeToken(result.Token, !eventHash.empty() && eventHash != PushTokenHash::Of(result.Token));
}

void PushTokenLifecycle::TakeToken(const std::string& token, bool refetch) {
    // After a rejected upload the old token is still held during the refetch. A different token
    // may then go up at once, while the same token has to wait out the upload backoff.
    if (!_token.empty() && _token != token) _uploadBackoff.Reset();
    _token = token;
    _refetchPending = refetch;
    const std::optional<PushTokenDeviceRecord> current = Current();
    if (!current) return;
    const std::string hash = PushTokenHash::Of(token);
    PushTokenWrite write;
    if (current->TokenHash != hash) {
        PushTokenDeviceRecord device = *current;
        device.TokenHash = hash;
        device.TokenTail = Tail(token);
        write = PushTokenWrites::SetDevice(write, Stamped(device, UtcNow()));
    }
    // The stored record can still say an upload is owed although this token was acknowledged; the
    // debt is cleared here, but not while another fetch is due to confirm the token.
    if (!refetch && OwedButAcked(hash))
        write = PushTokenWrites::UpsertAccount(write, OwedRecord(_sessionKey, false, UtcNow()));
    Save(write, false, write.Device ? "token hash" : "ack");
}

void PushTokenLifecycle::SettleUpload(const Op& op, const PushTokenUploadAnswer& answer) {
    if (_inFlight == op) _inFlight = nullptr;
    const PushTokenUploadVerdict verdict = PushTokenUploadClassifier::Classify(answer);
    // An answer for an earlier session changes neither the acknowledgement nor the backoff of the
    // current one.
    if (op->Epoch != _epoch)
        return Info(fmt::format("upload answer dropped ms={} outcome={} epoch={} current={}", ElapsedMs(op),
                                Name(verdict), op->Epoch, _epoch));
    const std::string account = Text::Account(op->AccountKey);
    Info(fmt::format("upload done ms={} answer={} success={} verdict={} account={} token={} attempt={} epoch={}",
                     ElapsedMs(op), Name(answer.Kind), Text::Flag(answer.Success), Name(verdict), account,
                     Tail(op->Token), op->Attempt, op->Epoch));
    switch (verdict) {
        case PushTokenUploadVerdict::NoAnswer:
            // Without an API session the silence is not counted as a failure; the upload waits for
            // the session instead of a delay.
            if (!HasSession()) {
                _awaitingSessionRefresh = true;
                return Warn(fmt::format("upload got no answer within {} ms; waiting for a session refresh account={}",
                                        UploadCapMs, account));
            }
            return RecordFailure(OpKind::Upload,
                                 fmt::format("upload got no answer within {} ms account={}", UploadCapMs, account));
        case PushTokenUploadVerdict::Rejected:
            // A rejection may mean the token is outdated, so it is fetched again before the next
            // upload. The failure is recorded first so that the breadcrumb reads the updated
            // attempt count.
            _refetchPending = true;
            RecordFailure(OpKind::Upload, "upload rejected kind=" + Name(answer.Kind));
            return Breadcrumb(fmt::format("upload rejected account={} token={} attempt={}", account, Tail(op->Token),
                                          _uploadBackoff.Attempts()));
        case PushTokenUploadVerdict::Acked:
            // Uses the operation's own account and token, because a token event during the upload
            // may have changed the held token without raising the epoch.
            _policy.MarkAcked(op->AccountKey, op->Token);
            _uploadBackoff.Reset();
            return SaveAck(op);
        default: return RecordFailure(OpKind::Upload, "upload got no response");
    }
}

void PushTokenLifecycle::SaveAck(const Op& op) {
    const std::int64_t stamp = UtcNow();
    // If a token event for B arrives while A is uploading, the held token is dropped and a refetch
    // is pending. The acknowledgement then stores A's hash but keeps the account marked as owed,
    // so B's upload is not forgotten.
    const bool stillOwed = _refetchPending || (!_token.empty() && _token != op->Token);
    const PushTokenAccountRecord record(op->AccountKey, UserCodeFor(op->AccountKey), PushTokenHash::Of(op->Token),
                                        stamp, stillOwed, stamp);
    Save(PushTokenWrites::UpsertAccount({}, record), false, "ack");
}

void PushTokenLifecycle::RecordFailure(OpKind kind, const std::string& what) {
    const bool reachable = IsReachable();
    PushTokenBackoff& backoff = BackoffOf(kind);
    const std::int64_t delay = backoff.RecordFailure(MonotonicNow(), reachable);
    Warn(fmt::format("{} attempt={} nextInMs={} network={}", what, backoff.Attempts(), delay, Text::Flag(reachable)));
    // With a threshold of 3, counts 1 and 2 leave no breadcrumb and 3, 4 and later ones each do.
    // Uploads are left out here; a rejected one leaves its own breadcrumb in SettleUpload.
    if (reachable && kind != OpKind::Upload && backoff.Attempts() >= BreadcrumbAfterFailures)
        Breadcrumb(fmt::format("{} {} times in a row with the network up", what, backoff.Attempts()));
}

// ---- Guarded port calls ----

std::int64_t PushTokenLifecycle::MonotonicNow() {
    try {
        // If the clock throws, the last good reading is returned, so elapsed times and caps stand
        // still instead of jumping. Before any good reading that is 0.
        _lastMonotonicMs = _clock.MonotonicMs();
    } catch (const std::exception&) {
    }
    return _lastMonotonicMs;
}

std::int64_t PushTokenLifecycle::UtcNow() {
    return Quietly([this] { return _clock.NowMs(); }, std::int64_t{0});
}

bool PushTokenLifecycle::IsReachable() {
    // A port that throws counts as no network, which leads to waiting and not to a failed attempt.
    return Quietly([this] { return _network.IsReachable(); }, false);
}

bool PushTokenLifecycle::IsSdkReady() {
    return Quietly([this] { return _provider.IsReady(); }, false);
}

bool PushTokenLifecycle::HasSession() {
    return Quietly([this] { return _api.HasSession(); }, false);
}

void PushTokenLifecycle::Info(const std::string& message) {
    // The comma expression gives Quietly a value to return after the log call. A log that throws
    // cannot interrupt a step this way.
    if (_log) Quietly([&] { return _log->Info(message), true; }, false);
}

void PushTokenLifecycle::Warn(const std::string& message) {
    if (_log) Quietly([&] { return _log->Warn(message), true; }, false);
}

void PushTokenLifecycle::Breadcrumb(const std::string& message) {
    if (_log) Quietly([&] { return _log->Breadcrumb(message), true; }, false);
}

void PushTokenLifecycle::Faulted(const std::string& name, const std::exception& error) {
    Warn(name + " faulted: " + Text::Fault(error));
}

PushTokenDeleteReason PushTokenLifecycle::PendingDeleteReason() const {
    const auto current = Current();
    return current ? current->PendingDeleteReason : Reason::None;
}

std::string PushTokenLifecycle::BoundAccountKey() const {
    const auto current = Current();
    return current ? current->BoundAccountKey : std::string();
}

std::string PushTokenLifecycle::TokenTail() const {
    return Tail(_token);
}

// ---- Batches ----

bool PushTokenWrites::IsEmpty(const PushTokenWrite& write) {
    return !write.Device && write.AccountOps.empty();
}

PushTokenWrite PushTokenWrites::SetDevice(PushTokenWrite write, const std::optional<PushTokenDeviceRecord>& device) {
    // An empty optional leaves an earlier device record in the batch as it was; it does not mean
    // removal.
    if (device) write.Device = device;
    return write;
}

PushTokenWrite PushTokenWrites::UpsertAccount(PushTokenWrite write,
                                              const std::optional<PushTokenAccountRecord>& record) {
    // A missing record or empty key adds nothing, so callers can pass an optional result straight
    // in.
    if (record && !record->AccountKey.empty()) write.AccountOps.push_back(PushTokenAccountOp::Upsert(*record));
    return write;
}

PushTokenWrite PushTokenWrites::RemoveAccount(PushTokenWrite write, const std::string& accountKey) {
    if (!base::IsBlank(accountKey)) write.AccountOps.push_back(PushTokenAccountOp::Remove(accountKey));
    return write;
}

PushTokenWrite PushTokenWrites::RemoveAllAccounts(PushTokenWrite write) {
    // Operations added earlier stay in the list ahead of this one; the batch keeps call order.
    write.AccountOps.push_back(PushTokenAccountOp::RemoveAll());
    return write;
}

PushTokenWrite PushTokenWrites::RekeyAccount(PushTokenWrite write, const std::string& oldAccountKey,
                                             const std::string& newAccountKey) {
    if (!base::IsBlank(oldAccountKey) && !base::IsBlank(newAccountKey) && oldAccountKey != newAccountKey)
        write.AccountOps.push_back(PushTokenAccountOp::Rekey(oldAccountKey, newAccountKey));
    return write;
}

// Joins two batches as if made in sequence. Earlier device D with an upsert of x, merged with a
// later removal of x and no device, gives D with the upsert followed by the removal. A later
// device record replaces the earlier one whole.
PushTokenWrite PushTokenWrites::Merge(PushTokenWrite earlier, const PushTokenWrite& later) {
    if (IsEmpty(later)) return earlier;
    if (IsEmpty(earlier)) return later;
    earlier.AccountOps.insert(earlier.AccountOps.end(), later.AccountOps.begin(), later.AccountOps.end());
    if (later.Device) earlier.Device = later.Device;
    return earlier;
}

}  // namespace game
