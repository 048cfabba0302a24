// Sends the save's queued events to the back end, a batch at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"

namespace game {

class EventPush {
public:
    void SendBatch();  // nothing while one is on its way
    bool IsInFlight() const { return _batch.has_value(); }
    void Abandon() { _batch.reset(); }

private:
    // Its answer is dropped when it is destroyed.
    struct Batch : base::Tracked {
        std::string dbName;
        std::vector<std::string> eventIds;
    };

    std::vector<std::string> Land();

    std::optional<Batch> _batch;
};

}  // namespace game
