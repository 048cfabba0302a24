#include "platform/browser_port.h"

#include <SDL.h>

#include "base/log.h"

namespace platform {

void DesktopBrowser::Open(const std::string& address) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool hasWindow = driver && std::string_view(driver) != "offscreen";
    const bool isWebPage = address.starts_with("https://") || address.starts_with("http://");
    if (hasWindow && isWebPage && SDL_OpenURL(address.c_str()) == 0) return;
    base::LogWarning("Nothing on this machine opens \"{}\"", address);
}

}  // namespace platform
