// What many of the back end's replies share. A member travels under its own name unless its FIELDS list gives another;
// a member that is optional may be missing from a reply, and is left out of a request when it is empty.
#pragma once

#include <string>

#include "base/fields.h"
#include "core/player/user_property.h"

namespace game {

// The body of a failed call.
struct ErrorResponse {
    std::string timestamp;
    int status = 0;
    std::string error;
    std::string path;
    FIELDS(timestamp, status, error, path);
};

// The balances under the name that the lucky spin and the tower level-up know them by.
struct TotalCurrency : UserProperty {
    UserProperty ToUserProperty() const { return *this; }
};

// A request or reply that travels as {}.
struct EmptyRecord {
    FIELDS();
};

struct SuccessResponse {
    bool success = false;
    FIELDS(success);
};

}  // namespace game
