/*
 * Keeps in-memory copies of the device row and the account rows in step with the store, and works
 * out what a newly started session changes in them. StoreReady is the gate: it saves a kept write,
 * loads missing rows, then settles the session, and a failure at any step arms one shared backoff.
 * Changes go through Save to Commit, and Saved then refreshes the copies from what landed. A
 * refused write that must land stays in _unsaved, and later writes are merged behind it so that
 * their order holds.
 */
#include "telemetry/push/logic/push_token_lifecycle.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "telemetry/push/logic/push_token_lifecycle_parts.h"
#include "telemetry/push/logic/push_token_text.h"

// The machine's store layer: what it has saved, what waits to be saved, and the session's decision.
namespace game {
namespace {

using Reason = PushTokenDeleteReason;
namespace Text = PushTokenLogText;
using namespace push_token_parts;

}  // namespace

// A kept device edit wins over the stored row, so a delete that is pending but not yet saved
// already counts.
std::optional<PushTokenDeviceRecord> PushTokenLifecycle::Current() const {
    if (_unsaved && _unsaved->Device) return _unsaved->Device;
    return _device;
}

PushTokenDeviceRecord PushTokenLifecycle::Blank(std::int64_t utc) const {
    return {Reason::None, {}, {}, {}, utc};
}

bool PushTokenLifecycle::StoreReady() {
    // Inside the wait the store is not touched at all. Before the first failure, or after a reset,
    // this test lets the call through.
    if (_storeBackoff.HasFailed() && !_storeBackoff.IsDue(_now)) return false;
    // The order matters: the kept write goes first so that the reads see its changes, and
    // DecideSession dereferences _device, which EnsureLoaded fills.
    if (!SaveUnsaved() || !EnsureLoaded() || (_sessionDecisionPending && !DecideSession())) {
        // Passing true makes each failure lengthen the wait whatever the network does. A commit
        // that landed earlier in the same pass has reset the count, so a later failure in it
        // starts again at 5 s.
        _storeBackoff.RecordFailure(_now, true);
        return false;
    }
    _storeBackoff.Reset();
    return true;
}

bool PushTokenLifecycle::SaveUnsaved() {
    if (!_unsaved) return true;
    // Copied because _unsaved is emptied before Saved reads the write. When the commit fails,
    // _unsaved is left as it was for the next pass.
    const PushTokenWrite kept = *_unsaved;
    if (!Commit(kept, "kept write")) return false;
    _unsaved.reset();
    Saved(kept);
    Info("kept write saved");
    return true;
}

bool PushTokenLifecycle::EnsureLoaded() {
    if (!_device && !ReadDevice()) return false;
    // ReadDevice may already have loaded the accounts while creating the first row. This also
    // retries a reload that failed after a commit, which leaves _accounts empty.
    if (!_accounts && !LoadAccounts()) return false;
    if (std::exchange(_readFailing, false)) Info("store reads work again");
    if (!std::exchange(_bootLogged, true)) LogBootSummary();
    return true;
}

bool PushTokenLifecycle::ReadDevice() {
    PushTokenRead<PushTokenDeviceRecord> read;
    std::string fault;
    try {
        read = _store.ReadDevice();
    } catch (const std::exception& error) {
        fault = Text::Fault(error);
    }
    if (read.IsFailed()) return ReadFailed("device row", fault), false;
    // A row found is cached, so later passes skip the read. A failed read leaves _device empty and
    // the next pass reads again; only an absent row leads to CreateDevice.
    if (read.IsFound()) return _device = read.Value, true;
    return CreateDevice();
}

bool PushTokenLifecycle::LoadAccounts() {
    PushTokenRead<std::vector<PushTokenAccountRecord>> read;
    std::string fault;
    try {
        read = _store.ReadAllAccounts();
    } catch (const std::exception& error) {
        fault = Text::Fault(error);
    }
    if (read.IsFailed()) return ReadFailed("account rows", fault), false;
    // Built aside and moved in at the end, so a failed read leaves _accounts untouched. Rows with
    // an empty key are skipped, and for a repeated key the last row wins. No rows at all still
    // gives a loaded, empty map.
    std::map<std::string, PushTokenAccountRecord> accounts;
    if (read.Value) {
        for (const PushTokenAccountRecord& record : *read.Value)
            if (!record.AccountKey.empty()) accounts.insert_or_assign(record.AccountKey, record);
    }
    _accounts = std::move(accounts);
    return true;
}

void PushTokenLifecycle::ReadFailed(const std::string& what, const std::string& fault) {
    // Warns once per run of failures; EnsureLoaded clears the flag when both reads have succeeded.
    if (!std::exchange(_readFailing, true))
        Warn("store read of " + what + " failed" + (fault.empty() ? "" : " fault=" + fault) +
             "; retried on a backoff, only a pending delete runs meanwhile");
}

bool PushTokenLifecycle::CreateDevice() {
    // OwedRecord copies the acknowledged hash and time from the account row, so without the rows
    // the batch would overwrite them with blanks.
    if (!_accounts && !LoadAccounts()) return false;
    // An absent row at boot yields Upgrade, so the first row starts with a delete pending and no
    // bound account.
    const Reason reason =
        PushTokenDeletePolicy::Decide(PushTokenDeleteEvent::Boot, PushTokenRead<PushTokenDeviceRecord>::Absent(), {})
            .Reason;
    const std::int64_t stamp = UtcNow();
    PushTokenWrite write = PushTokenWrites::SetDevice({}, PushTokenDeviceRecord(reason, {}, {}, {}, stamp));
    // The session's account joins the same batch. A guest who is not allowed gets a row with no
    // upload owed.
    if (!_sessionKey.empty())
        write = PushTokenWrites::UpsertAccount(
            write, OwedRecord(_sessionKey, !_sessionIsGuest || _policy.GuestAllowed, stamp));
    // Not marked as must-land: after a refusal _device is still empty, so the next pass reads and
    // builds the row again. The token is dropped only once the row has landed.
    if (!Save(write, false, "first device row")) return false;
    DropToken();
    return true;
}

// Needs _accounts loaded, since it dereferences it; EnsureLoaded calls it after both loads.
void PushTokenLifecycle::LogBootSummary() {
    int pendingUploads = 0;
    for (const auto& [key, record] : *_accounts) pendingUploads += record.UploadPending ? 1 : 0;
    const std::optional<PushTokenDeviceRecord> current = Current();
    Info(
        fmt::format("boot deletePending={} reason={} bound={} accounts={} pendingUploads={} firebaseReady={} "
                    "network={}",
                    Text::Flag(Pending(current)), Name(current ? current->PendingDeleteReason : Reason::None),
                    Text::Account(current ? current->BoundAccountKey : ""), _accounts->size(), pendingUploads,
                    Text::Flag(IsSdkReady()), Text::Flag(IsReachable())));
}

bool PushTokenLifecycle::DecideSession() {
    // With no session there is nothing to decide, which counts as success so that StoreReady can
    // pass.
    if (_sessionKey.empty()) return _sessionDecisionPending = false, true;
    const PushTokenDeviceRecord device = *_device;
    const Reason reason =
        PushTokenDeletePolicy::Decide(PushTokenDeleteEvent::SessionStarted,
                                      PushTokenRead<PushTokenDeviceRecord>::Found(device), _sessionKey)
            .Reason;
    const std::int64_t stamp = UtcNow();
    PushTokenWrite write;
    PushTokenDeviceRecord next = device;
    // With A bound and B starting, the row gets a pending Switch and A stays bound. With nothing
    // bound and no delete pending, B is bound. A delete already pending leaves the row as it is.
    if (reason == Reason::Switch) {
        next.PendingDeleteReason = Reason::Switch;
    } else if (device.PendingDeleteReason == Reason::None && device.BoundAccountKey.empty()) {
        next.BoundAccountKey = _sessionKey;
    }
    // Stamped only after the comparison, so a new time alone causes no write.
    if (!(next == device)) write = PushTokenWrites::SetDevice(write, Stamped(next, stamp));
    const bool owed = UploadOwed(next.PendingDeleteReason != Reason::None);
    const std::optional<PushTokenAccountRecord> account = Account(_sessionKey);
    if (!account || account->UploadPending != owed || account->UserCode != UserCodeFor(_sessionKey))
        write = PushTokenWrites::UpsertAccount(write, OwedRecord(_sessionKey, owed, stamp));
    // On failure the pending flag stays set, and the next StoreReady makes the whole decision
    // again from the stored rows.
    if (!Save(write, false, "session start")) return false;
    _sessionDecisionPending = false;
    if (reason == Reason::Switch) {
        // Done after the commit, so the token is not dropped for a switch that was never recorded.
        // The reset lets the new delete start without the wait left by earlier failures.
        DropToken();
        _deleteBackoff.Reset();
    }
    return true;
}

// A pending delete makes even an acknowledged token owed again. With a token held and no delete
// pending, everything but AlreadyAcked counts as owed, including NoSession.
bool PushTokenLifecycle::UploadOwed(bool deletePending) const {
    if (_sessionIsGuest && !_policy.GuestAllowed) return false;
    if (deletePending) return true;
    if (_token.empty()) return true;
    return _policy.Decide(_sessionKey, const_cast<PushTokenLifecycle*>(this)->HasSession(), _sessionIsGuest, _token) !=
           PushTokenUploadDecision::AlreadyAcked;
}

// True when the row still says owed although both its own hash and the in-memory policy say the
// token was acknowledged, so only the flag is out of date.
bool PushTokenLifecycle::OwedButAcked(const std::string& hash) const {
    const std::optional<PushTokenAccountRecord> account = Account(_sessionKey);
    return account && account->UploadPending && account->AckedTokenHash == hash &&
           _policy.Decide(_sessionKey, const_cast<PushTokenLifecycle*>(this)->HasSession(), _sessionIsGuest, _token) ==
               PushTokenUploadDecision::AlreadyAcked;
}

// Returns a copy. Empty also means that the rows are not loaded, so it proves a row absent only
// after a load.
std::optional<PushTokenAccountRecord> PushTokenLifecycle::Account(const std::string& key) const {
    if (key.empty() || !_accounts) return std::nullopt;
    const auto found = _accounts->find(key);
    return found == _accounts->end() ? std::nullopt : std::optional(found->second);
}

// An empty session code falls back to the stored one, so OwedRecord does not blank a known code.
std::string PushTokenLifecycle::UserCodeFor(const std::string& key) const {
    if (key == _sessionKey && !_sessionUserCode.empty()) return _sessionUserCode;
    const auto record = Account(key);
    return record ? record->UserCode : std::string();
}

// Carries over the acknowledged hash and time, so changing the owed flag does not lose them; a new
// row starts with an empty hash and time 0.
PushTokenAccountRecord PushTokenLifecycle::OwedRecord(const std::string& key, bool owed, std::int64_t utc) const {
    const auto record = Account(key);
    return {key, UserCodeFor(key), record ? record->AckedTokenHash : "", record ? record->AckedAtMs : 0, owed, utc};
}

// Empty when there is nothing to clear, and also when the rows cannot be loaded.
std::optional<PushTokenAccountRecord> PushTokenLifecycle::NoLongerOwed(const std::string& key, std::int64_t utc) {
    if (key.empty()) return std::nullopt;
    if (!_accounts) LoadAccounts();
    const auto record = Account(key);
    return record && record->UploadPending ? std::optional(OwedRecord(key, false, utc)) : std::nullopt;
}

// False means not yet stored, even when the write is kept for later. A refused write that is not
// must-land is dropped unless one was already kept, so its caller has to build it again.
bool PushTokenLifecycle::Save(PushTokenWrite write, bool mustLand, const std::string& what) {
    if (PushTokenWrites::IsEmpty(write)) return true;
    const bool hadKept = _unsaved.has_value();
    // The kept write goes first so that newer changes win. For example, a kept device edit and a
    // new account upsert go out in one commit, and if that is refused both stay kept.
    if (hadKept) write = PushTokenWrites::Merge(*_unsaved, write);
    if (Commit(write, what)) {
        _unsaved.reset();
        Saved(write);
        return true;
    }
    if (!hadKept && mustLand) Warn(what + " kept in memory; retried on a backoff");
    if (hadKept || mustLand) _unsaved = write;
    return false;
}

// A throw counts as a refusal. Only the store is changed here; the in-memory copies wait for
// Saved.
bool PushTokenLifecycle::Commit(const PushTokenWrite& write, const std::string& what) {
    bool applied = false;
    std::string fault;
    try {
        applied = _store.Commit(write);
    } catch (const std::exception& error) {
        fault = Text::Fault(error);
    }
    if (applied) {
        if (std::exchange(_commitFailing, false)) Info("store commits work again");
        _storeBackoff.Reset();
        return true;
    }
    if (!std::exchange(_commitFailing, true)) Warn("store refused " + what + (fault.empty() ? "" : " fault=" + fault));
    return false;
}

void PushTokenLifecycle::Saved(const PushTokenWrite& write) {
    if (write.Device) _device = write.Device;
    if (!write.AccountOps.empty()) {
        // Emptied first because a failed LoadAccounts keeps the old map, which would then show
        // rows from before the commit. Left empty, it is loaded again by EnsureLoaded.
        _accounts.reset();
        LoadAccounts();
    }
}

}  // namespace game
