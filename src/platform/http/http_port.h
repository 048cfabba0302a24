// The web, as the game sees it. Nothing here ever waits: requests make progress, and end, only while it is pumped.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/named_enum.h"

namespace platform {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    std::string method;
    std::string url;
    HttpHeaders headers;
    std::optional<std::string> body;
    float connectTimeout = 0;  // seconds
    float replyTimeout = 0;    // seconds from the connection on
};

NAMED_ENUM(HttpState, Finished, Error, ConnectionTimedOut, TimedOut);

struct HttpResponse {
    HttpState state = HttpState::Error;
    std::string failure;  // what went wrong in transport
    int status = 0;
    std::string reason;
    std::string text;
};

class HttpPort {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpPort() = default;

    // `done` runs exactly once, in a later Pump; never, if the port goes first.
    virtual void Send(HttpRequest request, Completion done) = 0;
    // Once a frame. The time-outs are measured with the seconds given here.
    virtual void Pump(float elapsedSeconds) = 0;
};

}  // namespace platform
