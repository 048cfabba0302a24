// Who has the authority over the player's state. When the gate is on it is the device: actions go to the local
// services and the state is pushed now and then. When it is off, every action is a request to the back end.
#pragma once

namespace game::BrekOfflineModeGate {

bool IsEnabled();  // false until APIConfig has been created
void SetIsEnabled(bool enabled);

}  // namespace game::BrekOfflineModeGate
