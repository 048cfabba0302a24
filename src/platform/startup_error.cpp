#include "platform/startup_error.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string>

namespace platform {

void TellStartupError(std::string_view why) {
    fmt::print(stderr, "verdimere: {}\n", why);
    // Without a display the dialog fails, and the line above stands alone.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return;
    const std::string text = fmt::format("Verdimere could not start.\n\n{}", why);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Verdimere", text.c_str(), nullptr);
}

}  // namespace platform
