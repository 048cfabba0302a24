// Every name under which the player on this device is known, set apart from those of the device's other accounts.
// Purchase recovery uses it to tell whose an unfinished store order is.
#pragma once

#include <string>
#include <vector>

#include "store/device/device_rows.h"

namespace game {

struct AccountIdentities {
    std::vector<std::string> Current;
    std::vector<std::string> Others;
    bool AccountsKnown = false;

    static AccountIdentities Split(const std::vector<UserAccountRow>& rows, const std::string& activeUserId,
                                   const std::string& inMemoryUserCode);
    // For when the account rows could not be read.
    static AccountIdentities Unknown(const std::string& activeUserId, const std::string& inMemoryUserCode);
    // The first row with that user id, failing that the first with that external id; null when there is neither.
    static const UserAccountRow* FindActive(const std::vector<UserAccountRow>& rows, const std::string& activeUserId);
};

}  // namespace game
