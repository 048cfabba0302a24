#include "platform/startup_error.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string>

namespace platform {

void TellStartupError(std::string_view why, std::string_view shown, std::string_view button) {
    fmt::print(stderr, "verdimere: {}\n", why);
    // Without a display the dialog fails, and the line above stands alone.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    const std::string text(shown);
    const std::string label(button);
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                      0, label.c_str()};
    const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_ERROR, nullptr, "Verdimere", text.c_str(), 1, &ok, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&dialog, &pressed);
}

}  // namespace platform
