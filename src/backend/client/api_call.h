// One request to the back end with its callbacks, after their record types have been bound in.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/json.h"
#include "engine/types.h"
#include "platform/http/http_port.h"

namespace game {

// A record on its way out, or nullptr for a request without a body.
struct RequestBody {
    RequestBody(std::nullptr_t = nullptr) {}
    RequestBody(const base::Json& json) : text(base::JsonText(json)) {}
    template <base::Record Request>
    RequestBody(const Request& record) : text(base::ToJsonText(record)) {}

    std::optional<std::string> text;
};

struct ApiCall {
    using Reader = std::function<void(const base::Json&)>;  // throws JsonError for what is not its record

    Owner owner;  // none of the callbacks runs once it has gone
    std::string url;
    RequestBody body;
    Reader onResponse;
    Action timeoutEvent;
    Reader onError;  // may be empty
    platform::HttpHeaders headers;
    std::string replyType;  // the names of the two records
    std::string errorType;

    // Each settles the call. When the text cannot be read, or the callback throws, a time-out follows.
    void Respond(std::string_view verb, std::string_view text) const;
    void Fail(std::string_view verb, std::string_view text) const;  // a time-out when nobody listens for errors
    void TimeOut() const;
};

}  // namespace game
