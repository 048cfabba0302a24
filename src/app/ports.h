// Gives each of the game's outside services its desktop form.
#pragma once

namespace game {

// The settings and the data folder are in place by now.
void ProvideDesktopPorts();

}  // namespace game
