// Says why the game could not start. A game opened from the desktop's menu has no terminal to read it in, so where
// there is a display the player is also shown it in a dialog.
#pragma once

#include <string_view>

namespace platform {

// `why` goes to the terminal and the logs as one line; the dialog shows `shown`, with one button.
void TellStartupError(std::string_view why, std::string_view shown, std::string_view button);

}  // namespace platform
