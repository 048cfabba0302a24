/*
 * Stores what the device knows of its push token: one row for the device and one for each account.
 * The reads tell a missing row from a failed read, so a caller need not take an error for a fresh
 * device. Changes go in through CommitPushToken alone, which writes the device row and a list of
 * account operations in one transaction. The row structs mirror the tables and are turned into the
 * records callers use.
 */
#include "store/device/app_meta_push_token_store.h"

#include "base/strings.h"
#include "store/device/app_meta_store.h"
#include "store/logic/tolerate.h"
#include "store/sql/row_mapping.h"

namespace game::AppMetaStore {
namespace {

// The one row has id 1. WriteDevice fills the members by position, so their order here must match
// the order there.
struct PushTokenDeviceRow {
    static constexpr const char* kTable = "push_token_device";

    int Id = 1;
    int PendingDeleteReason = 0;
    std::string BoundAccountKey;
    std::string TokenHash;
    std::string TokenTail;
    std::int64_t UpdatedAtMs = 0;

    FIELDS(Id, PendingDeleteReason, BoundAccountKey, TokenHash, TokenTail, UpdatedAtMs);
};

// Keyed by account. WriteAccount and the conversion below both go by position, so a new member has
// to be added in all three places.
struct PushTokenAccountRow {
    static constexpr const char* kTable = "push_token_account";

    std::string AccountKey;
    std::string UserCode;
    std::string AckedTokenHash;
    std::int64_t AckedAtMs = 0;
    int UploadPending = 0;
    std::int64_t UpdatedAtMs = 0;

    FIELDS(AccountKey, UserCode, AckedTokenHash, AckedAtMs, UploadPending, UpdatedAtMs);
};

PushTokenAccountRecord ToPushTokenAccountRecord(const PushTokenAccountRow& row) {
    return {row.AccountKey, row.UserCode, row.AckedTokenHash, row.AckedAtMs, row.UploadPending != 0, row.UpdatedAtMs};
}

void WriteDevice(const PushTokenDeviceRecord& device) {
    // The whole row is replaced, so the record must carry every value that is to be kept.
    InsertOrReplaceRow(Open(),
                       PushTokenDeviceRow{1, static_cast<int>(device.PendingDeleteReason), device.BoundAccountKey,
                                          device.TokenHash, device.TokenTail, device.UpdatedAtMs});
}

void WriteAccount(const PushTokenAccountRecord& account) {
    // A record without a key is skipped silently, as it would belong to no account.
    if (account.AccountKey.empty()) return;
    InsertOrReplaceRow(Open(), PushTokenAccountRow{account.AccountKey, account.UserCode, account.AckedTokenHash,
                                                   account.AckedAtMs, account.UploadPending, account.UpdatedAtMs});
}

// Runs inside CommitPushToken's transaction and lets errors through, so that one failed operation
// undoes the whole commit.
void ApplyAccountOp(const PushTokenAccountOp& op) {
    switch (op.Kind) {
        case PushTokenAccountOpKind::Upsert:
            // An upsert that carries no record does nothing.
            if (op.Record) WriteAccount(*op.Record);
            break;
        case PushTokenAccountOpKind::Remove:
            Open().Execute("DELETE FROM push_token_account WHERE account_key = ?;", {op.AccountKey});
            break;
        case PushTokenAccountOpKind::Rekey:
            // If the new key already has a row, the rekey is ignored and both rows stay as they
            // were.
            Open().Execute("UPDATE OR IGNORE push_token_account SET account_key = ? WHERE account_key = ?;",
                           {SqlValue::TextOrNull(op.NewAccountKey), op.AccountKey});
            break;
        case PushTokenAccountOpKind::RemoveAll: Open().Execute("DELETE FROM push_token_account;"); break;
        case PushTokenAccountOpKind::None: break;
    }
}

}  // namespace

// Absent means the row was looked for and is not there; Failed means the database could not
// answer, so nothing is known about the token.
PushTokenRead<PushTokenDeviceRecord> ReadPushTokenDevice() {
    using Read = PushTokenRead<PushTokenDeviceRecord>;
    return TolerateOr(Read::Failed(), "[AppMetaStore] ReadPushTokenDevice failed: ", [] {
        const auto row = FindRow<PushTokenDeviceRow>(Open(), 1);
        if (!row) return Read::Absent();
        return Read::Found({static_cast<PushTokenDeleteReason>(row->PendingDeleteReason), row->BoundAccountKey,
                            row->TokenHash, row->TokenTail, row->UpdatedAtMs});
    });
}

PushTokenRead<PushTokenAccountRecord> ReadPushTokenAccount(const std::string& accountKey) {
    using Read = PushTokenRead<PushTokenAccountRecord>;
    // A blank key is absent without a query, so it never shows up as a failure.
    if (base::IsBlank(accountKey)) return Read::Absent();
    return TolerateOr(Read::Failed(), "[AppMetaStore] ReadPushTokenAccount failed: ", [&] {
        const auto row = FindRow<PushTokenAccountRow>(Open(), accountKey);
        return row ? Read::Found(ToPushTokenAccountRecord(*row)) : Read::Absent();
    });
}

PushTokenRead<std::vector<PushTokenAccountRecord>> ReadAllPushTokenAccounts() {
    using Read = PushTokenRead<std::vector<PushTokenAccountRecord>>;
    return TolerateOr(Read::Failed(), "[AppMetaStore] ReadAllPushTokenAccounts failed: ", [] {
        std::vector<PushTokenAccountRecord> records;
        const char* select = "SELECT * FROM push_token_account ORDER BY account_key;";
        for (const auto& row : SelectRows<PushTokenAccountRow>(Open(), select)) {
            records.push_back(ToPushTokenAccountRecord(row));
        }
        // An empty table is found with an empty list, not absent.
        return Read::Found(std::move(records));
    });
}

// True when everything was written or there was nothing to write. On false the caller must treat
// the stored state as unchanged.
bool CommitPushToken(const std::optional<PushTokenDeviceRecord>& device,
                     const std::vector<PushTokenAccountOp>& accountOps) {
    if (!device && accountOps.empty()) return true;
    return TolerateOr(false, "[AppMetaStore] CommitPushToken failed, nothing is written: ", [&] {
        WriteAside([&] {
            if (device) WriteDevice(*device);
            // The operations run in the order given, and the order matters. With rows A and B,
            // removing A and then rekeying B to A leaves B's data under A. The other way round the
            // rekey is ignored, A is removed, and B keeps its old key.
            for (const PushTokenAccountOp& op : accountOps) ApplyAccountOp(op);
        });
        return true;
    });
}

}  // namespace game::AppMetaStore
