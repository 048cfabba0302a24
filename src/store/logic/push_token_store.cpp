/*
 * Builds the records of the push token and the operations that change the account records. The
 * record constructors bring blank texts to one form, and each factory fills just the fields that
 * its kind of operation uses, leaving the others at their defaults.
 */
#include "store/logic/push_token_store.h"

#include "base/strings.h"

namespace game {
namespace {

// Gives "none" a single form, so that records made from "" and from "  " compare equal. Other text
// is kept as it is, untrimmed.
std::string UnlessBlank(const std::string& text) {
    return base::IsBlank(text) ? std::string() : text;
}

}  // namespace

PushTokenDeviceRecord::PushTokenDeviceRecord(PushTokenDeleteReason pendingDeleteReason,
                                             const std::string& boundAccountKey, const std::string& tokenHash,
                                             const std::string& tokenTail, std::int64_t updatedAtMs)
    : PendingDeleteReason(pendingDeleteReason),
      BoundAccountKey(UnlessBlank(boundAccountKey)),
      TokenHash(UnlessBlank(tokenHash)),
      TokenTail(UnlessBlank(tokenTail)),
      UpdatedAtMs(updatedAtMs) {}

PushTokenAccountRecord::PushTokenAccountRecord(const std::string& accountKey, const std::string& userCode,
                                               const std::string& ackedTokenHash, std::int64_t ackedAtMs,
                                               bool uploadPending, std::int64_t updatedAtMs)
    : AccountKey(UnlessBlank(accountKey)),
      UserCode(UnlessBlank(userCode)),
      AckedTokenHash(UnlessBlank(ackedTokenHash)),
      AckedAtMs(ackedAtMs),
      UploadPending(uploadPending),
      UpdatedAtMs(updatedAtMs) {}

// The key is taken from the record, where it is already normalised, so that AccountKey names the
// account here as it does for Remove and Rekey.
PushTokenAccountOp PushTokenAccountOp::Upsert(const PushTokenAccountRecord& record) {
    return {.Kind = PushTokenAccountOpKind::Upsert, .Record = record, .AccountKey = record.AccountKey};
}

PushTokenAccountOp PushTokenAccountOp::Remove(const std::string& accountKey) {
    return {.Kind = PushTokenAccountOpKind::Remove, .AccountKey = accountKey};
}

// AccountKey is the key to be replaced and NewAccountKey the one that takes its place; swapping
// the arguments would reverse the change.
PushTokenAccountOp PushTokenAccountOp::Rekey(const std::string& oldAccountKey, const std::string& newAccountKey) {
    return {.Kind = PushTokenAccountOpKind::Rekey, .AccountKey = oldAccountKey, .NewAccountKey = newAccountKey};
}

// Carries no key: both keys stay empty and Record stays unset.
PushTokenAccountOp PushTokenAccountOp::RemoveAll() {
    return {.Kind = PushTokenAccountOpKind::RemoveAll};
}

}  // namespace game
