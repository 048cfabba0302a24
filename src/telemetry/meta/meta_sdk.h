// The gate behind which the Meta library starts, and the back end's switch for its app events. With no app events yet,
// the gate only passes on what the sign-in port says.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/time/timer.h"
#include "platform/ports.h"
#include "platform/sign_in/sign_in_ports.h"

namespace game {

namespace BrekMetaSdk {

inline bool IsReady() {
    return platform::Use<platform::FacebookPort>().IsInitialized();
}

inline void WhenReady(Action onReady, Action onFailed) {
    engine::DelayedCall(Owner::WholeRun(), 0, [=] { IsReady() ? onReady() : onFailed(); });
}

}  // namespace BrekMetaSdk

namespace MetaEventsSwitchState {
inline void TakeIn(const std::optional<std::map<std::string, bool>>& /*globalStatus*/) {}
}  // namespace MetaEventsSwitchState

}  // namespace game
