// The service through which the operators change switches and numbers without a release. Values are texts; fetched ones
// count only once they are activated, and then last between runs. Answers come on a later frame.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/calendar.h"
#include "base/event.h"

namespace platform {

using RemoteValues = std::map<std::string, std::string, std::less<>>;

struct RemoteFetchInfo {
    enum class Status { Success, Pending, Throttled, Error, Invalid };

    Status status = Status::Success;
    base::DateTime time{};  // of the fetch, or when the throttling ends
};

struct RemoteUpdate {
    std::vector<std::string> keys;
    std::string error;  // empty for none
};

class RemoteConfigPort {
public:
    virtual ~RemoteConfigPort() = default;

    virtual void SetDefaults(RemoteValues defaults, base::Action done) = 0;
    virtual void Fetch(std::function<void(RemoteFetchInfo)> answer) = 0;  // never from a cache
    virtual void Activate(base::Action done) = 0;
    virtual std::optional<std::string> Value(std::string_view key) const = 0;  // the activated one, else the default

    base::Event<const RemoteUpdate&> onUpdate;  // the service has pushed new values, ready to activate
};

}  // namespace platform
