// Says why the game could not start. A game opened from the desktop's menu has no terminal to read it in, so where
// there is a display the player is also shown it in a dialog.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The whole dialog drawn by the game, for the scripts that the system's own dialog cannot set.
struct DialogPicture {
    int width = 0;  // pixels
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
    int buttonLeft = 0;              // from the top left corner
    int buttonTop = 0;
    int buttonWidth = 0;
    int buttonHeight = 0;
};

// `why` goes to the terminal and the logs as one line. The dialog shows the picture in a window of its own until its
// button, Enter or Escape is pressed; without one, or when that window cannot be made, the system's dialog shows
// `shown` with one button.
void TellStartupError(std::string_view why, std::string_view shown, std::string_view button,
                      const DialogPicture* picture = nullptr);

}  // namespace platform
