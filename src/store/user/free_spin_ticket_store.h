// The lucky wheel's free-spin tickets. Spending one and paying its prize are a single write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include "base/named_enum.h"

namespace game::FreeSpinTicketStore {

NAMED_ENUM(FreeSpinTicketResultCode, SUCCESS, NO_TICKET, UNSUPPORTED_CURRENCY, INVALID_AMOUNT, STORE_CLOSED,
           WRITE_FAILED);

struct SpendResult {
    FreeSpinTicketResultCode code = FreeSpinTicketResultCode::SUCCESS;
    std::int64_t remainingTickets = 0;
};

// Neither throws. The balances in memory are the caller's to reload.
std::int64_t ReadCount();
SpendResult TrySpendTicketForReward(std::string_view currencyCode, int amount);

}  // namespace game::FreeSpinTicketStore
