/*
 * Keeps one flag in a shared Gate object, which reads as off until SetIsEnabled turns it on.
 */
#include "core/player/offline_mode_gate.h"

#include "base/global.h"

namespace game::BrekOfflineModeGate {
namespace {

struct Gate {
    bool isEnabled = false;
};

}  // namespace

bool IsEnabled() {
    return base::Global<Gate>().isEnabled;
}
void SetIsEnabled(bool enabled) {
    base::Global<Gate>().isEnabled = enabled;
}

}  // namespace game::BrekOfflineModeGate
