// The lucky wheel's free-spin tickets. Spending one and paying its prize are a single write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game::FreeSpinTicketStore {

inline constexpr const char* SUCCESS = "SUCCESS";
inline constexpr const char* ERR_NO_TICKET = "NO_TICKET";
inline constexpr const char* ERR_UNSUPPORTED_CURRENCY = "UNSUPPORTED_CURRENCY";
inline constexpr const char* ERR_INVALID_AMOUNT = "INVALID_AMOUNT";
inline constexpr const char* ERR_STORE_CLOSED = "STORE_CLOSED";
inline constexpr const char* ERR_WRITE_FAILED = "WRITE_FAILED";

struct SpendResult {
    std::string code;
    std::int64_t remainingTickets = 0;
};

// Neither throws. The balances in memory are the caller's to reload.
std::int64_t ReadCount();
SpendResult TrySpendTicketForReward(std::string_view currencyCode, int amount);

}  // namespace game::FreeSpinTicketStore
