// What the game remembers of its push-messaging token, and the storage that it needs for that.
// An account's key is the name of its database. A blank text is kept as empty, meaning none.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/named_enum.h"

namespace game {

NAMED_ENUM(PushTokenDeleteReason, None, Upgrade, Switch, Logout, Delete, Env);
NAMED_ENUM(PushTokenReadStatus, Failed, Absent, Found);
NAMED_ENUM(PushTokenAccountOpKind, None, Upsert, Remove, Rekey, RemoveAll);

// What is kept for the device as a whole. There is no default constructor, so a new record passes
// through the one that turns blank texts to empty. The fields are public, and a later assignment
// to them skips that step.
struct PushTokenDeviceRecord {
    PushTokenDeviceRecord(PushTokenDeleteReason pendingDeleteReason, const std::string& boundAccountKey,
                          const std::string& tokenHash, const std::string& tokenTail, std::int64_t updatedAtMs);

    PushTokenDeleteReason PendingDeleteReason;
    std::string BoundAccountKey;
    std::string TokenHash;
    std::string TokenTail;
    std::int64_t UpdatedAtMs;

    // Compares UpdatedAtMs too, so two records that differ in their time alone are unequal.
    bool operator==(const PushTokenDeviceRecord&) const = default;
};

// What is kept for one account, found by AccountKey. Its texts are normalised on construction, as
// those of the device record are.
struct PushTokenAccountRecord {
    PushTokenAccountRecord(const std::string& accountKey, const std::string& userCode,
                           const std::string& ackedTokenHash, std::int64_t ackedAtMs, bool uploadPending,
                           std::int64_t updatedAtMs);

    std::string AccountKey;
    std::string UserCode;
    std::string AckedTokenHash;
    std::int64_t AckedAtMs;
    bool UploadPending;
    std::int64_t UpdatedAtMs;

    bool operator==(const PushTokenAccountRecord&) const = default;
};

// The answer of a read, which keeps "there is no record" apart from "the store could not be read".
// A caller that treated the two alike could take a passing failure for an empty store.
template <class T>
struct PushTokenRead {
    // Failed is the default, so an answer that was never filled in does not pass for Absent.
    PushTokenReadStatus Status = PushTokenReadStatus::Failed;
    // Set by Found and left empty by the other two factories; check IsFound before using it.
    std::optional<T> Value;

    static PushTokenRead Found(T value) { return {PushTokenReadStatus::Found, std::move(value)}; }
    static PushTokenRead Absent() { return {PushTokenReadStatus::Absent, std::nullopt}; }
    static PushTokenRead Failed() { return {}; }

    bool IsFound() const { return Status == PushTokenReadStatus::Found; }
    bool IsAbsent() const { return Status == PushTokenReadStatus::Absent; }
    bool IsFailed() const { return Status == PushTokenReadStatus::Failed; }
};

// One change to the account records. Kind decides which fields count: Upsert uses Record and
// AccountKey, Remove uses AccountKey, Rekey uses both keys and RemoveAll none. The factories below
// keep to this, so prefer them to filling the fields by hand.
struct PushTokenAccountOp {
    PushTokenAccountOpKind Kind = PushTokenAccountOpKind::None;
    std::optional<PushTokenAccountRecord> Record;
    std::string AccountKey;
    std::string NewAccountKey;

    static PushTokenAccountOp Upsert(const PushTokenAccountRecord& record);
    static PushTokenAccountOp Remove(const std::string& accountKey);
    static PushTokenAccountOp Rekey(const std::string& oldAccountKey, const std::string& newAccountKey);
    static PushTokenAccountOp RemoveAll();
};

// A batch for one Commit: at most one device record, and account operations in the order they were
// added. Changes that must hold together belong in the same batch, since Commit stores all of it
// or nothing.
struct PushTokenWrite {
    std::optional<PushTokenDeviceRecord> Device;
    std::vector<PushTokenAccountOp> AccountOps;
};

// The storage behind the records. Reads report failure through their status, and Commit through
// its result.
class IPushTokenStore {
public:
    virtual ~IPushTokenStore() = default;

    virtual PushTokenRead<PushTokenDeviceRecord> ReadDevice() = 0;
    virtual PushTokenRead<PushTokenAccountRecord> ReadAccount(const std::string& accountKey) = 0;
    virtual PushTokenRead<std::vector<PushTokenAccountRecord>> ReadAllAccounts() = 0;
    // True when all of it is stored, false when none of it is.
    virtual bool Commit(const PushTokenWrite& write) = 0;
};

}  // namespace game
