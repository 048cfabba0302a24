// Buys from the platform's store. With nothing on sale yet, no scene has one, and no order is ever open.
#pragma once

#include "core/singleton.h"

namespace game {

class BrekIAPManager : public RunLongManager<BrekIAPManager> {
public:
    void RunPendingRecovery() {}
    bool HasLiveOrderAwaitingAnswer() const { return false; }
};

}  // namespace game
