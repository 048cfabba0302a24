/*
 * Counts the player's free-spin tickets and trades one for currency, both held in the same
 * property row. The checks before the write answer the plain refusals, but the row is looked at
 * again inside the mutation, and that second look decides. Failures come back as result codes with
 * a ticket count.
 */
#include "store/user/free_spin_ticket_store.h"

#include "base/strings.h"
#include "store/logic/stored_balances.h"
#include "store/logic/tolerate.h"
#include "store/sql/sql_connection.h"
#include "store/user/snapshot_store.h"

namespace game::FreeSpinTicketStore {
namespace {

// Thrown inside the spend's transaction to undo it.
struct NoTicketInTxException : std::exception {};

}  // namespace

// A missing row counts as a default one. An answer of 0 can therefore mean no tickets, a closed
// store or a failed read.
std::int64_t ReadCount() {
    if (!SnapshotStore::IsOpen()) return 0;
    return TolerateOr<std::int64_t>(0, "[FreeSpinTicketStore] ReadCount failed, reporting 0 tickets: ", [] {
        return SnapshotStore::ReadSingleton<UserPropertyLocal>().value_or(UserPropertyLocal()).FreeSpin;
    });
}

SpendResult TrySpendTicketForReward(std::string_view currencyCode, int amount) {
    const std::string_view currency = base::Trim(currencyCode);
    std::int64_t remaining = ReadCount();
    // Asked before the ticket check: a closed store also reads as 0 tickets and would otherwise
    // answer NO_TICKET.
    if (!SnapshotStore::IsOpen()) return {FreeSpinTicketResultCode::STORE_CLOSED, remaining};
    if (amount < 1) return {FreeSpinTicketResultCode::INVALID_AMOUNT, remaining};
    if (!IsStoredCurrency(currency)) return {FreeSpinTicketResultCode::UNSUPPORTED_CURRENCY, remaining};
    if (remaining < 1) return {FreeSpinTicketResultCode::NO_TICKET, remaining};

    try {
        SnapshotStore::MutateProperty(WriteKind::PlayersAction, [&](UserPropertyLocal& row) {  // the spin tapped
            // Throwing here leaves before either change. With 3 tickets, the row keeps 2 and gains
            // the amount.
            if (row.FreeSpin < 1) throw NoTicketInTxException();
            remaining = --row.FreeSpin;
            AddToStoredBalance(row, currency, amount);
        });
        return {FreeSpinTicketResultCode::SUCCESS, remaining};
    } catch (const NoTicketInTxException&) {
        return {FreeSpinTicketResultCode::NO_TICKET, ReadCount()};
    } catch (const std::exception& error) {
        if (IsRefusedByAFullDisk(error)) {
            base::LogWarning("[FreeSpinTicketStore] the ticket was not spent, the disk being full: {}", error.what());
        } else {
            base::LogError("[FreeSpinTicketStore] SPEND FAILED — rolled back, nothing consumed or credited: {}",
                           error.what());
        }
        // Counted afresh, since `remaining` may already hold the lowered number of a write that
        // was undone.
        return {FreeSpinTicketResultCode::WRITE_FAILED, ReadCount()};
    }
}

}  // namespace game::FreeSpinTicketStore
