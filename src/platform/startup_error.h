// Says why the game could not start. A game opened from the desktop's menu has no terminal to read it in, so where
// there is a display the player is also shown it in a dialog.
#pragma once

#include <string_view>

namespace platform {

void TellStartupError(std::string_view why);

}  // namespace platform
